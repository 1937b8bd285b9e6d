#pragma once

#include "backend/core/ListenerRegistry.h"
#include "backend/db/Database.h"
#include "backend/embedded/Mailbox.h"
#include "backend/embedded/Worker.h"

#include <QObject>
#include <QThreadPool>

#include <memory>

namespace Backend {

// The database of the embedded client: requests go to the worker, answers come back through the
// mailbox; transaction functions run on a pool of their own, so that other writes can land
// between a function's read and its commit (and the commit then retries).
class EmbeddedDatabase final : public Database {
public:
    // `policy` must outlive the database.
    EmbeddedDatabase(const QString& location, int maxPages, const AccessPolicy& policy);
    ~EmbeddedDatabase() override;

    QFuture<DependencyCheck> Check();
    // The backend's own write, past the rules and only where nothing is stored: the start-up seeds.
    QFuture<WriteResult> Seed(const Path& path, const QJsonValue& value);
    // The stored tree as the rules look at it, for the files' thread.
    const TreeView& Tree() const { return *tree_; }

    // The client's sign-in sets it; the app cannot.
    void SetCaller(const Identity& caller) { caller_ = caller; }
    Identity Caller() const override { return caller_; }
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
    QFuture<WriteResult> Write(DatabaseCore::Write write);
    Subscription Listen(const Query& query, bool children, QObject* context,
                        std::function<void(const ValueEvent&)> onValue, std::function<void(const ChildEvent&)> onChild);
    void Deliver(const QList<DatabaseCore::Delivery>& deliveries);

    Identity caller_;
    std::unique_ptr<QObject> receiver_; // main-thread end of the mailbox
    std::shared_ptr<Mailbox> mailbox_;
    std::shared_ptr<ListenerRegistry> listeners_;
    std::unique_ptr<Worker> worker_;
    std::unique_ptr<WorkerTreeView> tree_;
    QThreadPool transactions_;
};

} // namespace Backend
