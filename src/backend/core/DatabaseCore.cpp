/*
 * Carries out reads, batches of writes and listeners over one tree store, with an access policy
 * deciding what a caller may do and see. A write goes through Prepare, which needs no store, then
 * through Judge inside a transaction, and only after a successful commit does Follow bring the
 * listeners up to date. What they have to hear gathers in pending_ until TakeDeliveries hands it
 * out. Value listeners are normally kept current in memory from the changes, while child listeners
 * are selected again from the store and compared with what they last held. Listeners whose store
 * read failed wait in unread_ for RetryUnread.
 */
#include "backend/core/DatabaseCore.h"

#include "backend/core/PathIndex.h"

#include <algorithm>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace Backend {

namespace {

// Built from a list and not from an object, so that the children keep the order the store gave
// them; a QJsonObject would sort them by key.
Snapshot ChildrenSnapshot(const Path& path, const QList<Json::Child>& children)
{
    QList<Snapshot> list;
    list.reserve(children.size());
    for (const Json::Child& c : children)
        list.append(Snapshot(c.first, c.second));
    return Snapshot(path.Key(), std::move(list));
}

// Outcomes are kept under the caller's uid and the write's id together, so a write lacking either
// has nothing to be found by and is applied each time it comes.
bool Idempotent(const DatabaseCore::Write& write)
{
    return !write.writeId.isEmpty() && !write.caller.IsNone();
}

// The status is left out because only applied writes are recorded, and Recorded answers them as
// Ok. The text is never empty, which lets Recorded take an empty one to mean that nothing is kept.
QByteArray OutcomeText(const DatabaseCore::WriteOutcome& outcome)
{
    const QJsonObject object{{QStringLiteral("conflict"), outcome.conflict},
                             {QStringLiteral("current"), outcome.current}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

namespace {
// The rules' look at the store; inside a write's transaction it sees the writes before it.
class StoreView final : public TreeView {
public:
    explicit StoreView(TreeStore& store) : store_(store) {}
    QJsonValue Value(const Path& path) const override
    {
        QJsonValue value;
        Status status;
        // A failed read looks like an empty node here, as its status goes no further; commits are
        // judged through StoredView, which keeps it.
        return store_.Read(path, value, status) ? value : QJsonValue();
    }
    std::optional<Path> Record(const Path& table, const QString& key) const override
    {
        std::optional<Path> found;
        Status status;
        return store_.FindRecord(table, key, found, status) ? found : std::nullopt;
    }

private:
    TreeStore& store_;
};
} // namespace

// The store and the policy are held by reference, so both have to outlive the core.
DatabaseCore::DatabaseCore(TreeStore& store, const AccessPolicy& policy)
    : store_(store),
      policy_(policy),
      tree_(std::make_unique<StoreView>(store))
{
}

// The policy is asked before the caller's data is read, and what is read passes through its
// projection before it becomes a snapshot.
ReadResult DatabaseCore::Read(const Identity& caller, const Query& query)
{
    ReadResult result;
    if (!query.IsValid()) {
        // A query can be invalid through its path or through its other terms; a valid path means
        // the fault is in the terms.
        result.status =
            Status::Fail(query.GetPath().IsValid() ? Error::InvalidQuery : Error::InvalidPath, query.Error());
        return result;
    }
    result.status = policy_.CanRead(caller, query, StoreView(store_));
    if (!result.status.IsOk())
        return result;
    if (query.IsPlain()) {
        QJsonValue value;
        if (store_.Read(query.GetPath(), value, result.status))
            result.snapshot = Snapshot(query.GetPath().Key(), policy_.Project(caller, query.GetPath(), value));
        return result;
    }
    QList<Json::Child> children;
    if (store_.Select(query, children, result.status)) {
        policy_.ProjectChildren(caller, query, children);
        result.snapshot = ChildrenSnapshot(query.GetPath(), children);
    }
    return result;
}

// Turns a write into absolute paths with normalised values, so that a malformed one is refused
// before a transaction is opened. The first fault ends it and may leave some changes already
// listed, so the changes count only when the status is Ok.
DatabaseCore::Prepared DatabaseCore::Prepare(const Write& write) const
{
    Prepared p;
    if (!write.base.IsValid()) {
        p.status = Status::Fail(Error::InvalidPath, write.base.Error());
        return p;
    }
    Updates updates = write.updates;
    // Raw text takes the place of the updates given: one entry with an empty path, which lands on
    // the base itself.
    if (write.raw) {
        QString error;
        auto parsed = Json::FromText(*write.raw, &error);
        if (!parsed) {
            p.status = Status::Fail(Error::InvalidData, error);
            return p;
        }
        updates = {{QString(), *parsed}};
    }
    if (updates.isEmpty()) {
        p.status = Status::Fail(Error::InvalidData, QStringLiteral("an update with no paths"));
        return p;
    }
    for (const auto& [relative, value] : updates) {
        const Path path = write.base.Child(Path(relative));
        if (!path.IsValid()) {
            p.status = Status::Fail(Error::InvalidPath, path.Error());
            return p;
        }
        Change change{path, {}};
        if (QString error = Json::Normalise(value, change.value); !error.isEmpty()) {
            p.status = Status::Fail(Error::InvalidData, error + QStringLiteral(" at ") + path.ToString());
            return p;
        }
        // Null passes here, as it stands for a root with nothing in it.
        if (path.IsRoot() && !change.value.isNull() && !change.value.isObject()) {
            p.status = Status::Fail(Error::InvalidData, QStringLiteral("the root holds only an object"));
            return p;
        }
        p.changes.append(change);
    }
    // Sorted by their keys, a path that lies within another follows it or one that lies within it
    // too, so neighbours are all that need comparing (a large update stays cheap).
    QList<const Path*> sorted;
    // The list holds pointers so that the changes themselves keep the order given; p.changes must
    // not grow while they are in use.
    sorted.reserve(p.changes.size());
    for (const Change& change : p.changes)
        sorted.append(&change.path);
    // Keys are compared one by one because text joined with slashes would sort a, a-b, a/c and put
    // a stranger between a and a/c. By keys the order is a, a/c, a-b, and the overlapping pair are
    // neighbours.
    std::sort(sorted.begin(), sorted.end(), [](const Path* a, const Path* b) {
        return std::lexicographical_compare(a->Keys().begin(), a->Keys().end(), b->Keys().begin(), b->Keys().end());
    });
    // Equal paths also end up side by side, so the same path given twice is refused too.
    for (qsizetype i = 1; i < sorted.size(); ++i)
        if (sorted[i]->IsWithin(*sorted[i - 1])) {
            p.status = Status::Fail(Error::InvalidData, QStringLiteral("update paths overlap: %1 and %2")
                                                            .arg(sorted[i - 1]->ToString(), sorted[i]->ToString()));
            return p;
        }
    return p;
}

// A refusal or a conflict is an answer: it returns true with the reason in `outcome` and leaves
// `commit` as it was, so the writes after it are judged as if it had not been sent.
bool DatabaseCore::Judge(const Write& write, const Prepared& prepared, const StoredView& stored, ChangedView& commit,
                         WriteOutcome& outcome, Status& status) const
{
    // The views report no errors of their own and a failed read looks like null, so this is
    // checked before anything concluded from their values is used.
    auto storeFailed = [&] {
        status = stored.Failure();
        return !status.IsOk();
    };
    // The comparison is with the commit so far, not with the store alone. If two writes both
    // expect 1 and the first sets 2, the second finds 2 and is a conflict, though both are in the
    // same batch.
    if (write.expected) {
        const QJsonValue current = commit.Value(write.base);
        if (storeFailed())
            return false;
        if (current != *write.expected) {
            outcome.conflict = true;
            outcome.current = current;
            return true;
        }
    }
    // The rules look at the tree as this commit has it so far (a follow accepted earlier in the
    // same commit lets the posts that follow it into the new follower's feed), and at each path
    // by what the whole update makes of it.
    if (!write.asBackend) {
        // The update is laid over a view of its own, which is dropped at the end, so a path
        // refused halfway leaves no trace in `commit`. Every path is judged against the same
        // `after`, whatever its place in the update.
        ChangedView after(commit);
        for (const Change& change : prepared.changes)
            after.Add(change.path, change.value);
        for (const Change& change : prepared.changes) {
            outcome.status = policy_.CanWrite(write.caller, change.path, change.value, commit, after);
            if (!outcome.status.IsOk())
                break;
        }
        // Asked before the refusal is looked at, since a rule may have refused only because a
        // failed read gave it null.
        if (storeFailed())
            return false;
        if (!outcome.status.IsOk())
            return true;
    }
    for (const Change& change : prepared.changes)
        commit.Add(change.path, change.value);
    // The answer is the normalised value, which is what the store is given, and not the value as
    // the client sent it.
    if (write.expected)
        outcome.current = prepared.changes.first().value;
    return true;
}

// True means that the write is already answered and must not be judged or applied.
bool DatabaseCore::Recorded(const Write& write, const Kept& kept, WriteOutcome& outcome) const
{
    if (!Idempotent(write))
        return false;
    // With the kept outcomes unreadable, nothing tells whether the write was applied before, so it
    // is refused rather than risk applying it twice.
    if (!kept.status.IsOk()) {
        outcome.status = kept.status;
        return true;
    }
    const QByteArray text = kept.outcomes.value({write.caller.uid, write.writeId});
    if (text.isEmpty())
        return false;
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    outcome = {Status::Ok(), object.value(QStringLiteral("conflict")).toBool(),
               object.value(QStringLiteral("current"))};
    return true;
}

// Outcomes are answered in the order of `writes`. `prepared` is indexed the same way, while
// `valid` holds the indexes of the writes that go on to a commit.
QList<DatabaseCore::WriteOutcome> DatabaseCore::Apply(QList<Write> writes, Heard heard)
{
    QList<WriteOutcome> outcomes(writes.size());
    QList<Prepared> prepared;
    prepared.reserve(writes.size());
    QList<qsizetype> valid;
    // A repeat within the list answers as the first of its id: (repeat, first).
    QList<QPair<qsizetype, qsizetype>> repeats;
    QHash<QPair<QString, QString>, qsizetype> firstOfId;
    // A write whose id was applied before is prepared like any other: its commit's turn finds the
    // kept outcome and answers with it.
    for (qsizetype i = 0; i < writes.size(); ++i) {
        // A repeat gets an empty entry too, so that the indexes of `prepared` stay in step with
        // those of `writes`.
        prepared.append(Prepared{});
        if (Idempotent(writes[i])) {
            const auto id = qMakePair(writes[i].caller.uid, writes[i].writeId);
            if (auto first = firstOfId.constFind(id); first != firstOfId.constEnd()) {
                repeats.append({i, *first});
                continue;
            }
            firstOfId.insert(id, i);
        }
        prepared.last() = Prepare(writes[i]);
        if (prepared.last().status.IsOk())
            valid.append(i);
        else
            outcomes[i].status = prepared.last().status;
    }
    // Copied on the way out, because only then is the outcome of the first write of each id
    // settled.
    auto answerRepeats = [&] {
        for (const auto& [repeat, first] : repeats)
            outcomes[repeat] = outcomes[first];
        return outcomes;
    };
    if (valid.isEmpty())
        return answerRepeats();

    auto applied = [&](qsizetype i) { return outcomes[i].status.IsOk() && !outcomes[i].conflict; };
    auto follow = [&](qsizetype i) {
        if (applied(i))
            Follow(prepared[i].changes);
    };
    // The writes judged in turn against the tree that those before them leave, then the rows of
    // all that were allowed written at once and committed.
    auto commitTogether = [&](const QList<qsizetype>& which, Status& status) {
        if (!store_.Begin(status))
            return false;
        // An id applied before, here or by another writer of the database, answers as it did there
        // and changes nothing; looked for in this commit's turn, so no writer can apply it meanwhile.
        Kept now;
        QList<TreeStore::WriteKey> ids;
        for (qsizetype i : which)
            if (Idempotent(writes[i]))
                ids.append({writes[i].caller.uid, writes[i].writeId});
        // A failure here goes into now.status and not into `status`: it refuses the writes that
        // carry an id, while the others in the commit go on.
        if (!ids.isEmpty())
            store_.RecordedWrites(ids, now.outcomes, now.status);
        StoredView stored(store_);
        QList<Path> reads;
        // The policy names the paths it will look at, so that they are read in one go. A path it
        // leaves out is still read on demand by StoredView::Value, at the cost of a read of its
        // own.
        for (qsizetype i : which)
            if (!writes[i].asBackend)
                for (const Change& change : prepared[i].changes)
                    reads += policy_.WriteReads(writes[i].caller, change.path);
        stored.Prefetch(reads);
        ChangedView commit(stored);
        QList<TreeStore::Change> changes;
        QList<TreeStore::WriteRecord> records;
        for (qsizetype i : which) {
            // Cleared first, since a joint commit that failed may have left an outcome from the
            // earlier try.
            outcomes[i] = {};
            if (Recorded(writes[i], now, outcomes[i])) {
                prepared[i].changes.clear();
                continue;
            }
            // A store that cannot be read ends the whole commit, unlike a refused write, which is
            // just left out of the rows below.
            if (!Judge(writes[i], prepared[i], stored, commit, outcomes[i], status)) {
                store_.Rollback();
                return false;
            }
            if (!applied(i))
                continue;
            for (const Change& change : prepared[i].changes)
                changes.append({change.path, change.value});
            if (Idempotent(writes[i]))
                records.append({writes[i].caller.uid, writes[i].writeId, OutcomeText(outcomes[i])});
        }
        // The records go into the same transaction as the changes, so a write and the outcome kept
        // for its id are stored both or not at all.
        if (!store_.SetMany(changes, status) || !store_.RecordWrites(records, status)) {
            store_.Rollback();
            return false;
        }
        return store_.Commit(status);
    };
    // All together first: one commit, one flush to disk.
    Status status;
    const bool together = commitTogether(valid, status);
    if (together && heard == Heard::AsOne) {
        // One Follow over all the changes gives a value listener only the end state: a node set to
        // 2 and then to 3 is heard once, as 3.
        QList<Change> all;
        for (qsizetype i : valid)
            if (applied(i))
                all += prepared[i].changes;
        Follow(all);
        return answerRepeats();
    }
    if (together) {
        // Value listeners hear each step, 2 and then 3. Child listeners read the store, which
        // already holds the whole commit, so the first Follow that touches them tells all and
        // later ones find no difference.
        for (qsizetype i : valid)
            follow(i);
        return answerRepeats();
    }
    // A lone write has just been tried in a commit of its own, so that failure is its answer.
    if (valid.size() == 1) {
        outcomes[valid.first()] = {status, false, {}};
        return answerRepeats();
    }
    // One at a time, so that each write gets its own answer.
    for (qsizetype i : valid) {
        Status one;
        if (commitTogether({i}, one)) {
            follow(i);
        } else {
            outcomes[i] = {one, false, {}};
        }
    }
    return answerRepeats();
}

// The first delivery is returned directly and does not pass through pending_. A read that fails is
// answered with its error and nothing is registered.
DatabaseCore::Delivery DatabaseCore::Listen(quint64 id, const Identity& caller, const Query& query, bool children)
{
    Delivery delivery{id, {}};
    // A value listener follows the whole node, so of its query only the path is used.
    ReadResult initial = Read(caller, children ? query : Query(query.GetPath()));
    Listener l{caller, query, children, {}, {}, {}};
    if (!initial.status.IsOk()) {
        if (children)
            delivery.events = QList<ChildEvent>{ChildEvent{initial.status, ChildEventType::Added, {}, {}}};
        else
            delivery.events = ValueEvent{initial.status, {}};
        return delivery;
    }
    if (!children) {
        // Followed in memory from the stored value; the caller is shown its projection.
        Status status;
        // Read again without the projection, because later changes have to be laid over the full
        // value; the snapshot may lack parts that the caller is not shown.
        if (!store_.Read(query.GetPath(), l.value, status)) {
            delivery.events = ValueEvent{status, {}};
            return delivery;
        }
        l.shown = initial.snapshot.Value();
        delivery.events = ValueEvent{Status::Ok(), initial.snapshot};
    } else {
        QList<ChildEvent> events;
        QString previous;
        // Each event names the key before it, and the first has none: a, b, c are sent with "", a,
        // b.
        for (const Snapshot& child : initial.snapshot.Children()) {
            l.childList.append({child.Key(), child.Value()});
            events.append(ChildEvent{Status::Ok(), ChildEventType::Added, child, previous});
            previous = child.Key();
        }
        delivery.events = events;
    }
    Unlisten(id); // a number used again is for this listener only
    listenersAt_[query.GetPath().ToString()].append(id);
    listeners_.insert(id, l);
    return delivery;
}

// An unknown id is ignored. Deliveries already waiting in pending_ are not taken back, so
// TakeDeliveries can still hand out one for a listener that is gone.
void DatabaseCore::Unlisten(quint64 id)
{
    const auto found = listeners_.constFind(id);
    if (found == listeners_.constEnd())
        return;
    const auto at = listenersAt_.find(found->query.GetPath().ToString());
    if (at != listenersAt_.end()) {
        at->second.removeOne(id);
        // Paths left without listeners are dropped, so the index does not grow with every path
        // ever listened to.
        if (at->second.isEmpty())
            listenersAt_.erase(at);
    }
    listeners_.erase(found);
    unread_.remove(id);
}

QList<quint64> DatabaseCore::ListenersTouching(const QList<Path>& changed) const
{
    QList<quint64> ids;
    for (const Path& path : changed)
        ForEachTouching(listenersAt_, path, [&](const QList<quint64>& at) { ids += at; });
    // One listener can be found through several paths: an update of a/b and a/c finds the one at a
    // twice, and it should be followed once. Unique drops only equal neighbours, so the sort has
    // to come first.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

QList<DatabaseCore::Delivery> DatabaseCore::TakeDeliveries()
{
    // Leaves pending_ empty, so that a delivery is handed out once.
    return std::exchange(pending_, {});
}

// To be called only after the commit, since child listeners and unread ones take their new state
// from the store.
void DatabaseCore::Follow(const QList<Change>& changes)
{
    QList<Path> changed;
    changed.reserve(changes.size());
    for (const Change& c : changes)
        changed.append(c.path);
    for (const quint64 id : ListenersTouching(changed)) {
        // The id is known to exist because Listen and Unlisten keep listenersAt_ and listeners_ in
        // step; for an unknown id this operator would create an empty listener.
        Listener& l = listeners_[id];
        const Path& at = l.query.GetPath();
        if (l.children) {
            FollowChildren(id, l);
            continue;
        }
        if (unread_.contains(id)) {
            FollowValue(id, l); // what it holds is behind: only the store knows the value now
            continue;
        }
        // Followed in memory, by the same rules the store applies.
        QJsonValue value = l.value;
        // Changes are applied in their order, as a later one may override an earlier one. For a
        // listener at a/b, a change at a/b/c is set into the value, while a change at a replaces
        // it with what the new a holds under b.
        for (const Change& c : changes) {
            if (c.path.IsWithin(at))
                value = Json::SetAt(value, c.path.RelativeTo(at), c.value);
            else if (at.IsWithin(c.path))
                value = Json::ValueAt(c.value, at.RelativeTo(c.path));
        }
        l.value = value;
        Show(id, l);
    }
}

void DatabaseCore::CommittedElsewhere(const QList<Path>& changed)
{
    // Nothing named: anything may have changed, which the root stands for.
    for (const quint64 id : ListenersTouching(changed.isEmpty() ? QList<Path>{Path()} : changed)) {
        Listener& l = listeners_[id];
        // The other commit's values are not at hand, and this core's own commits may have come
        // between: the stored value is the one to end on.
        if (l.children)
            FollowChildren(id, l);
        else
            FollowValue(id, l);
    }
}

void DatabaseCore::RetryUnread()
{
    // The set is taken out before the loop, because a listener that fails again is put back into
    // unread_ while the loop runs.
    const QSet<quint64> unread = std::exchange(unread_, {});
    for (const quint64 id : unread) {
        const auto it = listeners_.find(id);
        if (it == listeners_.end())
            continue;
        if (it->children)
            FollowChildren(id, *it);
        else
            FollowValue(id, *it);
    }
}

// On failure the value and what was shown stay as they were, so the next read that succeeds is
// compared with what the caller last saw, and a change made meanwhile is still heard.
void DatabaseCore::FollowValue(quint64 id, Listener& l)
{
    Status status;
    QJsonValue value;
    if (!store_.Read(l.query.GetPath(), value, status)) {
        qWarning().noquote() << "Backend: could not follow" << l.query.Describe() << status.ToString();
        unread_.insert(id);
        return;
    }
    unread_.remove(id);
    l.value = value;
    Show(id, l);
}

void DatabaseCore::Show(quint64 id, Listener& l)
{
    const Path& at = l.query.GetPath();
    const QJsonValue shown = policy_.Project(l.caller, at, l.value);
    // The projections are compared and not the values, so a change to a part the caller is not
    // shown raises no event.
    if (shown != l.shown) {
        l.shown = shown;
        pending_.append({id, ValueEvent{Status::Ok(), Snapshot(at.Key(), shown)}});
    }
}

// Selected again and not followed in memory, since a change to one child can alter which others
// the query takes in: under a limit, one that leaves may let another enter.
void DatabaseCore::FollowChildren(quint64 id, Listener& l)
{
    QList<Json::Child> now;
    Status status;
    if (!store_.Select(l.query, now, status)) {
        qWarning().noquote() << "Backend: could not follow" << l.query.Describe() << status.ToString();
        unread_.insert(id);
        return;
    }
    unread_.remove(id);
    // Projected before the comparison, because childList holds projected children as well;
    // comparing it with stored values would report hidden differences as changes.
    policy_.ProjectChildren(l.caller, l.query, now);
    QList<ChildEvent> events = Diff(l, now);
    l.childList = now;
    if (!events.isEmpty())
        pending_.append({id, events});
}

// Matches the children of both lists by key. Removed ones carry the value last shown, the others
// their new value and the key before them in the new list.
QList<ChildEvent> DatabaseCore::Diff(const Listener& l, const QList<Json::Child>& now) const
{
    QHash<QString, qsizetype> before, after;
    for (qsizetype i = 0; i < l.childList.size(); ++i)
        before.insert(l.childList[i].first, i);
    for (qsizetype i = 0; i < now.size(); ++i)
        after.insert(now[i].first, i);
    auto previousIn = [](const QList<Json::Child>& list, qsizetype i) { return i > 0 ? list[i - 1].first : QString(); };
    // Neighbours among the children present both before and after: a change there is a move.
    auto commonNeighbours = [](const QList<Json::Child>& list, const QHash<QString, qsizetype>& other) {
        QHash<QString, QString> previous;
        QString last;
        for (const Json::Child& c : list) {
            if (!other.contains(c.first))
                continue;
            previous.insert(c.first, last);
            last = c.first;
        }
        return previous;
    };
    QList<ChildEvent> removed, added, moved, changed;
    for (const Json::Child& c : l.childList)
        if (!after.contains(c.first))
            removed.append({Status::Ok(), ChildEventType::Removed, Snapshot(c.first, c.second), {}});
    const QHash<QString, QString> oldNeighbours = commonNeighbours(l.childList, after);
    const QHash<QString, QString> newNeighbours = commonNeighbours(now, before);
    for (qsizetype i = 0; i < now.size(); ++i) {
        const Json::Child& c = now[i];
        auto was = before.constFind(c.first);
        if (was == before.constEnd()) {
            added.append({Status::Ok(), ChildEventType::Added, Snapshot(c.first, c.second), previousIn(now, i)});
            continue;
        }
        // A child with the same value raises nothing, even if its neighbour is another now. When
        // a, b becomes b, a because a changed, a alone is reported, as moved and then as changed.
        if (l.childList[*was].second == c.second)
            continue;
        if (oldNeighbours.value(c.first) != newNeighbours.value(c.first))
            moved.append({Status::Ok(), ChildEventType::Moved, Snapshot(c.first, c.second), previousIn(now, i)});
        changed.append({Status::Ok(), ChildEventType::Changed, Snapshot(c.first, c.second), previousIn(now, i)});
    }
    return removed + added + moved + changed;
}

} // namespace Backend
