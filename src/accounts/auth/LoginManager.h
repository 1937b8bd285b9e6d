#pragma once

#include "backend/auth/Auth.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Services.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class AuthorizationFlow;
struct NewUserData;
struct ProviderConfig;

// The one service that knows who uses the app: a signed-in account, a guest whose data stays on
// the phone, or nobody yet. It is the only part of the app that talks to the backend's
// authentication service. It becomes ready once the backend has passed its start-up check, and it
// hands the user to the data hub after each sign-in.
//
// Asynchronous operations report through one completion: no text is success, a text is a short
// message for the user. Every completion is called once, on the main thread.
class LoginManager : public QObject, public SingletonComponent<LoginManager> {
    Q_OBJECT
    Q_PROPERTY(bool ready READ IsReady NOTIFY readyChanged)
    Q_PROPERTY(bool signedIn READ IsSignedIn NOTIFY accountChanged)
    Q_PROPERTY(bool signedInAsGuest READ IsSignedInAsGuest NOTIFY accountChanged)
    Q_PROPERTY(QString displayName READ DisplayName NOTIFY accountChanged)
    Q_PROPERTY(QString emailAddress READ EmailAddress NOTIFY accountChanged)
    QML_ELEMENT
    QML_SINGLETON
    QUORVALEN_QML_SERVICE(LoginManager)

public:
    enum class CredentialType { NONE = 0, PASSWORD = 1, GOOGLE = 2, FACEBOOK = 3, APPLE = 4, PHONE = 5 };
    Q_ENUM(CredentialType)
    enum class ExternalCredentialType { GOOGLE = 0, FACEBOOK = 1, APPLE = 2 };
    Q_ENUM(ExternalCredentialType)

    using Completion = std::function<void(const std::optional<QString>& failure)>;
    using AuthSource = std::function<Backend::Auth*()>;

    struct Settings {
        int minPasswordLength = 8;
        // How long a provider's sign-in in the browser may take before it counts as abandoned.
        double browserSignInSeconds = 300;
    };
    // `auth` names the backend's authentication service; it is asked once, when the backend is ready.
    LoginManager(Settings settings, QObject* parent, AuthSource auth = {});
    ~LoginManager() override;

    const Settings settings;
    // The auto-retrieval time of an SMS code request, in milliseconds.
    static constexpr quint32 phoneAuthTimeoutMs = 100;

    bool IsReady() const { return ready_; }
    WaitUntil UntilReady() const;
    Backend::Auth* auth() const { return auth_; }
    // The signed-in account; none for a guest or nobody.
    std::optional<Backend::AuthUser> user() const;
    std::optional<QString> UserId() const;
    bool IsSignedIn() const { return user().has_value() || signedInAsGuest_; }
    bool IsSignedInAsGuest() const { return signedInAsGuest_; }
    QString DisplayName() const;
    QString EmailAddress() const;
    QUrl PhotoUrl();
    void SetPhotoUrl(const QUrl& url) { photoUrl_ = url; }

    // Calls back true when the account (or the guest) still has to finish setting up.
    void CheckNewUser(std::function<void(bool)> callback);
    static bool CheckPassword(const QString& password, int minLength, QString* reason);
    bool CheckPassword(const QString& password, QString* reason = nullptr) const;
    bool CheckEmail(const QString& email, QString* reason = nullptr) const;

    // Sign-in with e-mail and password, and the one routine behind every credential sign-in.
    Q_INVOKABLE void SignIn(const QString& email, const QString& password, const QJSValue& onComplete);
    void SignIn(const QString& email, const QString& password, Completion onComplete);
    Routine SignInWithCredential(Backend::Credential credential, Completion onComplete);
    bool SignInAsGuest();
    Q_INVOKABLE void SignOut(bool informDataManager);

    // Changes of the signed-in account.
    void ChangePassword(const QString& oldPassword, const QString& newPassword, Completion onComplete);
    void ChangeEmail(const QString& password, const QString& email, Completion onComplete);
    void UpdateProfile(const QString& username, const QUrl& profilePicture, Completion onComplete = {});
    // The older sign-up wizards' end: the account's name and picture, and its profile with the
    // first firearm, side by side; calls back once both are done, with the last failure's text.
    void FinishSignUp(const NewUserData& newUserData, Completion onComplete);
    void CompleteExternalSignup(const QString& username, const QUrl& profilePicture, const QString& firearm,
                                Completion onComplete);
#ifdef QUORVALEN_DEVELOPER
    // The older e-mail wizard's password step: an account of this address and password, signed in.
    void RegisterEmailUser(const QString& email, const QString& password, Completion onComplete);
#endif
    void GenerateResetPasswordLink(const std::optional<QString>& email);
    Q_INVOKABLE void GenerateResetPasswordLink(const QString& email)
    {
        GenerateResetPasswordLink(std::optional(email));
    }
    void VerifyEmail();
    // What a password-reset link does: the link's code and the new password.
    void ConfirmPasswordReset(const QString& linkCode, const QString& newPassword, Completion onComplete);
    // What a verification link does.
    void ApplyEmailVerification(const QString& linkCode, Completion onComplete);

    // Which ways of signing in the account has.
    static std::optional<QString> GetProviderId(CredentialType type);
    bool IsLinkedTo(CredentialType type) const;
    Q_INVOKABLE bool IsLinkedToEmail() const { return IsLinkedTo(CredentialType::PASSWORD); }
    bool IsLinkedToSocial() const;
    // Completes with no text once the credential is linked to the signed-in account, else with a text.
    QFuture<std::optional<QString>> LinkCredentialWithAccountAsync(const Backend::Credential& credential);

    // Phone verification. The id of the last code request is kept under "verificationID", so that a
    // code typed later, also after a restart, is checked against it.
    void StartPhoneVerification(const QString& phoneNumber);
    QFuture<std::optional<QString>> SignInWithPhoneNumberAsync(const QString& verificationCode);
    void SignUpNewEmailUser(const QString& verificationCode, const QString& email, const QString& password,
                            Completion onComplete);
    void ChangePhoneNumber(const QString& verificationCode, Completion onComplete);
    // Proves the number for the migration; the signed-in account, and its right to write, stay.
    void SignInForMigration(const QString& verificationCode, Completion onComplete);
    static QString VerificationIdKey() { return QStringLiteral("verificationID"); }

    // Sign-in through Google, Facebook or Apple, in the system's browser.
    Q_INVOKABLE void SignIn(ExternalCredentialType credentialType, const QJSValue& onComplete);
    void SignIn(ExternalCredentialType credentialType, Completion onComplete);
    void SignInWithExternalCredential(ExternalCredentialType type, Completion onComplete);
    Routine SignInWithGoogle(Completion onComplete);
    void SignInWithFacebook(Completion onComplete);
    void SignInWithApple(Completion onComplete);
    void PerformFirebaseAuthentication(const QString& idToken, const QString& authorizationCode,
                                       const QString& rawNonce, Completion onComplete);
    void LinkGoogle(Completion onComplete);
    // Whether this installation has the settings of a provider; one that has none shows no button.
    Q_INVOKABLE bool IsProviderConfigured(ExternalCredentialType type) const;

    // Apple's nonce: a raw one of `length` characters, and the hash that the authorization carries.
    static QString GenerateRandomString(int length);
    static QString GenerateSHA256NonceFromRawNonce(const QString& rawNonce);

    // Registers the initialisation with the current readiness service (again after a retry).
    void WatchBackend();
    void InitializeAuth();
    void SetGuestSignInState(bool signedIn);
    bool GetGuestSignInState() const;

signals:
    void readyChanged();
    void accountChanged();
    // A text that the embedded backend kept on this machine instead of sending it.
    void messageSent(const Backend::OutgoingMessage& message);

private:
    void AuthStateChanged();
    void Finished(const Completion& done, const std::optional<QString>& failure);
    Completion FromScript(const QJSValue& callback);
    // Proves the signed-in user by their password; `failure` gets the text when it fails.
    Routine Reauthenticate(QString password, QString failureText, std::shared_ptr<std::optional<QString>> failure);
    Routine ChangePasswordRoutine(QString oldPassword, QString newPassword, Completion onComplete);
    Routine ChangeEmailRoutine(QString password, QString email, Completion onComplete);
    Routine UpdateProfileRoutine(QString username, QUrl profilePicture, Completion onComplete);
#ifdef QUORVALEN_DEVELOPER
    Routine RegisterEmailUserRoutine(QString email, QString password, Completion onComplete);
#endif
    // A credential's account becomes the signed-in user, and the data hub's.
    void TakeAccount(const QString& uid);
    Routine SignUpNewEmailUserRoutine(QString code, QString email, QString password, Completion onComplete);
    Routine ChangePhoneNumberRoutine(QString code, Completion onComplete);
    Routine SignInForMigrationRoutine(QString code, Completion onComplete);
    Routine LinkGoogleRoutine(Completion onComplete);
    Routine SignInWithAppleRoutine(Completion onComplete);
    // Runs a provider's authorization in the browser; the answer's tokens, or the failure's text.
    struct BrowserAnswer {
        std::optional<QString> failure;
        QString idToken, accessToken, authorizationCode;
    };
    Routine Authorize(const ProviderConfig& config, QString nonce, std::shared_ptr<BrowserAnswer> answer);
    Backend::Credential PhoneCredential(const QString& code) const;

    AuthSource authSource_;
    QPointer<Backend::Auth> auth_;
    QUrl photoUrl_;
    bool ready_ = false;
    bool signedInAsGuest_ = false;
};

class Runtime;
// Registers the stored templates of the account services: the sign-in service over the backend's
// authentication service that `auth` names, and the Facebook session.
void RegisterAccountServices(Runtime& runtime, LoginManager::Settings settings, LoginManager::AuthSource auth);
