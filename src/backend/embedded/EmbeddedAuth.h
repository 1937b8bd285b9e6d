#pragma once

#include "backend/auth/Auth.h"
#include "backend/auth/AuthCore.h"
#include "backend/client/Client.h"
#include "backend/embedded/Mailbox.h"
#include "backend/embedded/TaskThread.h"

#include <functional>
#include <memory>

namespace Backend {

// The accounts of the embedded client: an AuthCore on a thread of its own (its file, its
// connection, and Argon2's slowness away from the main thread and from the tree's writer). The
// device's sign-in token lives only on that thread and in "signin.token" of the data folder,
// which only its owner may read. No SMS or mail leaves the machine: each goes to the outbox table
// and to `messageSent`.
class EmbeddedAuth final : public Auth {
public:
    // The accounts are kept in `database` (postgresql://) when it is given, else in the data
    // folder. `follow` is told, on the main thread, who the client's requests are made as from now on.
    EmbeddedAuth(const QString& dataDir, const QString& database, WallClock clock,
                 std::unique_ptr<ProviderVerifier> providers, std::function<void(const Identity&)> follow);
    ~EmbeddedAuth() override;

    // Opens the accounts' file and takes up the sign-in kept from an earlier run.
    QFuture<DependencyCheck> Start();

    AuthUser CurrentUser() const override { return user_; }
    QFuture<AuthResult> CreateUser(const QString& email, const QString& password) override;
    QFuture<AuthResult> SignIn(const Credential& credential) override;
    QFuture<AuthResult> Link(const Credential& credential) override;
    QFuture<AuthResult> Reauthenticate(const Credential& credential) override;
    void SignOut() override;
    QFuture<AuthResult> Reload() override;
    QFuture<AuthResult> UpdatePassword(const QString& newPassword) override;
    QFuture<AuthResult> UpdateEmail(const QString& newEmail) override;
    QFuture<AuthResult> UpdatePhoneNumber(const Credential& phone) override;
    QFuture<AuthResult> UpdateProfile(const QString& displayName, const QString& photoUrl) override;
    QFuture<AuthResult> ConfirmPhoneNumber(const Credential& phone) override;
    QFuture<CodeRequest> SendPhoneCode(const QString& phoneNumber) override;
    QFuture<AuthResult> SendPasswordReset(const QString& email) override;
    QFuture<AuthResult> SendEmailVerification() override;
    QFuture<AuthResult> ConfirmPasswordReset(const QString& linkCode, const QString& newPassword) override;
    QFuture<AuthResult> ApplyEmailVerification(const QString& linkCode) override;
    QFuture<EmailCheck> IsEmailRegistered(const QString& email) override;

private:
    struct State; // what lives on the accounts' thread
    // Runs `work` on the accounts' thread; its answer comes back on the main thread.
    template <typename T>
    QFuture<T> Run(std::function<T(State&)> work);
    // An operation that may change this device's sign-in.
    QFuture<AuthResult> RunSigned(std::function<AuthCore::Outcome(AuthCore&, const QString& token)> work);
    void Apply(const AuthCore::Outcome& outcome);
    void Deliver(const QList<OutgoingMessage>& messages);

    std::function<void(const Identity&)> follow_;
    AuthUser user_;
    std::shared_ptr<State> state_;
    std::unique_ptr<QObject> receiver_;
    std::shared_ptr<Mailbox> mailbox_;
    TaskThread thread_;
};

} // namespace Backend
