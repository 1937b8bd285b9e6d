#pragma once

#include "backend/core/Identity.h"
#include "backend/db/Path.h"
#include "backend/db/Query.h"
#include "backend/db/Snapshot.h"
#include "backend/db/Status.h"

#include <QFuture>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPair>

#include <functional>
#include <memory>

namespace Backend {

// ---- Results and events -------------------------------------------------------------------------

struct ReadResult {
    Status status;
    Snapshot snapshot; // absent on failure
};

struct TransactionResult {
    Status status; // Aborted when the function declined; TooManyRetries after kMaxAttempts
    bool committed = false;
    Snapshot snapshot; // the node's value after the commit (or as last seen, when not committed)
    int attempts = 0;  // how many times the function ran
};

// What a transaction function decides about the value it was given.
struct TransactionStep {
    bool commit = false;
    QJsonValue value; // the new value when committing; null removes the node

    static TransactionStep Commit(QJsonValue value) { return {true, std::move(value)}; }
    static TransactionStep Abort() { return {false, {}}; }
};
// Runs on a thread of the backend, never the main thread, possibly several times (once per
// attempt): it must touch only the value handed to it and what it captured by value. An exception
// thrown from it fails the transaction with Error::InvalidData.
using TransactionFunction = std::function<TransactionStep(const QJsonValue& current)>;

// One multi-path update: each path (relative to the update's base, a leading '/' allowed) gets
// its value, null removing it. All paths change together or none does. No path may lie within
// another of the same update.
using Updates = QList<QPair<QString, QJsonValue>>;

struct ValueEvent {
    Status status;     // a failure ends the listener: no event follows it
    Snapshot snapshot; // the node's whole value (absent when it does not exist)
};

enum class ChildEventType { Added, Changed, Moved, Removed };

struct ChildEvent {
    Status status; // a failure ends the listener: no event follows it
    ChildEventType type = ChildEventType::Added;
    Snapshot snapshot;   // the child (for Removed: its last value)
    QString previousKey; // the child before it in the query's order now; empty when first or removed
};

// A listener's registration. Copyable; losing every copy does not end the listener (as with
// QMetaObject::Connection): it ends with Stop(), when its context object is destroyed, after a
// failure event, or when the database goes.
class Subscription {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void Stop(quint64 id) = 0;
        virtual bool IsActive(quint64 id) const = 0;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Owner> owner, quint64 id) : owner_(std::move(owner)), id_(id) {}

    void Stop() const;
    bool IsActive() const;
    quint64 Id() const { return id_; }

private:
    std::weak_ptr<Owner> owner_;
    quint64 id_ = 0;
};

// ---- The database -------------------------------------------------------------------------------

// The realtime JSON tree database, as the app sees it. The embedded form keeps the tree in a
// SQLite file of the data folder; the remote form talks to a server. Both pass the
// contract suite in tests/backend.
//
// Threading: call it on the main thread only. Nothing answers inside the call: every future
// finishes, and every listener callback runs, later on the main thread, in the order the work was
// done. A listener that hears of a write hears of it before that write's future finishes.
//
// Durability: a write's future finishes with success only once the write is on disk. A failed
// write changes nothing, and no listener hears of it.
//
// Identity: each request carries the caller at the time of the request: the client's signed-in
// user, or nobody. The app cannot choose it.
class Database {
public:
    virtual ~Database() = default;

    virtual Identity Caller() const = 0;

    // One-shot read of a node's whole value, or of a query's children (Snapshot::Children() in
    // the query's order).
    virtual QFuture<ReadResult> Read(const Query& query) = 0;
    QFuture<ReadResult> Read(const Path& path) { return Read(Query(path)); }

    // Replaces the node's value (raw write). Null removes it.
    virtual QFuture<WriteResult> Set(const Path& path, const QJsonValue& value) = 0;
    // The same from JSON text; text that does not parse fails with Error::InvalidData.
    virtual QFuture<WriteResult> SetRawJson(const Path& path, const QByteArray& json) = 0;
    QFuture<WriteResult> Remove(const Path& path) { return Set(path, QJsonValue::Null); }
    // Atomic multi-path update below `base`.
    virtual QFuture<WriteResult> Update(const Path& base, const Updates& updates) = 0;

    // Runs `function` on the node's current value and stores what it returns, unless the value
    // changed meanwhile: then it runs again on the newer value, at most kMaxAttempts times.
    static constexpr int kMaxAttempts = 25;
    virtual QFuture<TransactionResult> RunTransaction(const Path& path, TransactionFunction function) = 0;

    // Value listener: the node's current value first, then its value after every change of it.
    // Ends with `context` (required); the callback runs on the main thread.
    virtual Subscription ListenValue(const Path& path, QObject* context,
                                     std::function<void(const ValueEvent&)> callback) = 0;
    // Child listener on a query: first an Added for each child in range, in order; then Added,
    // Changed, Moved and Removed as the range changes, including Removed for a child pushed out of
    // a limited range and Added for one that comes into it. Within one change the events come as
    // Removed, Added, Moved, Changed.
    virtual Subscription ListenChildren(const Query& query, QObject* context,
                                        std::function<void(const ChildEvent&)> callback) = 0;
};

} // namespace Backend
