#include "backend/remote/RemoteClient.h"

#include "backend/core/AccessRules.h"
#include "backend/embedded/Mailbox.h"
#include "backend/remote/CopyRules.h"
#include "backend/remote/LocalCopy.h"
#include "backend/remote/Outbox.h"
#include "backend/remote/OutboxSender.h"
#include "backend/remote/RemoteAuth.h"
#include "backend/remote/RemoteDatabase.h"
#include "backend/remote/RemoteFiles.h"
#include "backend/remote/RemoteSession.h"
#include "backend/remote/WebSocketConnection.h"

#include <QDir>

namespace Backend {

namespace {

// The parts of the remote client, each with one job, and its start-up: it answers once the
// server has taken the greeting, or, for a signed-in account with a copy, once the server has
// kept it waiting too long.
class RemoteClient final : public Client {
public:
    explicit RemoteClient(const RemoteOptions& options);
    ~RemoteClient() override;

    QFuture<DependencyCheck> CheckDependencies() override;
    Database& Db() override { return db_; }
    FileStorage& Files() override { return files_; }
    Auth& Accounts() override { return auth_; }

private:
    void Started();
    void Ready();
    void Lost(const QString& reason);

    RemoteOptions options_;
    RemoteSession session_;
    Outbox outbox_;
    std::unique_ptr<AccessPolicy> rules_;
    RemoteAuth auth_{session_, outbox_};
    LocalCopy copy_;
    OutboxSender sender_{session_, outbox_, auth_, copy_, line_};
    RemoteDatabase db_{session_, outbox_, copy_, auth_, sender_};
    RemoteFiles files_{session_, outbox_, *rules_, auth_, sender_};

    QFuture<DependencyCheck> check_;
    std::shared_ptr<QPromise<DependencyCheck>> checking_;
};

RemoteClient::RemoteClient(const RemoteOptions& options)
    : options_(options),
      session_(options.firstRetryMs, options.maxRetryMs, options.schedule),
      rules_(options.openAccess ? std::unique_ptr<AccessPolicy>(std::make_unique<AllowEverything>())
                                : std::make_unique<CopyRules>(std::make_unique<AccessRules>(SystemClock()))),
      copy_(outbox_, *rules_, [this](const QList<DatabaseCore::Delivery>& d) { db_.Deliver(d); })
{
    session_.SetHooks({
        [this] { return auth_.Hello(); },
        [this](const QJsonObject& reply) { auth_.Welcomed(reply); },
        [this] { Ready(); },
        [this](const QJsonObject& push) {
            if (push.value(QLatin1String("push")).toString() == QLatin1String("signedOut"))
                auth_.SignedOutElsewhere();
            else
                db_.Pushed(push);
        },
        [this](const QString& reason, bool) { Lost(reason); },
    });
    auth_.SetHooks({
        [this](const QString& uid) {
            // Emptied without a word to the listeners: they hear what the new account may see
            // once the server has shown it, not a moment of nothing.
            db_.Unfollow();
            copy_.TakeFor(uid);
        },
        [this] {
            if (!session_.IsReady())
                return;
            // The server's listeners spoke as the one before: each is made again under the new one.
            db_.AttachAll(true);
            sender_.Flush();
        },
    });
}

RemoteClient::~RemoteClient()
{
    // Whatever is still waiting for the server stays in the outbox; requests under way fail.
    db_.Shut();
    session_.Shut();
}

QFuture<DependencyCheck> RemoteClient::CheckDependencies()
{
    if (check_.isValid())
        return check_;
    checking_ = NewPromise<DependencyCheck>();
    check_ = checking_->future();
    const QDir dir(options_.dataDir);
    QString message;
    if (!outbox_.Open(dir.absoluteFilePath(QStringLiteral("remote.db")), &message) ||
        !copy_.Open(dir.absoluteFilePath(QStringLiteral("copy.db")), &message)) {
        session_.Post([this, message] {
            Fulfil(checking_, DependencyCheck{DependencyStatus::DatabaseUnavailable, message});
        });
        return check_;
    }
    auth_.Load(options_.dataDir);
    copy_.TakeFor(auth_.Uid());

    line_.SetOnline(false);
    if (auth_.HasAccount()) {
        // The account's copy is there: start from it if the server keeps us waiting.
        session_.After(options_.startWaitMs, [this] {
            if (checking_)
                Started();
        });
    }
    session_.Start(options_.connection ? options_.connection()
                                       : std::make_unique<WebSocketConnection>(options_.server));
    return check_;
}

void RemoteClient::Started()
{
    session_.SetUsable();
    Fulfil(std::exchange(checking_, {}), DependencyCheck{});
}

void RemoteClient::Ready()
{
    line_.SetOnline(true);
    if (checking_)
        Started();
    // The waiting writes go first, so that what the listeners read back holds them.
    sender_.Flush();
    db_.AttachAll(false);
}

void RemoteClient::Lost(const QString& reason)
{
    line_.SetOnline(false);
    sender_.Lost();
    if (checking_ && !auth_.HasAccount()) {
        // Nothing to start from: the app learns that the server is not there.
        Fulfil(std::exchange(checking_, {}),
               DependencyCheck{DependencyStatus::ServerUnreachable,
                               reason.isEmpty() ? RemoteSession::Offline().message : reason});
        return;
    }
    if (!checking_ && !session_.IsUsable())
        return;
    session_.Reconnect();
}

} // namespace

std::unique_ptr<Client> MakeRemoteClient(const RemoteOptions& options)
{
    return std::make_unique<RemoteClient>(options);
}

} // namespace Backend
