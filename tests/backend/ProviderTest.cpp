// Federated sign-in checked against identity providers on the loopback (tests/tools/auth-mock.mjs,
// started by the AuthMock fixture, whose folder QUORVALEN_AUTH_MOCK_DIR names).
#include "backend/auth/AuthCore.h"
#include "backend/auth/Providers.h"
#include "backend/auth/Secrets.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <curl/curl.h>
#include <gtest/gtest.h>

using namespace Backend;

namespace {

// The audiences that SetUp gives the verifier. A token requested under any other client id must be
// refused.
constexpr char kGoogleClient[] = "google-client";
constexpr char kAppleClient[] = "apple-client";

// One request to the providers, as the app's browser flow makes it.
QByteArray Http(const QString& url, const QByteArray& form, QString* redirect = nullptr)
{
    QByteArray body;
    CURL* curl = curl_easy_init();
    const QByteArray address = url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    // A null form leaves the request a GET; any other form makes it a POST. curl keeps only the
    // pointer to these bytes, so they must stay alive until the transfer is done.
    if (!form.isNull())
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.constData());
    // The unary plus turns the lambda into a plain function pointer, which a variadic C function
    // needs. The body may arrive in several pieces, so each is appended; returning a smaller count
    // would make curl abort the transfer.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
            static_cast<QByteArray*>(out)->append(data, qsizetype(size * count));
            return size * count;
        });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    EXPECT_EQ(curl_easy_perform(curl), CURLE_OK) << url.toStdString();
    if (redirect) {
        // curl does not follow redirects unless told to, so this is the URL it would have gone to
        // next. The string belongs to the handle and must be copied before the cleanup. It stays
        // null when there was no redirect.
        char* location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        *redirect = QString::fromUtf8(location ? location : "");
    }
    curl_easy_cleanup(curl);
    return body;
}

// Each test runs on a new fixture, so with its own folder and account database: a Google account
// known in one test is still free to be linked in the other.
class ProviderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Neither a skip nor a failed ASSERT in SetUp lets the test body run, so the bodies can
        // rely on an opened core.
        const QString dir = qEnvironmentVariable("QUORVALEN_AUTH_MOCK_DIR");
        if (dir.isEmpty())
            GTEST_SKIP() << "the identity providers run under ctest (fixture AuthMock)";
        QFile file(QDir(dir).filePath("address.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the providers did not start: " << dir.toStdString();
        addresses = QJsonDocument::fromJson(file.readAll()).object();
        ProviderSettings settings;
        settings.google = {Address("google"), kGoogleClient};
        settings.apple = {Address("apple"), kAppleClient};
        settings.facebookGraph = Address("graph");
        // Both clocks read the same member through `this`, so changing `now` moves the account
        // core and the token checks together.
        core =
            std::make_unique<AuthCore>([this] { return now; }, MakeProviderVerifier(settings, [this] { return now; }));
        ASSERT_EQ(core->Open(QDir(folder.path()).filePath("accounts.db")), QString());
    }
    QString Address(const char* name) const { return addresses.value(name).toString(); }

    // An identity token through the authorization code flow: /authorize redirects at once with a
    // code, /token trades it for the token.
    QString IdToken(const QString& issuer, const QString& clientId, const QString& nonce = {})
    {
        // Nothing has to listen at the redirect address: Http stops at the redirect, and the code
        // is read from its query.
        QUrlQuery query{{"response_type", "code"},
                        {"client_id", clientId},
                        {"redirect_uri", "http://127.0.0.1/cb"},
                        {"scope", "openid"}};
        if (!nonce.isEmpty())
            query.addQueryItem("nonce", nonce);
        QString redirect;
        Http(issuer + "/authorize?" + query.toString(QUrl::FullyEncoded), QByteArray(), &redirect);
        const QString code = QUrlQuery(QUrl(redirect)).queryItemValue("code");
        EXPECT_FALSE(code.isEmpty()) << redirect.toStdString();
        // The redirect address is percent-encoded by hand here; decoded, it equals the one sent to
        // /authorize, as the code flow requires.
        const QByteArray form =
            "grant_type=authorization_code&redirect_uri=http%3A%2F%2F127.0.0.1%2Fcb&code=" + code.toUtf8() +
            "&client_id=" + clientId.toUtf8();
        return QJsonDocument::fromJson(Http(issuer + "/token", form)).object().value("id_token").toString();
    }
    QString FacebookToken(const QString& account)
    {
        // The account name travels as the username, so two calls with one name give tokens for the
        // same Facebook account.
        const QByteArray form = "grant_type=password&client_id=facebook-app&username=" + account.toUtf8();
        return QJsonDocument::fromJson(Http(Address("facebook") + "/token", form))
            .object()
            .value("access_token")
            .toString();
    }
    AuthError SignIn(const Credential& credential) { return core->SignIn(credential).result.error; }

    QJsonObject addresses;
    QTemporaryDir folder;
    qint64 now = QDateTime::currentMSecsSinceEpoch(); // the providers sign with the real time
    // Members are destroyed in reverse order, so the core goes first, while the clock its lambdas
    // read and the folder of its database still exist. Keep it last.
    std::unique_ptr<AuthCore> core;
};

TEST_F(ProviderTest, GoogleAndAppleTokensAreCheckedBySignatureIssuerAudienceExpiryAndNonce)
{
    const QString google = Address("google"), apple = Address("apple");
    const QString token = IdToken(google, kGoogleClient);
    const AuthCore::Outcome first = core->SignIn(Credential::Google(token));
    ASSERT_TRUE(first.result.IsOk()) << qPrintable(first.result.message);
    EXPECT_EQ(first.result.user.providers, QStringList{"google.com"});
    EXPECT_EQ(core->SignIn(Credential::Google(IdToken(google, kGoogleClient))).result.user.uid,
              first.result.user.uid); // the same provider account is the same account

    QString forged = token;
    // Changes the fifth character after the first dot, inside the payload, and leaves the
    // signature as it was. An 'A' becomes 'B' and anything else becomes 'A', so the character is
    // sure to differ.
    forged[forged.indexOf('.') + 5] = forged[forged.indexOf('.') + 5] == 'A' ? 'B' : 'A';
    Credential withNonce = Credential::Google(IdToken(google, kGoogleClient, "n-1"));
    // Both credentials carry the same token, issued for "n-1"; only the nonce stated beside it
    // differs, so the nonce alone decides the two cases.
    Credential otherNonce = withNonce;
    otherNonce.rawNonce = "n-2";
    withNonce.rawNonce = "n-1";
    const QString raw = "apple-raw-nonce";
    // For Apple the token carries the SHA-256 hex of the nonce while the credential carries the
    // raw value, so the verifier has to hash before it compares. Google's nonce above is compared
    // as it stands.
    const QString appleToken = IdToken(apple, kAppleClient, Secrets::Sha256Hex(raw));
    struct Case {
        const char* what;
        Credential credential;
        AuthError expected;
    };
    // Most refused rows spoil one thing and keep the rest valid: the token of another issuer, for
    // instance, is still made out to Google's client id, so the audience cannot be what refuses
    // it.
    const Case cases[] = {
        {"forged", Credential::Google(forged), AuthError::InvalidCredential},
        {"not a token", Credential::Google("abc.def"), AuthError::InvalidCredential},
        {"for another client", Credential::Google(IdToken(google, "someone-else")), AuthError::InvalidCredential},
        {"of another issuer", Credential::Google(IdToken(apple, kGoogleClient)), AuthError::InvalidCredential},
        {"Google, another nonce", otherNonce, AuthError::InvalidCredential},
        {"Google, its nonce", withNonce, AuthError::None},
        {"Apple, another raw nonce", Credential::Apple(appleToken, "other", "code"), AuthError::InvalidCredential},
        {"Apple, no nonce", Credential::Apple(IdToken(apple, kAppleClient), raw, "code"), AuthError::InvalidCredential},
        {"Apple, its nonce", Credential::Apple(appleToken, raw, "code"), AuthError::None},
        {"Apple's token as Google's", Credential::Google(appleToken), AuthError::InvalidCredential},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SignIn(c.credential), c.expected) << c.what;

    // An hour and more later, the token has expired.
    const QString late = IdToken(google, kGoogleClient);
    // Adds 7,200,000 ms to the core's clock only; the provider has already signed the token with
    // the real time. This comes last because tokens issued afterwards would look expired too.
    now += 2 * 60 * 60 * 1000;
    EXPECT_EQ(SignIn(Credential::Google(late)), AuthError::InvalidCredential);
}

TEST_F(ProviderTest, FacebookTokensAreCheckedWithTheGraphAndProvidersLinkToAnAccount)
{
    // This account stays in use below: its session tries to take a Google account that is already
    // linked, and its Facebook account is offered as proof for someone else.
    const AuthCore::Outcome fb = core->SignIn(Credential::Facebook(FacebookToken("fb-42")));
    ASSERT_TRUE(fb.result.IsOk()) << qPrintable(fb.result.message);
    EXPECT_EQ(fb.result.user.providers, QStringList{"facebook.com"});
    EXPECT_EQ(core->SignIn(Credential::Facebook(FacebookToken("fb-42"))).result.user.uid, fb.result.user.uid);
    EXPECT_EQ(SignIn(Credential::Facebook("made-up")), AuthError::InvalidCredential);

    // An e-mail account links Google; the same Google account cannot go to another account.
    const AuthCore::Outcome ann = core->CreateUser("ann@example.com", "secret-pass");
    ASSERT_TRUE(ann.result.IsOk());
    const QString google = Address("google");
    const AuthCore::Outcome linked = core->Link(ann.token, Credential::Google(IdToken(google, kGoogleClient)));
    ASSERT_TRUE(linked.result.IsOk()) << qPrintable(linked.result.message);
    EXPECT_TRUE(linked.result.user.HasProvider("google.com"));
    // After the link, signing in with Google leads to the e-mail account instead of creating a new
    // one.
    EXPECT_EQ(core->SignIn(Credential::Google(IdToken(google, kGoogleClient))).result.user.uid, ann.result.user.uid);
    EXPECT_EQ(core->Link(fb.token, Credential::Google(IdToken(google, kGoogleClient))).result.error,
              AuthError::CredentialInUse);
    EXPECT_TRUE(core->Reauthenticate(ann.token, Credential::Google(IdToken(google, kGoogleClient))).result.IsOk());
    // The Facebook token is genuine but belongs to the other account, so it cannot confirm this
    // one.
    EXPECT_EQ(core->Reauthenticate(ann.token, Credential::Facebook(FacebookToken("fb-42"))).result.error,
              AuthError::InvalidCredential);
}

} // namespace
