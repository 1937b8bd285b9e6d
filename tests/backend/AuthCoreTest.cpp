// The accounts' logic on its own: sign-ins, codes, links and back-offs, on a stepped clock.
#include "TestPostgres.h"

#include "backend/auth/AuthCore.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Backend;

namespace {

constexpr qint64 kSecond = 1000;

// The same cases on a SQLite file and on PostgreSQL.
class AuthCoreTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (OnPostgres()) {
            REQUIRE_TEST_POSTGRES();
            database = TestPostgres::Database(dir.path());
            ASSERT_FALSE(database.isEmpty());
            ASSERT_EQ(core.Open(database), QString());
        } else {
            ASSERT_EQ(core.Open(QDir(dir.path()).filePath("accounts.db")), QString());
        }
    }
    bool OnPostgres() const { return QLatin1String(GetParam()) == QLatin1String("Postgres"); }

    // A code request for the number and the code it sent.
    std::pair<QString, QString> Code(const QString& number)
    {
        const CodeRequest request = core.SendPhoneCode(number);
        EXPECT_TRUE(request.IsOk()) << qPrintable(request.message);
        const QList<OutgoingMessage> sent = core.TakeMessages();
        EXPECT_EQ(sent.size(), 1);
        return {request.verificationId, sent.isEmpty() ? QString() : sent.first().code};
    }
    AuthCore::Outcome NewAccount(const QString& email, const QString& password = "secret-pass")
    {
        AuthCore::Outcome o = core.CreateUser(email, password);
        EXPECT_TRUE(o.result.IsOk()) << qPrintable(o.result.message);
        return o;
    }
    QString LinkCodeOf(const OutgoingMessage& mail) { return mail.link.section("code=", 1); }

    QTemporaryDir dir;
    QString database; // on PostgreSQL
    qint64 now = 1'800'000'000'000;
    AuthCore core{[this] { return now; }, nullptr};
};

TEST_P(AuthCoreTest, EmailAccountsSignInAndRefuseWhatIsWrong)
{
    const AuthCore::Outcome made = NewAccount("Ann@Example.com");
    EXPECT_FALSE(made.token.isEmpty());
    EXPECT_EQ(made.identity.uid, made.result.user.uid);
    EXPECT_EQ(made.result.user.email, "Ann@Example.com");
    EXPECT_EQ(made.result.user.providers, QStringList{"password"});

    struct Case {
        const char* email;
        const char* password;
        AuthError create, signIn;
    };
    const Case cases[] = {
        {"ann@example.com", "secret-pass", AuthError::CredentialInUse, AuthError::None}, // addresses ignore case
        {"ann@example.com", "wrong-pass", AuthError::CredentialInUse, AuthError::InvalidCredential},
        {"bob@example.com", "short", AuthError::WeakPassword, AuthError::UserNotFound},
        {"not-an-address", "secret-pass", AuthError::InvalidEmail, AuthError::InvalidEmail},
        {"a@b", "secret-pass", AuthError::InvalidEmail, AuthError::InvalidEmail},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core.CreateUser(c.email, c.password).result.error, c.create) << c.email << " " << c.password;
        const AuthCore::Outcome in = core.SignIn(Credential::Email(c.email, c.password));
        EXPECT_EQ(in.result.error, c.signIn) << c.email << " " << c.password;
        EXPECT_EQ(in.token.isEmpty(), c.signIn != AuthError::None);
        if (in.result.IsOk())
            EXPECT_EQ(in.result.user.uid, made.result.user.uid);
    }
    // A 254-character address is an address; 255 is not.
    const QString local(254 - QString("@example.com").size(), 'a');
    EXPECT_TRUE(AuthCore::IsEmail(local + "@example.com"));
    EXPECT_FALSE(AuthCore::IsEmail("a" + local + "@example.com"));

    EXPECT_TRUE(core.IsEmailRegistered("ANN@example.com").registered);
    EXPECT_FALSE(core.IsEmailRegistered("bob@example.com").registered);
    EXPECT_EQ(core.IsEmailRegistered("bob").error, AuthError::InvalidEmail);
}

TEST_P(AuthCoreTest, SignInsAreTokensThatEndWithASignOutOrANewPasswordOrAddress)
{
    const AuthCore::Outcome first = NewAccount("ann@example.com");
    const AuthCore::Outcome second = core.SignIn(Credential::Email("ann@example.com", "secret-pass"));
    ASSERT_TRUE(second.result.IsOk());
    EXPECT_NE(first.token, second.token);
    EXPECT_EQ(core.Resume(second.token).result.user.uid, first.result.user.uid);
    EXPECT_EQ(core.Resume("forged").result.error, AuthError::NotSignedIn);

    // A change needs a recent sign-in: within five minutes, or proved again.
    now += 6 * 60 * kSecond;
    EXPECT_EQ(core.UpdatePassword(first.token, "newer-pass").result.error, AuthError::RequiresRecentSignIn);
    EXPECT_EQ(core.Reauthenticate(first.token, Credential::Email("ann@example.com", "wrong-pass")).result.error,
              AuthError::InvalidCredential);
    ASSERT_TRUE(core.Reauthenticate(first.token, Credential::Email("ann@example.com", "secret-pass")).result.IsOk());
    EXPECT_EQ(core.UpdatePassword(first.token, "short").result.error, AuthError::WeakPassword);
    ASSERT_TRUE(core.UpdatePassword(first.token, "newer-pass").result.IsOk());

    // The other sign-in has ended; this one goes on; only the new password signs in.
    const AuthCore::Outcome ended = core.Resume(second.token);
    EXPECT_EQ(ended.result.error, AuthError::NotSignedIn);
    EXPECT_TRUE(ended.signedOut);
    EXPECT_TRUE(core.Resume(first.token).result.IsOk());
    EXPECT_EQ(core.SignIn(Credential::Email("ann@example.com", "secret-pass")).result.error,
              AuthError::InvalidCredential);
    const AuthCore::Outcome third = core.SignIn(Credential::Email("ann@example.com", "newer-pass"));
    ASSERT_TRUE(third.result.IsOk());

    // A new address ends the others too, and is refused when another account has it.
    NewAccount("bob@example.com");
    EXPECT_EQ(core.UpdateEmail(first.token, "BOB@example.com").result.error, AuthError::CredentialInUse);
    const AuthCore::Outcome moved = core.UpdateEmail(first.token, "ann@new.example");
    ASSERT_TRUE(moved.result.IsOk());
    EXPECT_EQ(moved.result.user.email, "ann@new.example");
    EXPECT_TRUE(core.Resume(third.token).signedOut);
    EXPECT_TRUE(core.SignIn(Credential::Email("ann@new.example", "newer-pass")).result.IsOk());

    core.SignOut(first.token);
    EXPECT_TRUE(core.Resume(first.token).signedOut);
}

TEST_P(AuthCoreTest, PhoneCodesHaveSixDigitsLastTheCountdownWorkOnceAndAllowFiveTries)
{
    EXPECT_EQ(core.SendPhoneCode("5551234567").error, AuthError::InvalidPhone);
    EXPECT_EQ(core.SendPhoneCode("+1 555 123 4567").error, AuthError::InvalidPhone);

    const CodeRequest request = core.SendPhoneCode("+15551234567");
    ASSERT_TRUE(request.IsOk());
    EXPECT_EQ(request.validSeconds, 60);
    const QList<OutgoingMessage> sent = core.TakeMessages();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].kind, OutgoingMessage::Kind::SmsCode);
    EXPECT_EQ(sent[0].to, "+15551234567");
    EXPECT_TRUE(QRegularExpression("^[0-9]{6}$").match(sent[0].code).hasMatch()) << qPrintable(sent[0].code);
    EXPECT_TRUE(sent[0].text.contains(sent[0].code));

    // Five wrong tries spend the code: the right one is refused after them.
    const QString wrong = sent[0].code == "000000" ? "111111" : "000000";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(core.SignIn(Credential::Phone(request.verificationId, wrong)).result.error,
                  AuthError::InvalidCredential);
    EXPECT_EQ(core.SignIn(Credential::Phone(request.verificationId, sent[0].code)).result.error,
              AuthError::TooManyAttempts);

    // A fresh code makes an account for a number that has none, once.
    auto [id, code] = Code("+15551234567");
    const AuthCore::Outcome made = core.SignIn(Credential::Phone(id, code));
    ASSERT_TRUE(made.result.IsOk()) << qPrintable(made.result.message);
    EXPECT_EQ(made.result.user.phoneNumber, "+15551234567");
    EXPECT_EQ(made.result.user.providers, QStringList{"phone"});
    EXPECT_EQ(core.SignIn(Credential::Phone(id, code)).result.error, AuthError::CodeExpired);
    EXPECT_EQ(core.SignIn(Credential::Phone("forged-id", code)).result.error, AuthError::InvalidCredential);

    // The next code of that number signs into the same account, until its 60 seconds are over.
    auto [again, againCode] = Code("+15551234567");
    EXPECT_EQ(core.SignIn(Credential::Phone(again, againCode)).result.user.uid, made.result.user.uid);
    auto [late, lateCode] = Code("+15551234567");
    now += 60 * kSecond + 1;
    EXPECT_EQ(core.SignIn(Credential::Phone(late, lateCode)).result.error, AuthError::CodeExpired);
}

TEST_P(AuthCoreTest, LinksAndNumberChangesNeverTakeWhatAnotherAccountHolds)
{
    const AuthCore::Outcome ann = NewAccount("ann@example.com");
    auto [id, code] = Code("+15550000001");
    ASSERT_TRUE(core.Link(ann.token, Credential::Phone(id, code)).result.IsOk());

    // The sign-up wizard: a phone sign-in, then the e-mail linked to it.
    auto [id2, code2] = Code("+15550000002");
    const AuthCore::Outcome phone = core.SignIn(Credential::Phone(id2, code2));
    ASSERT_TRUE(phone.result.IsOk());
    EXPECT_EQ(core.Link(phone.token, Credential::Email("ANN@example.com", "secret-pass")).result.error,
              AuthError::CredentialInUse);
    const AuthCore::Outcome linked = core.Link(phone.token, Credential::Email("cy@example.com", "secret-pass"));
    ASSERT_TRUE(linked.result.IsOk());
    EXPECT_EQ(linked.result.user.providers, (QStringList{"password", "phone"}));
    EXPECT_TRUE(core.SignIn(Credential::Email("cy@example.com", "secret-pass")).result.IsOk());

    // A number that belongs to a finished account signs into it, and linking an address there
    // is refused without touching it.
    auto [id3, code3] = Code("+15550000001");
    const AuthCore::Outcome back = core.SignIn(Credential::Phone(id3, code3));
    ASSERT_EQ(back.result.user.uid, ann.result.user.uid);
    EXPECT_EQ(core.Link(back.token, Credential::Email("dee@example.com", "other-pass")).result.error,
              AuthError::CredentialInUse);
    EXPECT_EQ(core.Resume(ann.token).result.user.email, "ann@example.com");
    EXPECT_TRUE(core.SignIn(Credential::Email("ann@example.com", "secret-pass")).result.IsOk());

    // A number change to another account's number is refused; to a free one it is made.
    auto [id4, code4] = Code("+15550000002");
    EXPECT_EQ(core.UpdatePhoneNumber(ann.token, Credential::Phone(id4, code4)).result.error,
              AuthError::CredentialInUse);
    auto [id5, code5] = Code("+15550000003");
    EXPECT_EQ(core.UpdatePhoneNumber(ann.token, Credential::Phone(id5, code5)).result.user.phoneNumber, "+15550000003");

    // A confirmation proves a number for this sign-in only, and changes no account.
    auto [id6, code6] = Code("+15550000009");
    const AuthCore::Outcome confirmed = core.ConfirmPhoneNumber(ann.token, Credential::Phone(id6, code6));
    ASSERT_TRUE(confirmed.result.IsOk());
    EXPECT_EQ(confirmed.identity.confirmedPhone, "+15550000009");
    EXPECT_EQ(confirmed.identity.confirmedAtMs, now);
    EXPECT_EQ(confirmed.result.user.phoneNumber, "+15550000003");
    EXPECT_EQ(core.Resume(ann.token).identity.confirmedPhone, "+15550000009");
    // A sign-in by SMS has proved its own number, and only that one.
    EXPECT_EQ(back.identity.confirmedPhone, "+15550000001");
    EXPECT_EQ(core.Resume(back.token).identity.confirmedPhone, "+15550000001");
}

TEST_P(AuthCoreTest, ResetAndVerificationLinksWorkOnceAndExpire)
{
    const AuthCore::Outcome ann = NewAccount("ann@example.com");
    // The same answer for an address with no account, and nothing is sent there.
    EXPECT_TRUE(core.SendPasswordReset("nobody@example.com").IsOk());
    EXPECT_TRUE(core.TakeMessages().isEmpty());

    ASSERT_TRUE(core.SendPasswordReset("ann@example.com").IsOk());
    QList<OutgoingMessage> sent = core.TakeMessages();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].kind, OutgoingMessage::Kind::PasswordReset);
    EXPECT_TRUE(sent[0].link.startsWith("quorvalen-auth:reset-password?code=")) << qPrintable(sent[0].link);
    const QString code = LinkCodeOf(sent[0]);
    EXPECT_EQ(core.ConfirmPasswordReset(code, "short").error, AuthError::WeakPassword); // not spent by that
    ASSERT_TRUE(core.ConfirmPasswordReset(code, "brand-new-pass").IsOk());
    EXPECT_EQ(core.ConfirmPasswordReset(code, "another-pass").error, AuthError::CodeExpired);
    EXPECT_EQ(core.ConfirmPasswordReset("forged", "another-pass").error, AuthError::InvalidCredential);
    EXPECT_TRUE(core.Resume(ann.token).signedOut); // a reset ends every sign-in
    EXPECT_TRUE(core.SignIn(Credential::Email("ann@example.com", "brand-new-pass")).result.IsOk());

    ASSERT_TRUE(core.SendPasswordReset("ann@example.com").IsOk());
    const QString late = LinkCodeOf(core.TakeMessages().value(0));
    now += 60 * 60 * kSecond + 1;
    EXPECT_EQ(core.ConfirmPasswordReset(late, "another-pass").error, AuthError::CodeExpired);

    const AuthCore::Outcome in = core.SignIn(Credential::Email("ann@example.com", "brand-new-pass"));
    ASSERT_TRUE(core.SendEmailVerification(in.token).IsOk());
    sent = core.TakeMessages();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].link.startsWith("quorvalen-auth:verify-email?code="));
    EXPECT_FALSE(core.Resume(in.token).result.user.emailVerified);
    EXPECT_TRUE(core.ApplyEmailVerification(LinkCodeOf(sent[0])).user.emailVerified);
    EXPECT_TRUE(core.Resume(in.token).result.user.emailVerified);
    EXPECT_EQ(core.ApplyEmailVerification(LinkCodeOf(sent[0])).error, AuthError::CodeExpired);
    EXPECT_EQ(core.SendEmailVerification("forged").error, AuthError::NotSignedIn);

    // A server's links open its own pages, and carry the same working code.
    core.SetLinkBase("https://q.example:8443/");
    ASSERT_TRUE(core.SendEmailVerification(in.token).IsOk());
    sent = core.TakeMessages();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].link.startsWith("https://q.example:8443/v1/verify-email?code=")) << qPrintable(sent[0].link);
    EXPECT_TRUE(sent[0].text.contains(sent[0].link));
    EXPECT_TRUE(core.ApplyEmailVerification(LinkCodeOf(sent[0])).IsOk());
}

TEST_P(AuthCoreTest, RepeatedFailuresAndRequestsAreSlowedDown)
{
    NewAccount("ann@example.com");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(core.SignIn(Credential::Email("ann@example.com", "wrong-pass")).result.error,
                  AuthError::InvalidCredential)
            << i;
    // The sixth failure holds the account back for 30 s, even from the right password.
    EXPECT_EQ(core.SignIn(Credential::Email("ann@example.com", "secret-pass")).result.error,
              AuthError::TooManyAttempts);
    now += 30 * kSecond;
    EXPECT_TRUE(core.SignIn(Credential::Email("ann@example.com", "secret-pass")).result.IsOk());
    // Another account is not slowed by it.
    EXPECT_EQ(core.SignIn(Credential::Email("bob@example.com", "wrong-pass")).result.error, AuthError::UserNotFound);

    // Codes: three requests pass, the fourth makes the next wait a minute, the fifth two.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(core.SendPhoneCode("+15551234567").IsOk()) << i;
    EXPECT_EQ(core.SendPhoneCode("+15551234567").error, AuthError::TooManyAttempts);
    EXPECT_TRUE(core.SendPhoneCode("+15557654321").IsOk()); // another number is not held back
    now += 60 * kSecond;
    EXPECT_TRUE(core.SendPhoneCode("+15551234567").IsOk());
    now += 60 * kSecond;
    EXPECT_EQ(core.SendPhoneCode("+15551234567").error, AuthError::TooManyAttempts);
    now += 60 * kSecond;
    EXPECT_TRUE(core.SendPhoneCode("+15551234567").IsOk());
    // An hour of quiet forgets it all.
    now += 61 * 60 * kSecond;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(core.SendPhoneCode("+15551234567").IsOk()) << i;
}

TEST_P(AuthCoreTest, ACallThatFindsTheDatabaseConnectionGoneAnswersUnavailableAndTheNextOneIsServed)
{
    if (!OnPostgres())
        GTEST_SKIP() << "a file has no connection to lose";
    const AuthCore::Outcome made = NewAccount("kit@example.com");
    TestPostgres::CutConnections(database, true);
    // Not a wrong sign-in: the device keeps it and asks again.
    const AuthCore::Outcome first = core.Resume(made.token);
    if (!first.result.IsOk()) {
        EXPECT_EQ(first.result.error, AuthError::Backend);
        EXPECT_EQ(first.result.status.error, Error::Unavailable);
        EXPECT_FALSE(first.signedOut);
    }
    const AuthCore::Outcome again = core.Resume(made.token);
    EXPECT_TRUE(again.result.IsOk()) << qPrintable(again.result.message);
    EXPECT_EQ(again.identity.uid, made.identity.uid);
}

// A back-off or a code that cannot be read is the store's failure, not a refusal: the device asks
// again rather than telling the user to wait or that the code was wrong.
TEST_P(AuthCoreTest, ABackOffOrCodeThatCannotBeReadForALostConnectionAnswersUnavailable)
{
    if (!OnPostgres())
        GTEST_SKIP() << "a file has no connection to lose";
    NewAccount("kit@example.com");
    const std::pair<QString, QString> sent = Code("+15551234567");
    const QString id = sent.first, code = sent.second;
    struct Answer {
        AuthError error;
        Error status;
    };
    struct Case {
        const char* call;
        std::function<Answer()> make;
    };
    const auto of = [](const AuthResult& r) { return Answer{r.error, r.status.error}; };
    const Case cases[] = {
        {"password sign-in",
         [&] { return of(core.SignIn(Credential::Email("kit@example.com", "secret-pass")).result); }},
        {"code sign-in", [&] { return of(core.SignIn(Credential::Phone(id, code)).result); }},
        {"password reset", [&] { return of(core.SendPasswordReset("kit@example.com")); }},
        {"code request",
         [&] {
             const CodeRequest r = core.SendPhoneCode("+15557654321");
             return Answer{r.error, r.error == AuthError::Backend ? Error::Unavailable : Error::None};
         }},
    };
    for (const Case& c : cases) {
        TestPostgres::CutConnections(database, true);
        if (const Answer first = c.make(); first.error != AuthError::None) {
            EXPECT_EQ(first.error, AuthError::Backend) << c.call;
            EXPECT_EQ(first.status, Error::Unavailable) << c.call;
        }
        EXPECT_TRUE(core.IsEmailRegistered("kit@example.com").IsOk()) << c.call; // connected again
    }
    core.TakeMessages();
    // Nothing was spent: the code still signs in.
    EXPECT_TRUE(core.SignIn(Credential::Phone(id, code)).result.IsOk());
}

TEST_P(AuthCoreTest, ProvidersAnswerNotConfiguredWithoutSettings)
{
    EXPECT_EQ(core.SignIn(Credential::Google("token")).result.error, AuthError::ProviderNotConfigured);
    EXPECT_EQ(core.SignIn(Credential::Facebook("token")).result.error, AuthError::ProviderNotConfigured);
    EXPECT_EQ(core.SignIn(Credential::Apple("token", "nonce", "code")).result.error, AuthError::ProviderNotConfigured);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Stores, AuthCoreTest, ::testing::Values("Sqlite", "Postgres"),
                         [](const auto& info) { return std::string(info.param); });
