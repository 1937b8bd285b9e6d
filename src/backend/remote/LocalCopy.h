#pragma once

#include "backend/core/AccessPolicy.h"
#include "backend/core/DatabaseCore.h"
#include "backend/core/SqliteStore.h"
#include "backend/remote/Outbox.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Backend {

// The remote client's copy of the tree: what the server last showed, with the outbox's waiting
// writes over it, in a SQLite file of its own. It belongs to one account (or the guest) and is
// emptied when another signs in. What its listeners must hear goes to `deliver`.
class LocalCopy {
public:
    using Deliver = std::function<void(const QList<DatabaseCore::Delivery>&)>;

    LocalCopy(Outbox& outbox, const AccessPolicy& rules, Deliver deliver);

    // A copy that cannot be used is made afresh: it is only a copy. False when none can be had.
    bool Open(const QString& filePath, QString* message);
    bool IsOpen() const { return core_ != nullptr; }

    // The copy is `uid`'s from now on; another's data does not stay on the phone under it.
    void TakeFor(const QString& uid);

    // A write of the outbox as the copy applies it; nothing for a request that does not encode.
    static std::optional<DatabaseCore::Write> ToWrite(const QJsonObject& request);
    // A caller's own write, under the rules.
    DatabaseCore::WriteOutcome Apply(const DatabaseCore::Write& write);

    // What the server sent: the answer to a read of `query`, or a listener's push. A push of a
    // bounded range that a child left does not say whether the child is gone: those children are
    // returned, for the caller to read them from the server.
    void MirrorRead(const Query& query, const QJsonObject& reply);
    QList<Path> MirrorPush(const Query& query, const QJsonObject& push);
    // The server's value of one node, as a transaction left it.
    void MirrorValue(const Path& path, const QJsonValue& value);

    // Whether it can answer for `path` without the server.
    bool Holds(const Path& path) const { return outbox_.Holds(path); }
    ReadResult Read(const Identity& caller, const Query& query);
    void Listen(quint64 id, const Identity& caller, const Query& query, bool children);
    void Unlisten(quint64 id);

private:
    void Mirror(QList<DatabaseCore::Write> writes, const QList<Path>& paths);

    Outbox& outbox_;
    const AccessPolicy& rules_;
    Deliver deliver_;
    SqliteStore store_;
    std::unique_ptr<DatabaseCore> core_;
    QString owner_; // whose data it holds
};

} // namespace Backend
