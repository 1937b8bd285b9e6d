// Sign-in through Google, Facebook and Apple: each provider's page in the system's browser, its
// answer turned into a credential of the backend, and the shared credential sign-in.
#include "accounts/auth/AuthTexts.h"
#include "accounts/auth/AuthorizationFlow.h"
#include "accounts/auth/FacebookManager.h"
#include "accounts/auth/LoginManager.h"
#include "platform/config/Settings.h"
#include "platform/device/Device.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QJSValue>
#include <QRandomGenerator>

#include <stdexcept>

using Backend::AuthResult;
using Backend::Credential;

namespace {

// The settings are read anew on each call and nothing is kept here, so IsProviderConfigured and a
// later sign-in each judge the provider by the settings of that moment.
ProviderConfig GoogleConfig()
{
    return ProviderConfig::FromSettings(Runtime::Current().GetSettings(), QStringLiteral("google"),
                                        QStringLiteral("openid email profile"));
}

// Full name and e-mail asked.
ProviderConfig AppleConfig()
{
    return ProviderConfig::FromSettings(Runtime::Current().GetSettings(), QStringLiteral("apple"),
                                        QStringLiteral("openid name email"));
}

} // namespace

// Google and Apple are judged by whether their settings are complete, the same test that Authorize
// makes before it opens a flow; Facebook answers through its own manager. A value outside the
// three cases counts as not configured.
bool LoginManager::IsProviderConfigured(ExternalCredentialType type) const
{
    switch (type) {
    case ExternalCredentialType::GOOGLE: return GoogleConfig().IsComplete();
    case ExternalCredentialType::FACEBOOK: return FacebookManager::Instance()->IsConfigured();
    case ExternalCredentialType::APPLE: return AppleConfig().IsComplete();
    }
    return false;
}

// The script's callback is wrapped as a Completion, which makes the inner call pick the other
// overload; from there on script and C++ callers take the same path.
void LoginManager::SignIn(ExternalCredentialType credentialType, const QJSValue& onComplete)
{
    SignIn(credentialType, FromScript(onComplete));
}

void LoginManager::SignIn(ExternalCredentialType credentialType, Completion onComplete)
{
    SignInWithExternalCredential(credentialType, std::move(onComplete));
}

// Apple and Facebook start their own routines further down, whereas SignInWithGoogle is itself a
// Routine and has to be started here. Each case returns, so the last line is reached just by a
// value outside the enumeration, and that caller still gets an answer.
void LoginManager::SignInWithExternalCredential(ExternalCredentialType type, Completion onComplete)
{
    switch (type) {
    case ExternalCredentialType::APPLE: SignInWithApple(std::move(onComplete)); return;
    case ExternalCredentialType::FACEBOOK: SignInWithFacebook(std::move(onComplete)); return;
    case ExternalCredentialType::GOOGLE:
        Runtime::Current().Frames().StartRoutine(this, SignInWithGoogle(std::move(onComplete)));
        return;
    }
    Finished(onComplete, Localisation::Text("AUTH.UNHANDLED_TYPE"));
}

// A routine hands back no value, so the outcome is written into the shared answer, which the
// caller reads after its co_await. The config is held by reference across the wait: pass it inside
// the awaited expression, as the callers here do, or keep it alive otherwise.
Routine LoginManager::Authorize(const ProviderConfig& config, QString nonce, std::shared_ptr<BrowserAnswer> answer)
{
    if (!config.IsComplete()) {
        answer->failure = QStringLiteral("not configured");
        co_return;
    }
    // The manager is the flow's parent, so the flow dies with it if it has not been deleted
    // before.
    auto* flow = new AuthorizationFlow(config, Runtime::Current().GetDevice().GetBrowser(), this);
    flow->timeoutSeconds = settings.browserSignInSeconds;
    // Turns null when the flow is destroyed, which lets the wait below end instead of reading a
    // dead object.
    QPointer<AuthorizationFlow> guard(flow);
    QMap<QString, QString> extra;
    if (!nonce.isEmpty())
        extra.insert(QStringLiteral("nonce"), nonce);
    flow->Start(extra);
    // This wait has no limit of its own: it ends when the flow is done, for which timeoutSeconds
    // was set above, or when the flow is gone.
    co_await WaitUntil{[guard] { return !guard || guard->IsDone(); }};
    if (!guard) {
        answer->failure = QStringLiteral("abandoned");
        co_return;
    }
    // A reference into the flow, so the tokens are copied out before the flow is given up for
    // deletion. They are copied after a failure too, which is why callers must look at failure as
    // well as at the token.
    const AuthorizationFlow::Result& outcome = guard->Outcome();
    if (!outcome.ok)
        answer->failure = outcome.problem;
    answer->idToken = outcome.idToken;
    answer->accessToken = outcome.accessToken;
    answer->authorizationCode = outcome.authorizationCode;
    guard->deleteLater();
}

// Waits for the browser's answer, then for the backend's sign-in. No nonce is sent for Google, and
// an answer without an identity token fails even when the flow itself reported no problem, because
// the credential is built from that token.
Routine LoginManager::SignInWithGoogle(Completion onComplete)
{
    auto answer = std::make_shared<BrowserAnswer>();
    co_await Authorize(GoogleConfig(), {}, answer);
    if (answer->failure || answer->idToken.isEmpty()) {
        qWarning().noquote() << "SignInWithCredentialAsync encountered an error: " +
                                    answer->failure.value_or(QStringLiteral("no identity token"));
        Finished(onComplete, Localisation::Text("AUTH.GOOGLE_FAILED"));
        co_return;
    }
    co_await SignInWithCredential(Credential::Google(answer->idToken), std::move(onComplete));
}

void LoginManager::LinkGoogle(Completion onComplete)
{
    Runtime::Current().Frames().StartRoutine(this, LinkGoogleRoutine(std::move(onComplete)));
}

// Takes the same browser step as SignInWithGoogle, but attaches the credential to the current
// account instead of signing in with it.
Routine LoginManager::LinkGoogleRoutine(Completion onComplete)
{
    auto answer = std::make_shared<BrowserAnswer>();
    co_await Authorize(GoogleConfig(), {}, answer);
    if (answer->failure || answer->idToken.isEmpty()) {
        qWarning().noquote() << "LinkToGoogle encountered an error: " +
                                    answer->failure.value_or(QStringLiteral("no identity token"));
        Finished(onComplete, Localisation::Text("AUTH.ERROR"));
        co_return;
    }
    const QFuture<std::optional<QString>> link = LinkCredentialWithAccountAsync(Credential::Google(answer->idToken));
    // Checks the future between frames rather than blocking on it, so the interface keeps running.
    co_await WaitUntil{[link] { return link.isFinished(); }};
    const auto linked = AuthTexts::Outcome(link);
    // Two layers of optional: the outer one is empty when the link was cancelled, the inner one
    // holds the error's text. Success is therefore a filled outer with an empty inner; a filled
    // inner, even with an empty text, is a failure.
    if (!linked || *linked) {
        qWarning().noquote() << "LinkToGoogle encountered an error: " +
                                    (linked ? linked->value_or(QString()) : QStringLiteral("cancelled"));
        Finished(onComplete, Localisation::Text("AUTH.ERROR"));
        co_return;
    }
    // Listeners learn of the changed account before the caller's completion runs.
    emit accountChanged();
    Finished(onComplete, std::nullopt);
}

void LoginManager::SignInWithFacebook(Completion onComplete)
{
    // Facebook answers through a callback, which may come after this manager is gone; the guarded
    // pointer then drops the answer and onComplete is not called.
    QPointer<LoginManager> self(this);
    FacebookManager::Instance()->Login([self, onComplete](const std::optional<FacebookManager::LoginResult>& result) {
        if (!self)
            return;
        // No result, a result without a token and a token with an empty string all end in the same
        // failure.
        if (!result || !result->accessToken || result->accessToken->tokenString.isEmpty()) {
            qWarning() << "Facebook auth failed; not signing in.";
            self->Finished(onComplete, Localisation::Text("AUTH.FACEBOOK_FAILED"));
            return;
        }
        Runtime::Current().Frames().StartRoutine(
            self, self->SignInWithCredential(Credential::Facebook(result->accessToken->tokenString), onComplete));
    });
}

void LoginManager::SignInWithApple(Completion onComplete)
{
    Runtime::Current().Frames().StartRoutine(this, SignInWithAppleRoutine(std::move(onComplete)));
}

Routine LoginManager::SignInWithAppleRoutine(Completion onComplete)
{
    // A fresh nonce for each attempt. Its hash goes out with the browser request, while the raw
    // text goes with the credential, so that whoever checks the identity token can hash the raw
    // text and compare. Swapping the two would break that match.
    const QString rawNonce = GenerateRandomString(32);
    const QString hashedNonce = GenerateSHA256NonceFromRawNonce(rawNonce);
    auto answer = std::make_shared<BrowserAnswer>();
    co_await Authorize(AppleConfig(), hashedNonce, answer);
    // Every way it can fail calls back, so that the caller's overlay goes.
    if (answer->failure || answer->idToken.isEmpty()) {
        qWarning().noquote() << "Sign in with Apple failed " +
                                    answer->failure.value_or(QStringLiteral("no identity token"));
        Finished(onComplete, Localisation::Text("AUTH.APPLE_FAILED"));
        co_return;
    }
    qInfo() << "Got through apple login";
    PerformFirebaseAuthentication(answer->idToken, answer->authorizationCode, rawNonce, std::move(onComplete));
}

// Starts the shared credential sign-in without waiting for it, so the Apple routine ends right
// after this call and the outcome reaches the caller through onComplete alone.
void LoginManager::PerformFirebaseAuthentication(const QString& idToken, const QString& authorizationCode,
                                                 const QString& rawNonce, Completion onComplete)
{
    qInfo() << "Got to Firebase Auth";
    Runtime::Current().Frames().StartRoutine(
        this, SignInWithCredential(Credential::Apple(idToken, rawNonce, authorizationCode), std::move(onComplete)));
}

// Draws random bytes from the system's generator and keeps those that index the character set,
// until length characters are gathered. A length of zero or less throws.
QString LoginManager::GenerateRandomString(int length)
{
    if (length <= 0)
        throw std::invalid_argument("Expected nonce to have positive length");
    // 64 characters; the upper-case letters lack W.
    static const QByteArray charset = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    // The size counts the closing null, so 65 means 64 characters, and the index test below can
    // reach each of them but nothing past the end.
    static_assert(sizeof("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._") == 65);
    QString result;
    int remaining = length;
    QRandomGenerator* random = QRandomGenerator::system();
    while (remaining > 0) {
        quint8 bytes[16];
        for (quint8& byte : bytes)
            byte = quint8(random->bounded(256u));
        for (quint8 byte : bytes) {
            if (remaining == 0)
                break;
            // Bytes from 64 to 255 are thrown away, so each character is equally likely. One byte
            // in four passes: a round of 16 gives about 4 characters, and a nonce of 32 takes
            // about 8 rounds.
            if (byte < 64) {
                result.append(QLatin1Char(charset.at(byte)));
                --remaining;
            }
        }
    }
    return result;
}

// Hashes the UTF-8 bytes and writes the digest as 64 lower-case hexadecimal digits.
QString LoginManager::GenerateSHA256NonceFromRawNonce(const QString& rawNonce)
{
    return QString::fromLatin1(QCryptographicHash::hash(rawNonce.toUtf8(), QCryptographicHash::Sha256).toHex());
}
