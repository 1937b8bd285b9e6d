#pragma once

#include "backend/auth/Auth.h"
#include "backend/auth/DeviceToken.h"
#include "backend/core/Identity.h"
#include "backend/remote/Outbox.h"
#include "backend/remote/RemoteSession.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <vector>

namespace Backend {

// The remote client's account side: who is signed in, the device's sign-in token (0600), and the
// account calls, each a request to the server. The account last signed in is kept, so that the
// client can start from its copy without the server.
class RemoteAuth final : public Auth {
public:
    struct Hooks {
        // Another account (or the guest) is signed in: before and after the app hears of it.
        std::function<void(const QString& uid)> leaving;
        std::function<void()> arrived;
    };

    RemoteAuth(RemoteSession& session, Outbox& outbox);
    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // The token and the account this device last had, from `dataDir`.
    void Load(const QString& dataDir);
    bool HasAccount() const { return !user_.IsNone(); }
    Identity Caller() const { return Identity::User(user_.uid); }
    const QString& Uid() const { return user_.uid; }
    const QString& Token() const { return token_; }

    // Runs `work` once no account call is under way: the server answers a request sent meanwhile
    // as whoever that call leaves signed in, which the device does not know yet. At once when
    // none is.
    void AfterAccountCalls(std::function<void()> work);

    // The greeting's part and what the server answered to it.
    QJsonObject Hello() const;
    void Welcomed(const QJsonObject& reply);
    // The server ended the sign-in.
    void SignedOutElsewhere();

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
    template <typename T>
    QFuture<T> Call(const QString& name, QJsonObject arguments, std::function<T(const QJsonObject&)> decode);
    QFuture<AuthResult> Call(const QString& name, QJsonObject arguments);
    void SetUser(const AuthUser& user);
    void KeepToken(const QString& token);

    RemoteSession& session_;
    Outbox& outbox_;
    Hooks hooks_;
    AuthUser user_;
    QString token_;
    DeviceToken tokenFile_;
    int callsUnderWay_ = 0;
    std::vector<std::function<void()>> afterCalls_;
};

} // namespace Backend
