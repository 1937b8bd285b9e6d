/*
 * Turns the server's answers and pushes, and the outbox's waiting requests, into writes on one
 * DatabaseCore over a SQLite store. Server data goes through Mirror, which lays the waiting writes
 * over it and hands the resulting deliveries to `deliver_`. The owner and the held paths live in
 * the outbox, not in the store, so the two must change together whenever the store is emptied.
 * Open has to succeed before Apply or Read, since it creates `core_`.
 */
#include "backend/remote/LocalCopy.h"

#include "backend/protocol/Wire.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>

namespace Backend {

namespace {

constexpr char kOwnerKey[] = "owner";

// Order does not count: a query sorted by a child but without limit, start or end still lists
// every child, so its answer can stand for the whole node.
bool Unbounded(const Query& query)
{
    return query.Limit() == 0 && !query.Start() && !query.End();
}

// The empty relative path makes the value replace the node at `path` itself; a null value removes
// it.
DatabaseCore::Write Mirrored(const Path& path, const QJsonValue& value)
{
    DatabaseCore::Write write{Identity::None(), path, {{QString(), value}}, {}, {}};
    write.asBackend = true;
    return write;
}

} // namespace

LocalCopy::LocalCopy(Outbox& outbox, const AccessPolicy& rules, Deliver deliver)
    : outbox_(outbox),
      rules_(rules),
      deliver_(std::move(deliver))
{
}

bool LocalCopy::Open(const QString& filePath, QString* message)
{
    switch (store_.Open(filePath, 0, message)) {
    case SqliteStore::OpenOutcome::Ok: break;
    case SqliteStore::OpenOutcome::Damaged:
    case SqliteStore::OpenOutcome::TooNew:
    case SqliteStore::OpenOutcome::MigrationFailed:
        // Only a copy: start again from the server rather than refuse to start.
        qWarning().noquote() << "Remote: the local copy cannot be used and is made afresh:" << *message;
        QFile::remove(filePath);
        // The held paths described the removed file. Left in place, Holds would vouch for nodes
        // the new, empty store lacks.
        outbox_.ForgetHeld();
        if (store_.Open(filePath, 0, message) == SqliteStore::OpenOutcome::Ok)
            break;
        [[fallthrough]];
    case SqliteStore::OpenOutcome::CannotOpen: return false;
    }
    core_ = std::make_unique<DatabaseCore>(store_, rules_);
    owner_ = QString::fromUtf8(outbox_.Kept(QString::fromLatin1(kOwnerKey)));
    return true;
}

void LocalCopy::TakeFor(const QString& uid)
{
    if (uid == owner_ || !core_)
        return;
    // Null at the root empties the tree, and the listeners hear of it through the delivery that
    // follows.
    core_->Apply({Mirrored(Path(), QJsonValue())});
    deliver_(core_->TakeDeliveries());
    outbox_.ForgetHeld();
    owner_ = uid;
    // Kept last: if the run ends before this, the next Open still reads the old owner, and TakeFor
    // for the new one empties the copy again.
    outbox_.Keep(QString::fromLatin1(kOwnerKey), owner_.toUtf8());
}

std::optional<DatabaseCore::Write> LocalCopy::ToWrite(const QJsonObject& request)
{
    DatabaseCore::Write write{Identity::None(), Path(request.value(QLatin1String("path")).toString()), {}, {}, {}};
    write.asBackend = true;
    // Tests for the member, not its value, because "set": null is a valid request that deletes the
    // node.
    if (request.contains(QLatin1String("set"))) {
        write.updates = {{QString(), request.value(QLatin1String("set"))}};
    } else if (request.contains(QLatin1String("raw"))) {
        write.raw = request.value(QLatin1String("raw")).toString().toUtf8();
    } else if (auto updates = Wire::DecodeUpdates(request.value(QLatin1String("updates")))) {
        write.updates = *updates;
    } else {
        return std::nullopt;
    }
    return write;
}

DatabaseCore::WriteOutcome LocalCopy::Apply(const DatabaseCore::Write& write)
{
    const DatabaseCore::WriteOutcome outcome = core_->Apply({write}).first();
    if (outcome.status.IsOk())
        deliver_(core_->TakeDeliveries());
    return outcome;
}

void LocalCopy::Mirror(QList<DatabaseCore::Write> writes, const QList<Path>& paths)
{
    if (!core_)
        return;
    // The waiting writes stay over what the server showed, until it has them.
    for (const Outbox::Entry& entry : outbox_.Pending()) {
        if (entry.uid != owner_ || !entry.bytes.isNull())
            continue;
        const Path at(entry.request.value(QLatin1String("path")).toString());
        // Overlap counts in both directions. If the server sent "a/b", a waiting write at "a/b/c"
        // changes part of it and one at "a" covers it, while one at "a/x" is left out.
        const bool touches =
            std::any_of(paths.begin(), paths.end(), [&](const Path& p) { return at.IsWithin(p) || p.IsWithin(at); });
        // Appended after the server's writes, so that the waiting ones are applied on top.
        if (touches)
            if (auto write = ToWrite(entry.request))
                writes.append(*write);
    }
    // Heard as one change: a listener is never shown the server's value without the waiting
    // writes over it.
    core_->Apply(std::move(writes), DatabaseCore::Heard::AsOne);
    deliver_(core_->TakeDeliveries());
}

void LocalCopy::MirrorValue(const Path& path, const QJsonValue& value)
{
    Mirror({Mirrored(path, value)}, {path});
}

void LocalCopy::MirrorRead(const Query& query, const QJsonObject& reply)
{
    const Path path = query.GetPath();
    QList<DatabaseCore::Write> writes;
    QList<Path> paths;
    auto add = [&](const Path& at, const QJsonValue& value) {
        writes.append(Mirrored(at, value));
        paths.append(at);
    };
    if (query.IsPlain()) {
        add(path, reply.value(QLatin1String("value")));
        // A plain answer covers the whole node, so the copy can answer for it from now on.
        outbox_.Hold(path);
    } else {
        QJsonObject whole;
        for (const QJsonValue& pair : reply.value(QLatin1String("children")).toArray()) {
            const QJsonArray child = pair.toArray();
            // With a, b and c stored and a and c answered, an unbounded query replaces the node
            // and b goes. A bounded one writes just a and c, leaves b alone and does not mark the
            // path as held.
            if (Unbounded(query))
                whole.insert(child.at(0).toString(), child.at(1));
            else
                add(path.Child(child.at(0).toString()), child.at(1));
        }
        if (Unbounded(query)) {
            // An answer without children means the node is absent, which is written as null and
            // not as an empty object.
            add(path, whole.isEmpty() ? QJsonValue() : QJsonValue(whole));
            outbox_.Hold(path);
        }
    }
    Mirror(writes, paths);
}

QList<Path> LocalCopy::MirrorPush(const Query& query, const QJsonObject& push)
{
    const Path path = query.GetPath();
    const QString kind = push.value(QLatin1String("push")).toString();
    if (kind == QLatin1String("value")) {
        MirrorValue(path, push.value(QLatin1String("value")));
        return {};
    }
    if (kind != QLatin1String("children"))
        return {};
    QList<DatabaseCore::Write> writes;
    QList<Path> paths, unsure;
    for (const QJsonValue& e : push.value(QLatin1String("events")).toArray()) {
        const ChildEvent event = Wire::DecodeChildEvent(e);
        if (!event.status.IsOk())
            continue;
        const Path child = path.Child(event.snapshot.Key());
        // Only an unbounded range tells of a removal; a bounded one may have lost the child only
        // to a newer one.
        if (event.type == ChildEventType::Removed && !Unbounded(query)) {
            unsure.append(child);
            continue;
        }
        // Added, changed and moved events alike store the child's full value.
        writes.append(Mirrored(child, event.type == ChildEventType::Removed ? QJsonValue() : event.snapshot.Value()));
        paths.append(child);
    }
    if (!writes.isEmpty())
        Mirror(writes, paths);
    return unsure;
}

ReadResult LocalCopy::Read(const Identity& caller, const Query& query)
{
    return core_->Read(caller, query);
}

void LocalCopy::Listen(quint64 id, const Identity& caller, const Query& query, bool children)
{
    // The listener's first delivery comes back from the core at once and goes out the same way as
    // later ones.
    if (core_)
        deliver_({core_->Listen(id, caller, query, children)});
}

void LocalCopy::Unlisten(quint64 id)
{
    if (core_)
        core_->Unlisten(id);
}

} // namespace Backend
