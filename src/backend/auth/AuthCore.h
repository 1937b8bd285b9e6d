#pragma once

#include "backend/auth/Auth.h"
#include "backend/core/Identity.h"
#include "backend/core/WallClock.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>

#include <memory>

namespace Backend {

namespace Postgres {
class Link;
}

// Checks a federated credential (an identity token, a graph token) with its provider. Runs on the
// accounts' thread and may wait on the network.
class ProviderVerifier {
public:
    struct Outcome {
        AuthError error = AuthError::None;
        QString message;
        QString subject; // the provider's id of the person
        QString email;   // when the provider tells one
        bool IsOk() const { return error == AuthError::None; }
    };
    virtual ~ProviderVerifier() = default;
    virtual Outcome Verify(const Credential& credential) = 0;
};

// The accounts of the backend, on one thread: accounts, their sign-ins, SMS codes, links and
// back-offs, in a SQLite file of their own ("accounts.db" beside the tree's file), or in tables
// of their own in a PostgreSQL database that any number of servers share (one change at a time).
//
// Why a file and a thread of its own: the secrets (password hashes, hashed tokens) never share a
// file with the tree that the access rules let callers read, and the deliberate slowness of
// Argon2 on this thread never holds up the tree's writer. Each file keeps its one writing
// connection. Every change is one transaction, committed with synchronous=FULL before it answers.
//
// A sign-in is a random token: the device keeps the token, this store only its hash. Calls that
// act for the signed-in user take that token.
class AuthCore {
public:
    // How long things last (ms).
    static constexpr qint64 kCodeValidMs = 60 * 1000; // the sign-up screen's code countdown
    static constexpr int kCodeTries = 5;
    static constexpr qint64 kLinkValidMs = 60 * 60 * 1000;
    static constexpr qint64 kRecentSignInMs = 5 * 60 * 1000; // a password or e-mail change needs one
    static constexpr int kMinPasswordLength = 8;
    static constexpr int kMaxEmailLength = 254;

    // A back-off: the first `free` events within `forgetMs` of each other pass; each later one
    // holds the next attempt back for `baseMs`, doubling, up to `capMs`. Quiet for `forgetMs`, the
    // count starts again.
    struct Backoff {
        int free;
        qint64 baseMs, capMs, forgetMs;
    };
    // Sign-in failures per account (its e-mail address): five free, then 30 s, 1 min, 2 min ... 15 min.
    static constexpr Backoff kSignInFailures{5, 30'000, 15 * 60'000, 60 * 60'000};
    // Code and mail requests per number or address: three free, then 1 min, 2 min, 4 min ... 1 hour.
    static constexpr Backoff kRequests{3, 60'000, 60 * 60'000, 60 * 60'000};

    AuthCore(WallClock clock, std::unique_ptr<ProviderVerifier> providers);
    ~AuthCore();
    AuthCore(const AuthCore&) = delete;
    AuthCore& operator=(const AuthCore&) = delete;

    // Opens or creates the file, or the tables in the database of a postgresql:// location; the
    // empty text on success. A database that cannot be reached yet is no failure: its calls
    // answer Unavailable until it can.
    QString Open(const QString& location);

    // What an operation did to this device's sign-in.
    struct Outcome {
        AuthResult result;
        QString token;          // a new sign-in token for the device; empty when unchanged
        bool signedOut = false; // the device's sign-in is no more (ended elsewhere, or signed out)
        Identity identity;      // who the device speaks as afterwards
    };

    Outcome CreateUser(const QString& email, const QString& password);
    Outcome SignIn(const Credential& credential);
    Outcome Resume(const QString& token); // the account of a kept sign-in (Reload)
    Outcome Link(const QString& token, const Credential& credential);
    Outcome Reauthenticate(const QString& token, const Credential& credential);
    void SignOut(const QString& token);
    Outcome UpdatePassword(const QString& token, const QString& password);
    Outcome UpdateEmail(const QString& token, const QString& email);
    Outcome UpdatePhoneNumber(const QString& token, const Credential& phone);
    Outcome UpdateProfile(const QString& token, const QString& displayName, const QString& photoUrl);
    Outcome ConfirmPhoneNumber(const QString& token, const Credential& phone);

    CodeRequest SendPhoneCode(const QString& phoneNumber);
    AuthResult SendPasswordReset(const QString& email);
    AuthResult SendEmailVerification(const QString& token);
    AuthResult ConfirmPasswordReset(const QString& linkCode, const QString& password);
    AuthResult ApplyEmailVerification(const QString& linkCode);
    EmailCheck IsEmailRegistered(const QString& email);

    // The texts sent since the last call (they are kept in the outbox table too).
    QList<OutgoingMessage> TakeMessages();

    // Link addresses ("quorvalen-auth:reset-password?code=..." and "...:verify-email?code=..."),
    // which open their forms in the app.
    static QString ResetLink(const QString& code);
    static QString VerifyLink(const QString& code);
    // A server's links open its own pages instead: "<base>/v1/reset-password?code=..." and
    // "<base>/v1/verify-email?code=...", base being the server's public address.
    void SetLinkBase(const QString& base) { linkBase_ = base; }

    static bool IsPhoneNumber(const QString& number);
    static bool IsEmail(const QString& email);

private:
    struct Account;
    struct SignInRow;

    QSqlQuery& Sql(const QString& text);
    bool Exec(QSqlQuery& q);
    bool Begin();
    bool Commit();
    void Rollback();
    AuthResult StoreFailed() const;
    Outcome Broken() const;                     // the store failed
    Outcome CodeRefused(AuthError error) const; // what SpendCode's error answers

    // Whether an account other than `uid` has this e-mail key or number; false when the store failed.
    bool HeldByAnother(const QString& where, const QVariant& value, const QString& uid, bool& held);

    bool LoadAccount(const QString& where, const QVariant& value, Account& account, bool& found);
    AuthUser UserOf(const Account& account);
    bool FindSignIn(const QString& token, SignInRow& row, bool& found);
    Outcome WithSignIn(const QString& token, const std::function<Outcome(Account&, SignInRow&)>& work);
    Outcome Signed(const Account& account, const QString& token, const SignInRow* row);
    Outcome NewSignIn(const Account& account, const QString& provedPhone = {});
    bool EndSignIns(const QString& uid, const QString& keepHash);
    Outcome PasswordSignIn(const Credential& credential, Account& account);
    // Checks and spends a code: None, InvalidCredential, CodeExpired or TooManyAttempts.
    AuthError SpendCode(const Credential& phone, QString& number);
    // Gives the account the number that the code proves, unless another account has it.
    Outcome SetPhone(Account& account, const SignInRow& row, const Credential& phone);
    Outcome ProviderSignIn(const Credential& credential);
    ProviderVerifier::Outcome VerifyProvider(const Credential& credential);
    QString NewLink(int kind, const QString& uid, const QString& email);
    QString LinkAddress(int kind, const QString& code) const;
    // kind, uid, email of an unused, unexpired link; error otherwise.
    AuthError SpendLink(const QString& code, int kind, QString& uid, QString& email);
    void Send(OutgoingMessage message);

    // Whether the back-off holds the key back now; false when the store cannot say, which is
    // neither a yes nor a no.
    bool Blocked(const QString& key, const Backoff& backoff, bool& blocked);
    void Note(const QString& key, const Backoff& backoff);
    void Forget(const QString& key);

    WallClock clock_;
    std::unique_ptr<ProviderVerifier> providers_;
    QString connection_;
    bool postgres_ = false;
    // PostgreSQL: the connection comes back after the database restarts. Between transactions a
    // lost one is made again before the next statement; a failure while it is lost answers
    // Unavailable rather than Storage, so that the caller asks again.
    std::unique_ptr<Postgres::Link> link_;
    bool inTransaction_ = false;
    bool lost_ = false;
    QSqlQuery unreachable_; // stands for every statement while the database cannot be reached
    void Failed(const QSqlError& error);
    // The accounts' tables, made if they are not there; the empty text on success.
    QString MakeTables();
    QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
    QList<OutgoingMessage> messages_;
    QString linkBase_;
};

} // namespace Backend
