#pragma once

#include "backend/db/Path.h"
#include "backend/db/Query.h"
#include "backend/db/Status.h"

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

namespace Backend {

// Where the JSON tree is kept, as DatabaseCore sees it. Use a store on one thread only.
//
// Layout (every store): a row per record. Writing an object whose members are all objects (a
// list, a table of users) makes a branch row and goes on into the members; anything else at that
// point is stored whole as one row of JSON text. A write below a stored row rewrites that row. No
// row lies below another row that holds a value, so every value has exactly one place. Children
// of a branch are found by their parent's path, and a query ordered by a child reads an index on
// that child, made the first time that child is asked for. A commit is durable before it answers.
class TreeStore {
public:
    enum class OpenOutcome { Ok, CannotOpen, Damaged, TooNew, MigrationFailed };

    virtual ~TreeStore() = default;

    // A whole value (null when there is none).
    virtual bool Read(const Path& path, QJsonValue& value, Status& status) = 0;
    // The values of many paths, in their order; a store may read them in fewer round trips.
    virtual bool ReadMany(const QList<Path>& paths, QList<QJsonValue>& values, Status& status)
    {
        values.clear();
        values.reserve(paths.size());
        for (const Path& path : paths) {
            QJsonValue value;
            if (!Read(path, value, status))
                return false;
            values.append(value);
        }
        return true;
    }
    // A query's children, in its order.
    virtual bool Select(const Query& query, QList<QPair<QString, QJsonValue>>& children, Status& status) = 0;
    // The record two levels below `table` whose key is `key`, whatever its first key (a post by
    // its id, whoever posted it); none when there is no such record.
    virtual bool FindRecord(const Path& table, const QString& key, std::optional<Path>& found, Status& status) = 0;

    // The outcome kept for a client's write id (empty when there is none); recording one belongs
    // in the commit of the write itself.
    virtual bool RecordedWrite(const QString& uid, const QString& writeId, QByteArray& outcome, Status& status) = 0;
    virtual bool RecordWrite(const QString& uid, const QString& writeId, const QByteArray& outcome, Status& status) = 0;
    // The same for many ids at once, by (uid, write id); an id with none is left out.
    using WriteKey = QPair<QString, QString>;
    virtual bool RecordedWrites(const QList<WriteKey>& ids, QHash<WriteKey, QByteArray>& outcomes, Status& status)
    {
        for (const WriteKey& id : ids) {
            QByteArray outcome;
            if (!RecordedWrite(id.first, id.second, outcome, status))
                return false;
            if (!outcome.isEmpty())
                outcomes.insert(id, outcome);
        }
        return true;
    }
    struct WriteRecord {
        QString uid, writeId;
        QByteArray outcome;
    };
    // Many at once, in a commit: a store may write them in fewer statements.
    virtual bool RecordWrites(const QList<WriteRecord>& records, Status& status)
    {
        for (const WriteRecord& r : records)
            if (!RecordWrite(r.uid, r.writeId, r.outcome, status))
                return false;
        return true;
    }

    // Writes (inside Begin/Commit). `value` must be normalised already.
    virtual bool Begin(Status& status) = 0;
    virtual bool Set(const Path& path, const QJsonValue& value, Status& status) = 0;
    // Many changes of one commit, as if set one after another; a store may write the rows of many
    // in one statement.
    using Change = QPair<Path, QJsonValue>;
    virtual bool SetMany(const QList<Change>& changes, Status& status)
    {
        for (const auto& [path, value] : changes)
            if (!Set(path, value, status))
                return false;
        return true;
    }
    virtual bool Commit(Status& status) = 0;
    virtual void Rollback() = 0;

    // The paths that other writers of the same database changed, commit by commit and in commit
    // order, from now on. `heard` is called on a thread of the store's own; a store that no one
    // else writes never calls it. An empty list means that some commits could not be told apart
    // (the writer's log was pruned past them): anything may have changed.
    using Heard = std::function<void(const QList<Path>& changed)>;
    virtual void FollowOthers(Heard heard) { (void)heard; }
};

} // namespace Backend
