/*
 * Makes each account call a request to the server and keeps what its answer says about the
 * sign-in: the token through DeviceToken, the user in the outbox. Load restores both and needs an
 * open outbox. After that, the greeting's reply, account calls and sign-outs all change the
 * account through SetUser, which stores it and tells the hooks and the app. Work that depends on
 * who is signed in waits in AfterAccountCalls until the count of calls under way is back at zero.
 */
#include "backend/remote/RemoteAuth.h"

#include "backend/auth/DeviceToken.h"
#include "backend/embedded/Mailbox.h"
#include "backend/protocol/Wire.h"

#include <QJsonDocument>
#include <QScopeGuard>

namespace Backend {

namespace {
constexpr char kUserKey[] = "user";
const QString kOp = QStringLiteral("op");
} // namespace

RemoteAuth::RemoteAuth(RemoteSession& session, Outbox& outbox) : session_(session), outbox_(outbox) {}

// The kept user counts only together with a token; without one the device starts as nobody. user_
// is set directly, so no hook or signal fires here, and RemoteClient hands the copy to this
// account itself.
void RemoteAuth::Load(const QString& dataDir)
{
    tokenFile_ = DeviceToken(dataDir);
    token_ = tokenFile_.Read();
    const QJsonObject kept = QJsonDocument::fromJson(outbox_.Kept(QString::fromLatin1(kUserKey))).object();
    if (!token_.isEmpty() && !kept.isEmpty())
        user_ = Wire::DecodeUser(kept);
}

// With no call under way, `work` runs inside this call, before it returns, so the caller's state
// must be ready for that. Otherwise it is queued behind earlier work.
void RemoteAuth::AfterAccountCalls(std::function<void()> work)
{
    if (callsUnderWay_ == 0)
        work();
    else
        afterCalls_.push_back(std::move(work));
}

QJsonObject RemoteAuth::Hello() const
{
    if (token_.isEmpty())
        return {};
    return {{QStringLiteral("token"), token_}};
}

// A token that brings back no user is no longer good, so both are dropped, as they are on
// signedOut even if a user came too. With no token and no user in the reply, a guest stays a guest
// and nothing changes.
void RemoteAuth::Welcomed(const QJsonObject& reply)
{
    const QJsonValue user = reply.value(QLatin1String("user"));
    if (reply.value(QLatin1String("signedOut")).toBool() || (!token_.isEmpty() && !user.isObject())) {
        KeepToken({});
        SetUser({});
    } else if (user.isObject()) {
        SetUser(Wire::DecodeUser(user));
    }
}

void RemoteAuth::SignedOutElsewhere()
{
    KeepToken({});
    SetUser({});
}

// The token in memory changes first, so the sign-in holds for this run even if the file cannot be
// written.
void RemoteAuth::KeepToken(const QString& token)
{
    token_ = token;
    if (!tokenFile_.Keep(token) && !token.isEmpty())
        qWarning() << "Remote: cannot keep the sign-in on this device";
}

// userChanged goes out each time, the hooks only when the uid differs. A new display name under
// the same uid is stored and signalled, but leaves the copy and the listeners alone.
void RemoteAuth::SetUser(const AuthUser& user)
{
    // Compared before user_ is overwritten, as the old uid is gone after the next line.
    const bool other = user.uid != user_.uid;
    user_ = user;
    // Nobody is stored as an empty object, which Load reads as no account.
    outbox_.Keep(QString::fromLatin1(kUserKey),
                 user.IsNone() ? QByteArray("{}") : QJsonDocument(Wire::Encode(user)).toJson(QJsonDocument::Compact));
    // The uid passed is the new one. RemoteClient empties the copy for it here, before anything
    // connected to userChanged can read the former account's data.
    if (other && hooks_.leaving)
        hooks_.leaving(user_.uid);
    emit userChanged();
    if (other && hooks_.arrived)
        hooks_.arrived();
}

// The request goes out first and its answer is not waited for. With no connection, just this
// device's side of the sign-out happens.
void RemoteAuth::SignOut()
{
    if (session_.IsReady())
        session_.Request({{kOp, QStringLiteral("auth")}, {QStringLiteral("call"), QStringLiteral("SignOut")}}, {});
    KeepToken({});
    SetUser({});
}

template <typename T>
QFuture<T> RemoteAuth::Call(const QString& name, QJsonObject arguments, std::function<T(const QJsonObject&)> decode)
{
    auto promise = NewPromise<T>();
    // Account calls are not kept in the outbox: without a usable, ready session they fail rather
    // than wait. The failure goes through the session's Post, and the count is left alone, so
    // nothing is held up by it.
    if (!session_.IsUsable() || !session_.IsReady()) {
        session_.Post([promise] { Fulfil(promise, BackendFailure<T>(RemoteSession::Offline())); });
        return promise->future();
    }
    arguments.insert(kOp, QStringLiteral("auth"));
    arguments.insert(QStringLiteral("call"), name);
    ++callsUnderWay_;
    session_.Request(arguments, [this, promise, decode](const Status& status, const QJsonObject& reply) {
        // Whatever waited for the call goes on once its identity is known here too.
        const auto done = qScopeGuard([this] {
            // Runs on leaving the handler, after failure as after success. With two calls under
            // way, the first answer brings the count to 1 and the work stays queued. The list is
            // swapped out before it is walked, so work that starts another call can queue more
            // without touching the list being read.
            if (--callsUnderWay_ == 0)
                for (auto& work : std::exchange(afterCalls_, {}))
                    work();
        });
        if (!status.IsOk()) {
            Fulfil(promise, BackendFailure<T>(status));
            return;
        }
        const QString token = reply.value(QLatin1String("token")).toString();
        // The token comes before SetUser, whose hooks may lead to requests that need it. An answer
        // without one leaves the present token in place.
        if (!token.isEmpty())
            KeepToken(token);
        const QJsonObject result = reply.value(QLatin1String("result")).toObject();
        // Checked whatever T is: a successful result that names a user changes the account, and
        // others leave it as it was.
        if (result.contains(QLatin1String("user"))) {
            const AuthResult outcome = Wire::DecodeAuthResult(result);
            if (outcome.IsOk() && !outcome.user.IsNone())
                SetUser(outcome.user);
        }
        // Fulfilled last, so whoever waits on the future finds CurrentUser() and Token() up to
        // date.
        Fulfil(promise, decode(result));
    });
    return promise->future();
}

// The short form for calls answered with an AuthResult; those with another result type name it and
// their decoder themselves.
QFuture<AuthResult> RemoteAuth::Call(const QString& name, QJsonObject arguments)
{
    return Call<AuthResult>(name, std::move(arguments), &Wire::DecodeAuthResult);
}

QFuture<AuthResult> RemoteAuth::CreateUser(const QString& email, const QString& password)
{
    return Call(QStringLiteral("CreateUser"),
                {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}});
}
QFuture<AuthResult> RemoteAuth::SignIn(const Credential& credential)
{
    return Call(QStringLiteral("SignIn"), {{QStringLiteral("credential"), Wire::Encode(credential)}});
}
QFuture<AuthResult> RemoteAuth::Link(const Credential& credential)
{
    return Call(QStringLiteral("Link"), {{QStringLiteral("credential"), Wire::Encode(credential)}});
}
QFuture<AuthResult> RemoteAuth::Reauthenticate(const Credential& credential)
{
    return Call(QStringLiteral("Reauthenticate"), {{QStringLiteral("credential"), Wire::Encode(credential)}});
}
// Needs no handling of its own: the user in the answer is stored by Call like that of a sign-in.
QFuture<AuthResult> RemoteAuth::Reload()
{
    return Call(QStringLiteral("Reload"), {});
}
QFuture<AuthResult> RemoteAuth::UpdatePassword(const QString& newPassword)
{
    return Call(QStringLiteral("UpdatePassword"), {{QStringLiteral("newPassword"), newPassword}});
}
QFuture<AuthResult> RemoteAuth::UpdateEmail(const QString& newEmail)
{
    return Call(QStringLiteral("UpdateEmail"), {{QStringLiteral("newEmail"), newEmail}});
}
QFuture<AuthResult> RemoteAuth::UpdatePhoneNumber(const Credential& phone)
{
    return Call(QStringLiteral("UpdatePhoneNumber"), {{QStringLiteral("phone"), Wire::Encode(phone)}});
}
// Both members are sent each time, an empty one as an empty string and not left out.
QFuture<AuthResult> RemoteAuth::UpdateProfile(const QString& displayName, const QString& photoUrl)
{
    return Call(QStringLiteral("UpdateProfile"),
                {{QStringLiteral("displayName"), displayName}, {QStringLiteral("photoUrl"), photoUrl}});
}
QFuture<AuthResult> RemoteAuth::ConfirmPhoneNumber(const Credential& phone)
{
    return Call(QStringLiteral("ConfirmPhoneNumber"), {{QStringLiteral("phone"), Wire::Encode(phone)}});
}
QFuture<CodeRequest> RemoteAuth::SendPhoneCode(const QString& phoneNumber)
{
    return Call<CodeRequest>(QStringLiteral("SendPhoneCode"), {{QStringLiteral("phoneNumber"), phoneNumber}},
                             &Wire::DecodeCodeRequest);
}
QFuture<AuthResult> RemoteAuth::SendPasswordReset(const QString& email)
{
    return Call(QStringLiteral("SendPasswordReset"), {{QStringLiteral("email"), email}});
}
QFuture<AuthResult> RemoteAuth::SendEmailVerification()
{
    return Call(QStringLiteral("SendEmailVerification"), {});
}
QFuture<AuthResult> RemoteAuth::ConfirmPasswordReset(const QString& linkCode, const QString& newPassword)
{
    return Call(QStringLiteral("ConfirmPasswordReset"),
                {{QStringLiteral("linkCode"), linkCode}, {QStringLiteral("newPassword"), newPassword}});
}
QFuture<AuthResult> RemoteAuth::ApplyEmailVerification(const QString& linkCode)
{
    return Call(QStringLiteral("ApplyEmailVerification"), {{QStringLiteral("linkCode"), linkCode}});
}
QFuture<EmailCheck> RemoteAuth::IsEmailRegistered(const QString& email)
{
    return Call<EmailCheck>(QStringLiteral("IsEmailRegistered"), {{QStringLiteral("email"), email}},
                            &Wire::DecodeEmailCheck);
}

} // namespace Backend
