/*
 * Checks the sign-in service from guest mode through sign-in, sign-up, linking and sign-out, with
 * scripted authentication answers and the real data hub behind it. Tests queue answers, call the
 * service with a recording callback, wait for the callback, then compare the failure text, the
 * requests made and the hub's state. The later tests run the browser authorization flow and the
 * Facebook queries over real loopback sockets, so the event loop has to turn while they wait.
 */
#include "DataFixture.h"
#include "FakeAuth.h"

#include "accounts/auth/AuthorizationFlow.h"
#include "accounts/auth/FacebookManager.h"
#include "accounts/auth/LoginManager.h"
#include "data/hub/DataManager.h"
#include "platform/config/Settings.h"
#include "platform/device/Browser.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

using Backend::AuthError;
using Backend::Provider::kPassword;
using Backend::Provider::kPhone;
using Done = std::optional<std::optional<QString>>; // not yet answered, or the answer

// The sign-in service over an authentication service that the test scripts, and the real data hub.
class Login : public DataFixture {
protected:
    // English is set because the tests compare failure texts literally. The factory hands out the
    // address of a fixture member, so the service and the test share one scripted object.
    explicit Login(bool backendWrites = false) : DataFixture(backendWrites)
    {
        t.runtime().Text().SetLanguage("en");
        RegisterAccountServices(t.runtime(), {}, [this] { return &auth; });
    }
    // This body runs before the members are destroyed, so the services are gone while auth, which
    // they point to, still exists.
    ~Login() override { t.runtime().Services().Clear(); }

    // Waits until the service is ready, so a test must set any user that should already be signed
    // in before calling this. It uses EXPECT because an ASSERT cannot return from a function that
    // gives a value.
    LoginManager& Manager()
    {
        LoginManager* login = LoginManager::Instance();
        EXPECT_TRUE(Until([login] { return login->IsReady(); }));
        return *login;
    }
    // The callback keeps a reference, so the Done must outlive the request. A success arrives as
    // none and is stored as an outer optional that holds none, which differs from not having been
    // called.
    LoginManager::Completion Into(Done& done)
    {
        return [&done](const std::optional<QString>& failure) {
            EXPECT_FALSE(done.has_value()) << "called back twice";
            done = failure;
        };
    }
    // On a timeout the wait fails and the text returned equals neither none nor an expected
    // message, so the caller's comparison fails as well.
    std::optional<QString> Answer(Done& done)
    {
        EXPECT_TRUE(Until([&] { return done.has_value(); }));
        return done.value_or(QStringLiteral("no answer"));
    }
    PreferenceStore& Prefs() { return t.runtime().Preferences(); }

    FakeAuth auth;
};

TEST_F(Login, ACredentialSignInTellsTheHubOnlyOnSuccessAndNamesEachFailure)
{
    struct Case {
        const char* what;
        FakeAuth::Answer answer;
        std::optional<QString> text;
    };
    // The success comes last because it ends guest mode, and each failure before it is checked
    // against a guest who is still there.
    const Case cases[] = {
        {"a wrong password", FakeAuth::Failure(AuthError::InvalidCredential), QStringLiteral("Invalid code")},
        {"an unknown account", FakeAuth::Failure(AuthError::UserNotFound), QStringLiteral("Invalid code")},
        {"cancelled", std::nullopt, QStringLiteral("Unkown error")},
        {"slowed down", FakeAuth::Failure(AuthError::TooManyAttempts),
         QStringLiteral("Too many attempts. Wait a few minutes and try again.")},
        {"the right password", Backend::AuthResult{}, std::nullopt},
    };
    LoginManager& login = Manager();
    ASSERT_TRUE(login.SignInAsGuest());
    t.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the whole queue, so nothing left from an earlier case can answer this one. The
        // none of the cancelled case is an element of the queue, not an empty queue.
        auth.answers = {c.answer};
        Done done;
        login.SignIn(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"), Into(done));
        EXPECT_EQ(Answer(done), c.text);
        // A failure leaves the guest as they were.
        EXPECT_EQ(login.IsSignedInAsGuest(), c.text.has_value());
        // The stored guest mark must go together with the mode: present after the four failures,
        // removed by the success.
        EXPECT_EQ(Prefs().HasKey(QStringLiteral("LoginManager/IsGuest")), c.text.has_value());
        // The hub has no user id while the guest remains, and gets uid-1, the fake's default next
        // user, only after the accepted password.
        EXPECT_EQ(Hub().UserID(), c.text ? std::nullopt : std::optional(QStringLiteral("uid-1")));
    }
    // The last credential presented, from the accepted attempt. The reference stays valid because
    // nothing is presented after it.
    const Backend::Credential& sent = auth.presented.back();
    EXPECT_EQ(sent.provider, kPassword);
    EXPECT_EQ(sent.email, "ann@example.com");
    EXPECT_EQ(sent.password, "secret-1");
    EXPECT_FALSE(login.SignInAsGuest()) << "a signed-in user cannot become a guest";
}

TEST_F(Login, SignOutEndsTheSessionTheGuestModeAndTheFacebookToken)
{
    // Set before the service is asked for, so that it finds this user at its start rather than
    // through a sign-in.
    auth.current = FakeAuth::User(QStringLiteral("uid-7"));
    LoginManager& login = Manager();
    EXPECT_EQ(Hub().UserID(), QStringLiteral("uid-7")) << "a kept sign-in reaches the hub at start";
    Settings facebook;
    // The four keys together make the Facebook manager count as configured; the loopback address
    // only has to be a usable value, since this test starts no login.
    for (const char* key : {"facebook.authorizeUrl", "facebook.tokenUrl", "facebook.clientId", "facebook.graphUrl"})
        facebook.Set(QString::fromLatin1(key), QStringLiteral("http://127.0.0.1:9/"));
    t.runtime().SetSettings(facebook);
    ASSERT_TRUE(FacebookManager::Instance()->IsConfigured());
    // The token and the picture are put in place by hand so that the checks after the sign-out
    // show them being removed, not merely absent.
    FacebookManager::Instance()->token = FacebookManager::AccessToken{QStringLiteral("t"), QStringLiteral("f")};
    login.SetPhotoUrl(QUrl(QStringLiteral("https://pictures.example/a.jpg")));

    // With false the hub is not told, so it still names uid-7 although the service itself no
    // longer has a user.
    login.SignOut(false);
    EXPECT_TRUE(auth.calls.contains("SignOut"));
    EXPECT_FALSE(login.IsSignedIn());
    EXPECT_EQ(Prefs().GetInt(QStringLiteral("newLoginWarning")), 1);
    EXPECT_FALSE(FacebookManager::Instance()->token.has_value());
    EXPECT_TRUE(login.PhotoUrl().isEmpty());
    EXPECT_EQ(Hub().UserID(), QStringLiteral("uid-7")) << "without informing it, the hub is left alone";
}

TEST_F(Login, PasswordAndEmailChangesProveTheUserFirst)
{
    struct Case {
        const char* what;
        bool signedIn;
        // Used up in order: the first answer goes to the check of the current password, the second
        // to the update itself.
        std::deque<FakeAuth::Answer> answers;
        QString passwordText, emailText; // empty: success
        // Whether the update was requested, not whether it succeeded: it is true for the refused
        // update, and false when the password check fails first.
        bool updated;
    };
    // In the third case the empty success lets the password check pass and the failure then meets
    // the update. In the last case the queue is empty, so both requests succeed.
    const Case cases[] = {
        {"nobody signed in", false, {}, "Not signed in", "Not signed in", false},
        {"a wrong current password",
         true,
         {FakeAuth::Failure(AuthError::InvalidCredential)},
         "Incorrect current password",
         "Incorrect password",
         false},
        {"the update refused",
         true,
         {Backend::AuthResult{}, FakeAuth::Failure(AuthError::Backend)},
         "Unknown error",
         "Unknown error",
         true},
        {"both fine", true, {}, "", "", true},
    };
    LoginManager& login = Manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auth.current = c.signedIn ? FakeAuth::User("uid-1", "ann@example.com", {kPassword}) : Backend::AuthUser{};
        for (const bool password : {true, false}) {
            // Refilled for each of the two operations, because the password change has already
            // used up the answers that the e-mail change needs. The records are cleared so that
            // one operation's calls cannot satisfy the other's checks.
            auth.answers = c.answers;
            auth.calls.clear();
            auth.presented.clear();
            Done done;
            if (password)
                login.ChangePassword(QStringLiteral("old-pass"), QStringLiteral("new-pass-1"), Into(done));
            else
                login.ChangeEmail(QStringLiteral("old-pass"), QStringLiteral("ann@new.example"), Into(done));
            const QString expected = password ? c.passwordText : c.emailText;
            EXPECT_EQ(Answer(done), expected.isEmpty() ? std::nullopt : std::optional(expected));
            EXPECT_EQ(auth.calls.contains(password ? "UpdatePassword" : "UpdateEmail"), c.updated);
            // With nobody signed in the operation stops before any credential is made, so there is
            // nothing to inspect.
            if (c.signedIn) {
                // Stops the test here, since first() must not be called on an empty list.
                ASSERT_FALSE(auth.presented.isEmpty());
                // The address comes from the signed-in account, not from the caller: ChangeEmail
                // is given only the new address, yet the proof carries the old one.
                EXPECT_EQ(auth.presented.first().email, "ann@example.com");
                EXPECT_EQ(auth.presented.first().password, "old-pass");
            }
        }
    }
}

TEST_F(Login, WhichWaysOfSigningInTheAccountHas)
{
    LoginManager& login = Manager();
    EXPECT_FALSE(login.IsLinkedToEmail()) << "nobody";
    // The user is swapped without a userChanged signal, so these answers have to be read from the
    // current account at each call rather than from a copy.
    auth.current = FakeAuth::User("uid-1", "ann@example.com", {kPhone, kPassword});
    EXPECT_TRUE(login.IsLinkedToEmail());
    EXPECT_TRUE(login.IsLinkedTo(LoginManager::CredentialType::PHONE));
    EXPECT_FALSE(login.IsLinkedTo(LoginManager::CredentialType::NONE));
    EXPECT_FALSE(login.IsLinkedToSocial());
    // Phone and password did not count as social; adding one outside provider to the same account
    // turns the answer.
    auth.current.providers << Backend::Provider::kApple;
    EXPECT_TRUE(login.IsLinkedToSocial());
    EXPECT_EQ(LoginManager::GetProviderId(LoginManager::CredentialType::FACEBOOK), "facebook.com");
    EXPECT_EQ(LoginManager::GetProviderId(LoginManager::CredentialType::NONE), std::nullopt);
}

TEST_F(Login, ACodeIsCheckedAgainstTheLatestRequestAndTheMigrationKeepsTheAccount)
{
    LoginManager& login = Manager();
    login.StartPhoneVerification(QStringLiteral("+15550100"));
    // The second request must replace the id stored by the first, so the wait is for request-2 and
    // not merely for some id.
    login.StartPhoneVerification(QStringLiteral("+15550100"));
    ASSERT_TRUE(Until([&] { return Prefs().GetString(LoginManager::VerificationIdKey()) == "request-2"; }));

    auth.current = FakeAuth::User("uid-9", "bob@example.com", {kPassword});
    Done wrong;
    // One refusal is queued for the wrong code; the next attempt finds the queue empty and
    // succeeds.
    auth.answers = {FakeAuth::Failure(AuthError::InvalidCredential)};
    login.SignInForMigration(QStringLiteral("000000"), Into(wrong));
    EXPECT_EQ(Answer(wrong), QStringLiteral("Invalid code"));

    Done right;
    login.SignInForMigration(QStringLiteral("123456"), Into(right));
    EXPECT_EQ(Answer(right), std::nullopt);
    // The stored id outlives the wrong code, so the user can try again without asking for a new
    // message.
    EXPECT_EQ(auth.presented.back().verificationId, "request-2");
    EXPECT_EQ(auth.presented.back().code, "123456");
    EXPECT_FALSE(auth.calls.contains("SignIn")) << "the migration proves the number without a sign-in";
    // ConfirmPhoneNumber leaves the fake's current user alone, so uid-9 must still be signed in; a
    // sign-in would have replaced it with nextUser.
    EXPECT_EQ(login.UserId(), QStringLiteral("uid-9"));

    Done change;
    // The same kind of code check can also fail because the number belongs to another account, and
    // that has its own text.
    auth.answers = {FakeAuth::Failure(AuthError::CredentialInUse)};
    login.ChangePhoneNumber(QStringLiteral("123456"), Into(change));
    EXPECT_EQ(Answer(change), QStringLiteral("Phone Number in Use"));
}

TEST_F(Login, ASignUpStoresTheTypedProfileUnderTheNewAccount)
{
    LoginManager& login = Manager();
    // Typed before any account exists, so the sign-up has to carry this held profile over to the
    // new user id.
    Hub().UserData->Value()->name = QStringLiteral("Ann");
    // Stored by hand in place of a code request, so that calls holds only what the sign-up itself
    // does.
    Prefs().SetString(LoginManager::VerificationIdKey(), QStringLiteral("request-1"));
    // Has the phone as its only provider, which marks an account just made by the code and leaves
    // the e-mail still to be linked.
    auth.nextUser = FakeAuth::User("uid-new", {}, {kPhone});

    Done done;
    login.SignUpNewEmailUser(QStringLiteral("123456"), QStringLiteral("ann@example.com"), QStringLiteral("secret-12"),
                             Into(done));
    EXPECT_EQ(Answer(done), std::nullopt);
    // An exact comparison: the phone credential signs in first, then the e-mail is linked to that
    // account, with no other call between or after.
    EXPECT_EQ(auth.calls, QStringList({"SignIn", "Link"}));
    // Index 0 is the phone credential of the sign-in, index 1 the e-mail credential of the link.
    EXPECT_EQ(auth.presented.at(1).email, "ann@example.com");
    EXPECT_EQ(Hub().UserID(), QStringLiteral("uid-new"));
    const auto profile = Hub().UserData->PeekValue();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->name, "Ann");
    EXPECT_EQ(profile->id, "uid-new");

    // The first sign-up left a user signed in, so a second one is refused for that reason before
    // its code matters.
    Done again;
    login.SignUpNewEmailUser(QStringLiteral("123456"), QStringLiteral("a@b.co"), QStringLiteral("secret-12"),
                             Into(again));
    EXPECT_EQ(Answer(again), QStringLiteral("Cannot sign up if already signed in!"));
}

TEST_F(Login, ASignUpWhoseNumberIsTakenSignsOutAndKeepsTheGuestProfile)
{
    struct Case {
        const char* what;
        Backend::AuthUser account;   // what the phone credential signs in to
        FakeAuth::Answer linkAnswer; // of the e-mail link, when it is tried
        QString text;
        // False both when the code fails and when the account found already has an e-mail and
        // password; in these cases linkAnswer is not used.
        bool linkTried;
    };
    // Only the second case gets as far as the link. The third signs in successfully, but the
    // account it reaches is already complete, so the sign-up must leave it without changing it.
    const Case cases[] = {
        {"a wrong code", FakeAuth::User("uid-x", {}, {kPhone}), std::nullopt, "Invalid Code", false},
        {"the link refused", FakeAuth::User("uid-x", {}, {kPhone}), FakeAuth::Failure(AuthError::CredentialInUse),
         "Phone Number in Use", true},
        {"a finished account with that number", FakeAuth::User("uid-old", "old@example.com", {kPhone, kPassword}),
         Backend::AuthResult{}, "Phone Number in Use", false},
    };
    LoginManager& login = Manager();
    // A guest's own profile, kept on the phone, which a failed sign-up must not overwrite.
    Hub().UserData->Value()->name = QStringLiteral("Guest Gail");
    // Stores Guest Gail, which is the copy every case below must find again.
    Hub().UserData->WriteChanges();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auth.calls.clear();
        auth.nextUser = c.account;
        // With a link, the phone sign-in succeeds and the link gets the case's answer. With a
        // wrong code, the sign-in itself fails. Otherwise the queue is empty and the sign-in
        // succeeds.
        auth.answers = c.linkTried ? std::deque<FakeAuth::Answer>{Backend::AuthResult{}, c.linkAnswer}
                       : c.text == "Invalid Code"
                           ? std::deque<FakeAuth::Answer>{FakeAuth::Failure(AuthError::InvalidCredential)}
                           : std::deque<FakeAuth::Answer>{};
        // Changes only the held profile, without WriteChanges, as typing in the wizard would.
        // PeekValue() has a profile here because each round ends by loading the guest's data.
        Hub().UserData->PeekValue()->name = QStringLiteral("Typed Tom");
        Done done;
        login.SignUpNewEmailUser(QStringLiteral("123456"), QStringLiteral("tom@example.com"),
                                 QStringLiteral("secret-12"), Into(done));
        EXPECT_EQ(Answer(done), c.text);
        EXPECT_EQ(auth.calls.contains("Link"), c.linkTried);
        // In the last two cases the phone credential did sign in, so this holds only if the failed
        // sign-up signs out again.
        EXPECT_FALSE(login.IsSignedIn());
        t.Step();
        // The hub remade, the guest's stored copy is still the guest's.
        DataManager::RemakeInstance();
        t.Step();
        // The remade hub no longer holds Typed Tom, so the name read next can only come from
        // storage.
        Hub().UserData->LoadGuestData();
        EXPECT_EQ(Hub().UserData->PeekValue()->name, "Guest Gail");
    }
}

TEST_F(Login, AppleNoncesAreRandomFromTheirSetAndHashedInHex)
{
    const QString a = LoginManager::GenerateRandomString(32);
    const QString b = LoginManager::GenerateRandomString(32);
    // With 64 possible characters in 32 places there are 64^32, or 2^192, strings, so two equal
    // ones would mean a broken generator rather than chance.
    EXPECT_NE(a, b);
    // Digits, the letters without the capital W, and three signs: 10 + 25 + 26 + 3 = 64
    // characters. The anchors make the whole string count, so the length is checked too.
    static const QRegularExpression set(QStringLiteral("^[0-9A-VX-Za-z._-]{32}$"));
    for (const QString& nonce : {a, b})
        EXPECT_TRUE(set.match(nonce).hasMatch()) << nonce.toStdString();
    // A length of zero is refused with an exception instead of giving back an empty nonce.
    EXPECT_THROW(LoginManager::GenerateRandomString(0), std::invalid_argument);
    // SHA-256 of "abc".
    EXPECT_EQ(LoginManager::GenerateSHA256NonceFromRawNonce(QStringLiteral("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(Login, AProviderWithoutSettingsFailsWithItsTextAndAnUnknownTypeIsRefused)
{
    LoginManager& login = Manager();
    struct Case {
        LoginManager::ExternalCredentialType type;
        QString text;
    };
    // The first three are known types without settings, each with its own text. The cast makes a
    // value the service does not handle, which must still answer the callback rather than leave
    // the caller waiting.
    const Case cases[] = {{LoginManager::ExternalCredentialType::GOOGLE, "Google login failed"},
                          {LoginManager::ExternalCredentialType::FACEBOOK, "Facebook login failed"},
                          {LoginManager::ExternalCredentialType::APPLE, "Apple login failed"},
                          {LoginManager::ExternalCredentialType(7), "Unhandled type"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_FALSE(login.IsProviderConfigured(c.type));
        Done done;
        login.SignIn(c.type, Into(done));
        EXPECT_EQ(Answer(done), c.text);
    }
    EXPECT_FALSE(login.IsSignedIn());
}

namespace {

// A loopback HTTP endpoint: answers every request, once it holds `lastPart`, with one status and
// JSON body, and keeps what it was sent.
class JsonEndpoint : public QTcpServer {
public:
    JsonEndpoint(const QByteArray& status, const QByteArray& body, const QByteArray& lastPart = {})
    {
        // Port 0 lets the system pick a free port, so tests can run side by side; Address() reads
        // back the one chosen.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this, status, body, lastPart] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, status, body, lastPart] {
                // Gathered over all connections, so a test that makes several requests finds them
                // one after another here.
                received += socket->readAll();
                // A request can arrive in several reads, its head before its body, so the answer
                // waits for lastPart. With the default there is nothing to wait for and the first
                // read is answered.
                if (!received.contains(lastPart))
                    return;
                socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                // Closes only after the pending bytes are written, so the client still gets the
                // whole answer.
                socket->disconnectFromHost();
            });
        });
    }
    QUrl Address(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }
    QByteArray received;
};

// The user's browser: it comes back to the app by the redirect, first with a forged request.
class ScriptedBrowser : public Browser {
public:
    using Browser::Browser;
    bool closes = false;
    QUrl opened;
    QList<QByteArray> answers; // what the app's listener answered, in order

    bool Open(const QUrl& url) override
    {
        opened = url;
        if (closes) {
            // Queued, so that closed() is emitted after Open() has returned and the flow does not
            // hear of the end while it is still starting.
            QMetaObject::invokeMethod(
                this, [this] { emit closed(); }, Qt::QueuedConnection);
            return true;
        }
        const QUrlQuery asked(url);
        // The address is percent-encoded inside the query and has to be fully decoded before it
        // can be used as a URL.
        const QUrl back(asked.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        const QString state = asked.queryItemValue(QStringLiteral("state"));
        // For a state of abc the first request carries not-abc and the second abc, so only the
        // state tells the forged redirect from the real one.
        Get(back, QStringLiteral("code=forged&state=not-") + state);
        Get(back, QStringLiteral("code=the-code&state=") + state);
        return true;
    }

private:
    void Get(const QUrl& back, const QString& query)
    {
        // A child of the browser, so a socket still open at the end of the test is freed with it.
        // The request is written only once the connection stands.
        auto* socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::connected, socket, [socket, back, query] {
            socket->write("GET " + back.path().toLatin1() + '?' + query.toLatin1() + " HTTP/1.1\r\nHost: x\r\n\r\n");
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answers << socket->readAll(); });
        socket->connectToHost(back.host(), quint16(back.port()));
    }
};

} // namespace

TEST_F(Login, TheBrowserFlowTakesOnlyItsOwnRedirectAndProvesItsVerifier)
{
    // A provider's token endpoint: one exchange, answered with fixed tokens.
    JsonEndpoint tokens("200 OK", R"({"id_token":"id-1","access_token":"access-1","token_type":"Bearer"})",
                        "code_verifier");
    ScriptedBrowser browser;
    // The authorize address is never contacted: the scripted browser only reads its query. The
    // token address is real and leads to the endpoint above.
    ProviderConfig config{QStringLiteral("google"), QUrl(QStringLiteral("http://127.0.0.1:9/authorize")),
                          tokens.Address("/token"), QStringLiteral("client-1"), QStringLiteral("openid email")};
    AuthorizationFlow flow(config, browser);
    // The extra pairs are added to the authorize query, where the nonce is looked for below.
    flow.Start({{QStringLiteral("nonce"), QStringLiteral("n-1")}});
    ASSERT_TRUE(Until([&] { return flow.IsDone(); }));

    ASSERT_TRUE(flow.Outcome().ok) << flow.Outcome().problem.toStdString();
    EXPECT_EQ(flow.Outcome().idToken, "id-1");
    EXPECT_EQ(flow.Outcome().accessToken, "access-1");
    // Only one answer is certain here, because the flow can be done before the browser has read
    // the reply to its second request.
    ASSERT_GE(browser.answers.size(), 1);
    EXPECT_TRUE(browser.answers.first().startsWith("HTTP/1.1 400")) << "the forged redirect is turned away";

    const QUrlQuery asked(browser.opened);
    EXPECT_EQ(asked.queryItemValue("client_id"), "client-1");
    EXPECT_EQ(asked.queryItemValue("nonce"), "n-1");
    EXPECT_EQ(asked.queryItemValue("code_challenge_method"), "S256");
    // Skips the head of the request: the four bytes of the blank line are passed over and the rest
    // is the form body.
    const QUrlQuery sent(QString::fromLatin1(tokens.received.mid(tokens.received.indexOf("\r\n\r\n") + 4)));
    EXPECT_EQ(sent.queryItemValue("grant_type"), "authorization_code");
    EXPECT_EQ(sent.queryItemValue("code"), "the-code");
    // Both requests must name the same redirect address, as the authorization code is bound to it.
    EXPECT_EQ(sent.queryItemValue("redirect_uri", QUrl::FullyDecoded),
              asked.queryItemValue("redirect_uri", QUrl::FullyDecoded));
    // The browser saw only the challenge, while the verifier went straight to the token endpoint.
    // Hashing the one sent must give the other, which proves that both requests come from the same
    // flow.
    EXPECT_EQ(AuthorizationFlow::Challenge(sent.queryItemValue("code_verifier")),
              asked.queryItemValue("code_challenge"));

    ScriptedBrowser closing;
    closing.closes = true;
    AuthorizationFlow cancelled(config, closing);
    cancelled.Start();
    // A closed browser has to end the flow as well, and is reported as cancelled, so that callers
    // can tell it from a failure.
    ASSERT_TRUE(Until([&] { return cancelled.IsDone(); }));
    EXPECT_FALSE(cancelled.Outcome().ok);
    EXPECT_TRUE(cancelled.Outcome().cancelled);
}

namespace {

// Where the log handler of a test writes; a handler cannot capture.
QStringList* gLogged = nullptr;

} // namespace

TEST_F(Login, ARefusedGraphQueryAnswersNoneAndLogsNoToken)
{
    // A graph that refuses every query as it does an expired token.
    JsonEndpoint graph("400 Bad Request", R"({"error":{"message":"Error validating access token"}})");
    ProviderConfig config{QStringLiteral("facebook"), QUrl(QStringLiteral("http://127.0.0.1:9/authorize")),
                          QUrl(QStringLiteral("http://127.0.0.1:9/token")), QStringLiteral("app-1"),
                          QStringLiteral("email user_friends")};
    FacebookManager facebook(config, graph.Address("/graph"), nullptr);
    const QString secret = QStringLiteral("EAAG-secret-token-1");
    // Set directly, so the queries run without a login and the two other addresses in the config
    // stay unused.
    facebook.token = FacebookManager::AccessToken{secret, {}};

    QStringList logged;
    gLogged = &logged;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { gLogged->append(text); });
    // The outer optional says whether the callback has come, the inner one what it brought, so
    // that an answer of none can be told from silence.
    std::optional<std::optional<QString>> id;
    facebook.GetUserID([&](const std::optional<QString>& answer) { id = answer; });
    std::optional<std::optional<QStringList>> friends;
    facebook.GetFriendIDs([&](const std::optional<QStringList>& answer) { friends = answer; });
    // The result is kept instead of asserted at once: a failed ASSERT would return with the
    // handler still installed and gLogged pointing to a destroyed list.
    const bool answered = Until([&] { return id.has_value() && friends.has_value(); });
    qInstallMessageHandler(previous);
    gLogged = nullptr;

    ASSERT_TRUE(answered);
    EXPECT_EQ(*id, std::nullopt);
    EXPECT_EQ(*friends, std::nullopt) << "a refusal is no empty list of friends";
    // Without this the loop below would pass on an empty log and show nothing about the token.
    EXPECT_FALSE(logged.isEmpty()) << "the refusal is logged";
    for (const QString& line : logged)
        EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}

// The older wizards' end: the account's name and picture and the profile with its first firearm
// are made together, and the caller hears once, when both are done; without an account it hears
// at once.
// The scripted accounts are not the backend's own, so its rules would refuse this user's records.
class LoginOverOpenBackend : public Login {
protected:
    // The flag has to be chosen while the fixture is built, before a test body runs, hence a class
    // of its own.
    LoginOverOpenBackend() : Login(true) {}
};

TEST_F(LoginOverOpenBackend, FinishingASignUpNamesTheAccountAndMakesItsProfileTogether)
{
    LoginManager& login = Manager();
    Done nobody;
    login.CompleteExternalSignup(QStringLiteral("Ann"), QUrl(), QStringLiteral("Carry 9mm"), Into(nobody));
    EXPECT_EQ(Answer(nobody), QStringLiteral("Not signed in"));

    Done in;
    // The queue is empty, so this succeeds and leaves the fake's default user, uid-1, signed in.
    login.SignIn(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"), Into(in));
    ASSERT_EQ(Answer(in), std::nullopt);
    auth.calls.clear();
    Done done;
    login.CompleteExternalSignup(QStringLiteral("Ann"), QUrl(QStringLiteral("quorvalen-file:/Profile/uid-1.jpg")),
                                 QStringLiteral("Carry 9mm"), Into(done));
    EXPECT_EQ(Answer(done), std::nullopt);
    EXPECT_TRUE(auth.calls.contains("UpdateProfile"));
    const auto profile = Hub().UserData->PeekValue();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->name, "Ann");
    EXPECT_EQ(profile->id, "uid-1");
    const auto firearms = Hub().Firearms->PeekValue();
    ASSERT_NE(firearms, nullptr);
    // Asserted before back(), which must not be called on an empty list.
    ASSERT_FALSE(firearms->empty());
    EXPECT_EQ(firearms->back()->name, "Carry 9mm");

    // A refused name change is told, after the profile's step has answered too.
    auth.answers = {FakeAuth::Failure(AuthError::Backend)};
    Done refused;
    NewUserData data(QStringLiteral("uid-1"));
    data.name = QStringLiteral("Ann B");
    login.FinishSignUp(data, Into(refused));
    // Only that there is a failure matters here, not its text; a callback that never comes already
    // fails inside Answer().
    EXPECT_TRUE(Answer(refused).has_value());
}
