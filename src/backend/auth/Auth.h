#pragma once

#include "backend/db/Status.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>

#include <type_traits>

namespace Backend {

// Provider ids, as stored with an account and as the app asks for them.
namespace Provider {
inline constexpr char kPassword[] = "password";
inline constexpr char kPhone[] = "phone";
inline constexpr char kGoogle[] = "google.com";
inline constexpr char kFacebook[] = "facebook.com";
inline constexpr char kApple[] = "apple.com";
} // namespace Provider

// The account of the signed-in user as the backend tells it. An empty uid: nobody.
struct AuthUser {
    QString uid;
    QString displayName;
    QString email;
    QString phoneNumber; // "+" and digits, as verified
    QString photoUrl;
    bool emailVerified = false;
    QStringList providers; // provider ids linked to the account, e.g. "password", "phone"

    bool IsNone() const { return uid.isEmpty(); }
    bool HasProvider(const QString& id) const { return providers.contains(id); }
};

// What a sign-in, a link or a re-authentication presents. Made by the factories only.
struct Credential {
    QString provider;             // a Provider id
    QString email, password;      // password
    QString verificationId, code; // phone: the id of the code request and the typed code
    QString idToken;              // Google, Apple: the provider's signed identity token
    QString accessToken;          // Facebook: checked with the provider's graph
    QString rawNonce;             // Apple: the nonce whose hash the identity token carries
    QString authorizationCode;    // Apple: kept for the record, not trusted

    static Credential Email(QString email, QString password);
    static Credential Phone(QString verificationId, QString code);
    static Credential Google(QString idToken);
    static Credential Facebook(QString accessToken);
    static Credential Apple(QString idToken, QString rawNonce, QString authorizationCode);
};

// Why an account operation failed, beyond the database's own errors (which it also uses:
// Unavailable, Storage, InvalidData).
enum class AuthError {
    None = 0,
    InvalidCredential,     // a wrong password or code; a token forged, expired, foreign or of another nonce
    UserNotFound,          // no account for that e-mail address or link
    CredentialInUse,       // the e-mail, phone number or provider account belongs to another account
    WeakPassword,          // shorter than the backend allows
    InvalidEmail,          // not an e-mail address
    InvalidPhone,          // not a phone number the backend can reach
    RequiresRecentSignIn,  // a password or e-mail change without a re-authentication just before
    CodeExpired,           // an SMS code or a link past its time, or already used
    TooManyAttempts,       // slowed down: too many failures or requests for this account or number
    NotSignedIn,           // the operation needs a signed-in user
    ProviderNotConfigured, // the installation has no settings for that provider
    Backend,               // the store failed; `status` says how
};

struct AuthResult {
    AuthError error = AuthError::None;
    QString message; // for the log; never holds a password, code or token
    Status status;   // the store's own status when error is Backend
    AuthUser user;   // the account after the operation; empty on failure

    bool IsOk() const { return error == AuthError::None; }
};

struct CodeRequest {
    AuthError error = AuthError::None;
    QString message;
    QString verificationId; // names the request; the typed code is checked against it
    int validSeconds = 0;   // how long the code may be used
    bool IsOk() const { return error == AuthError::None; }
};

struct EmailCheck {
    AuthError error = AuthError::None; // a failed check is an error, never a free address
    QString message;
    bool registered = false;
    bool IsOk() const { return error == AuthError::None; }
};

// What a call answers when it could not be made: the store or the link to the server failed, as
// `status` says (only an AuthResult carries it on).
template <typename T>
T BackendFailure(const Status& status)
{
    T r;
    r.error = AuthError::Backend;
    r.message = status.message;
    if constexpr (std::is_same_v<T, AuthResult>)
        r.status = status;
    return r;
}

// A text that the backend sends to a person: an SMS code, a password-reset or a verification
// link. The hosted form hands it to its gateway; the embedded form keeps it on the machine and
// tells the app, which shows it as a notice that says so.
struct OutgoingMessage {
    enum class Kind { SmsCode, PasswordReset, EmailVerification };
    Kind kind = Kind::SmsCode;
    QString to;   // the number or address
    QString text; // what the person reads
    QString code; // SMS: the code
    // Mail: the address the link opens. The embedded form's links open their form in the app:
    // "quorvalen-auth:reset-password?code=<code>" (ConfirmPasswordReset) and
    // "quorvalen-auth:verify-email?code=<code>" (ApplyEmailVerification); each works once, for
    // an hour.
    QString link;
};

// The authentication service of the backend, as the app sees it.
//
// One user at a time is signed in. Their sign-in is a random token that the backend keeps only as
// a hash; the device keeps it in a file that only its owner can read, so the sign-in survives a
// restart. Every database and file request of the client is made as the signed-in user (or as
// nobody): the app cannot choose another identity.
//
// Threading: as the database: call it on the main thread; every future finishes later on the
// main thread. Passwords are hashed off the main thread.
//
// Limits: a password has at least 8 characters; an SMS code has six digits, works once, for 60
// seconds (the sign-up screen's countdown) and five tries; repeated failures and requests answer
// TooManyAttempts for a while. A password or e-mail change needs a sign-in or re-authentication
// within the last five minutes (else RequiresRecentSignIn).
class Auth : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~Auth() override = default;

    // The signed-in account, or none. Known once the client's start-up check has answered.
    virtual AuthUser CurrentUser() const = 0;

    // Creates an account with an e-mail address and password and signs it in.
    virtual QFuture<AuthResult> CreateUser(const QString& email, const QString& password) = 0;
    // Signs in with a credential. A phone or provider credential that names no account yet makes
    // one; an e-mail one must name an account.
    virtual QFuture<AuthResult> SignIn(const Credential& credential) = 0;
    // Adds a credential to the signed-in account; refused with CredentialInUse when another
    // account holds it.
    virtual QFuture<AuthResult> Link(const Credential& credential) = 0;
    // Proves again who the signed-in user is, as a password or e-mail change requires.
    virtual QFuture<AuthResult> Reauthenticate(const Credential& credential) = 0;
    // Ends this device's sign-in, here and at the backend.
    virtual void SignOut() = 0;
    // The account as the backend has it now.
    virtual QFuture<AuthResult> Reload() = 0;

    // Changes of the signed-in account. A new password or e-mail ends its other sign-ins.
    virtual QFuture<AuthResult> UpdatePassword(const QString& newPassword) = 0;
    virtual QFuture<AuthResult> UpdateEmail(const QString& newEmail) = 0;
    // The phone number of a code request, proved by its code.
    virtual QFuture<AuthResult> UpdatePhoneNumber(const Credential& phone) = 0;
    virtual QFuture<AuthResult> UpdateProfile(const QString& displayName, const QString& photoUrl) = 0;
    // Proves a number by a code request's code for this sign-in, without changing the account:
    // for a while the legacy records of that number may then be read (the migration).
    virtual QFuture<AuthResult> ConfirmPhoneNumber(const Credential& phone) = 0;

    // Sends a six-digit code to a number ("+" and digits). Its answer names the request.
    virtual QFuture<CodeRequest> SendPhoneCode(const QString& phoneNumber) = 0;
    // A reset link to an address: its answer is the same whether or not an account has it.
    virtual QFuture<AuthResult> SendPasswordReset(const QString& email) = 0;
    virtual QFuture<AuthResult> SendEmailVerification() = 0;
    // What the links do, given the code they carry.
    virtual QFuture<AuthResult> ConfirmPasswordReset(const QString& linkCode, const QString& newPassword) = 0;
    virtual QFuture<AuthResult> ApplyEmailVerification(const QString& linkCode) = 0;

    // Whether an account has this e-mail address: yes or no, nothing more.
    virtual QFuture<EmailCheck> IsEmailRegistered(const QString& email) = 0;

signals:
    // The signed-in user changed: signed in, out, or another account.
    void userChanged();
    // The embedded form tells of each text it would have sent.
    void messageSent(const Backend::OutgoingMessage& message);
};

} // namespace Backend
