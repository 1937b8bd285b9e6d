#pragma once

#include "backend/core/AccessPolicy.h"
#include "backend/core/CommitViews.h"
#include "backend/core/Identity.h"
#include "backend/core/JsonTree.h"
#include "backend/core/TreeStore.h"
#include "backend/db/Database.h"

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QSet>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace Backend {

// The database's logic on its own thread, whatever carries the requests to it: it checks and
// normalises requests, asks the access rules, writes through the store in batches, and works out
// what every listener must hear after each commit. The embedded client calls it from its worker
// thread; a server calls it for its connections.
class DatabaseCore {
public:
    DatabaseCore(TreeStore& store, const AccessPolicy& policy);

    ReadResult Read(const Identity& caller, const Query& query);

    // One write request: a set, a multi-path update or a transaction's compare-and-set.
    struct Write {
        Identity caller;
        Path base;
        Updates updates;                    // relative paths; for a set, one entry with an empty path
        std::optional<QByteArray> raw;      // a set from JSON text, parsed here
        std::optional<QJsonValue> expected; // compare-and-set: the value the transaction started from
        bool asBackend = false;             // the backend's own write (the start-up seeds): no rules
        // The client's id for it: a signed-in caller's write with an id is applied at most once,
        // and a repeat answers the outcome of the first. Kept in the write's own commit.
        QString writeId = {};
    };
    struct WriteOutcome {
        Status status;
        bool conflict = false; // compare-and-set found another value (in `current`)
        QJsonValue current;    // compare-and-set: the node's value now (after the write when it committed)
    };
    // Applies the writes together in one commit when it can; a write that fails on its own is
    // refused alone, and when the commit fails each write is tried in its own commit. A write
    // whose id was applied before (or earlier in the list) is answered, not applied. The
    // listeners hear each write, or only where the writes of one commit left them all (`AsOne`:
    // for writes that make one change together).
    enum class Heard { EachWrite, AsOne };
    QList<WriteOutcome> Apply(QList<Write> writes, Heard heard = Heard::EachWrite);

    // Listeners. Each delivery is for one listener; `events` of a child listener come in the
    // order to raise them.
    struct Delivery {
        quint64 listener = 0;
        std::variant<ValueEvent, QList<ChildEvent>> events;
    };
    Delivery Listen(quint64 id, const Identity& caller, const Query& query, bool children);
    void Unlisten(quint64 id);
    // What the listeners must hear about the commits since the last call.
    QList<Delivery> TakeDeliveries();

    // A commit of another writer of the same store changed these paths (none: anything may have
    // changed). The listeners it touches hear it as they hear this core's commits, from what is
    // stored now.
    void CommittedElsewhere(const QList<Path>& changed);

    // Listeners that could not be brought up to date because the store could not be read (it was
    // unreachable): RetryUnread reads them again, and they hear what changed meanwhile.
    bool HasUnread() const { return !unread_.isEmpty(); }
    void RetryUnread();

    // The stored tree as the rules look at it, for the rules of the files that belong to a record.
    const TreeView& Tree() const { return *tree_; }

private:
    struct Change {
        Path path;
        QJsonValue value;
    };
    struct Listener {
        Identity caller;
        Query query;
        bool children = false;
        QJsonValue value;             // value listeners: the node's value
        QJsonValue shown;             // value listeners: what the caller was last shown of it
        QList<Json::Child> childList; // child listeners: the range as last shown
    };
    struct Prepared {
        QList<Change> changes;
        Status status;
    };
    Prepared Prepare(const Write& write) const;
    // Judges one write against the commit so far and, when it is allowed, lays its changes over
    // `commit`; false when the store could not be read.
    bool Judge(const Write& write, const Prepared& prepared, const StoredView& stored, ChangedView& commit,
               WriteOutcome& outcome, Status& status) const;
    // The outcomes kept for the ids of the writes at hand, or why they could not be read.
    struct Kept {
        QHash<TreeStore::WriteKey, QByteArray> outcomes;
        Status status;
    };
    // Whether the write's id has an outcome kept (then in `outcome`), or the store could not say
    // (its failure in `outcome`).
    bool Recorded(const Write& write, const Kept& kept, WriteOutcome& outcome) const;
    void Follow(const QList<Change>& changes);
    void Show(quint64 id, Listener& l);
    void FollowValue(quint64 id, Listener& l);
    void FollowChildren(quint64 id, Listener& l);
    QList<ChildEvent> Diff(const Listener& l, const QList<Json::Child>& now) const;

    // The listeners whose node is at, above or below one of `changed`, in the order they came.
    QList<quint64> ListenersTouching(const QList<Path>& changed) const;

    TreeStore& store_;
    const AccessPolicy& policy_;
    std::unique_ptr<TreeView> tree_;
    QHash<quint64, Listener> listeners_;
    // The same listeners by the text of their node's path: a commit looks up the few it touches
    // instead of testing every listener of every device.
    std::map<QString, QList<quint64>> listenersAt_;
    QList<Delivery> pending_;
    QSet<quint64> unread_;
};

} // namespace Backend
