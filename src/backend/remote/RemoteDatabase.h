#pragma once

#include "backend/core/ListenerRegistry.h"
#include "backend/db/Database.h"
#include "backend/remote/LocalCopy.h"
#include "backend/remote/Outbox.h"
#include "backend/remote/RemoteAuth.h"
#include "backend/remote/RemoteSession.h"

#include <QJsonObject>
#include <QSet>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace Backend {

class OutboxSender;

// The remote client's database: reads from the server (or the copy without it), writes through
// the outbox and the copy, transactions on the server, and listeners followed in the copy and
// kept up to date by the server's pushes.
class RemoteDatabase final : public Database {
public:
    RemoteDatabase(RemoteSession& session, Outbox& outbox, LocalCopy& copy, RemoteAuth& auth, OutboxSender& sender);
    ~RemoteDatabase() override;

    // Listeners hear nothing more and transactions under way are waited for.
    void Shut();

    // The server is there: every listener is made on it again (`again`: after the one it spoke for
    // signed out, whose listeners it drops first).
    void AttachAll(bool again);
    // No listener follows the copy any more: it is about to be emptied for another account, and
    // each is followed again, as the one now signed in, once the server has shown it its value.
    void Unfollow();
    // A push for one of the listeners.
    void Pushed(const QJsonObject& push);
    // What the copy's listeners must hear.
    void Deliver(const QList<DatabaseCore::Delivery>& deliveries);

    Identity Caller() const override { return auth_.Caller(); }
    QFuture<ReadResult> Read(const Query& query) override;
    QFuture<WriteResult> Set(const Path& path, const QJsonValue& value) override;
    QFuture<WriteResult> SetRawJson(const Path& path, const QByteArray& json) override;
    QFuture<WriteResult> Update(const Path& base, const Updates& updates) override;
    QFuture<TransactionResult> RunTransaction(const Path& path, TransactionFunction function) override;
    Subscription ListenValue(const Path& path, QObject* context,
                             std::function<void(const ValueEvent&)> callback) override;
    Subscription ListenChildren(const Query& query, QObject* context,
                                std::function<void(const ChildEvent&)> callback) override;

private:
    QFuture<WriteResult> Write(const Path& path, QJsonObject request);
    Subscription Listen(const Query& query, bool children, std::function<void(const ValueEvent&)> onValue,
                        std::function<void(const ChildEvent&)> onChild, QObject* context);
    void Attach(quint64 id);
    void Follow(quint64 id);
    void Fail(quint64 id, const Status& status);
    void AttemptTransaction(std::shared_ptr<QPromise<TransactionResult>> promise, Path path,
                            std::shared_ptr<TransactionFunction> function, QString uid, QJsonValue current,
                            int attempt);
    void SendAttempt(const QJsonObject& request, std::shared_ptr<QPromise<TransactionResult>> promise, const Path& path,
                     std::shared_ptr<TransactionFunction> function, const QString& uid, int attempt,
                     const Snapshot& seen);
    // `step` once no account call is under way, if `uid` is still the one signed in; else `fail`.
    void AsCaller(const QString& uid, std::function<void()> step, std::function<void(const Status&)> fail);

    RemoteSession& session_;
    Outbox& outbox_;
    LocalCopy& copy_;
    RemoteAuth& auth_;
    OutboxSender& sender_;
    std::shared_ptr<ListenerRegistry> listeners_ = std::make_shared<ListenerRegistry>();
    QSet<quint64> following_; // followed in the copy
    // Asked for again under a new sign-in: until the server has taken the new listen, a failure it
    // pushes is the old listener's end, not news for this one.
    QSet<quint64> reattaching_;
    QThreadPool transactions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Backend
