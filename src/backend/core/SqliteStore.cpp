#include "backend/core/SqliteStore.h"

#include "backend/core/JsonTree.h"

#include <QAtomicInt>
#include <QJsonObject>
#include <QSqlError>
#include <QVariant>

#include <algorithm>

namespace Backend {

namespace {

constexpr int kSchemaVersion = 2;

// Qt binds a null QString as SQL NULL; the root's path is the empty text.
QString Text(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

QString UpperBound(const QString& path)
{
    return path + QLatin1Char('0'); // '0' follows '/': every path below `path` sorts before this
}

QString SqlLiteral(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// The JSON path of the order: '$' for the value, '$."a"."b"' for a child (keys hold no '"').
QString JsonPathLiteral(const Query& query)
{
    QString path = QStringLiteral("$");
    if (query.GetOrder() == Query::Order::Child)
        for (const QString& key : query.OrderPath().Keys())
            path += QStringLiteral(".\"") + key + QLatin1Char('"');
    return SqlLiteral(path);
}

QString RankExpr(const QString& jp)
{
    return QStringLiteral("(CASE json_type(value,%1) WHEN 'false' THEN 1 WHEN 'true' THEN 2 WHEN 'integer' THEN 3 "
                          "WHEN 'real' THEN 3 WHEN 'text' THEN 4 WHEN 'array' THEN 5 WHEN 'object' THEN 5 ELSE 0 END)")
        .arg(jp);
}

QString ValueExpr(const QString& jp)
{
    return QStringLiteral("(CASE WHEN json_type(value,%1) IN ('integer','real','text') THEN json_extract(value,%1) "
                          "ELSE 0 END)")
        .arg(jp);
}

QVariant BoundValue(const Json::SortValue& s)
{
    if (s.rank == 3)
        return s.number;
    if (s.rank == 4)
        return QString::fromUtf8(s.text);
    return 0;
}

} // namespace

SqliteStore::SqliteStore()
{
    static QAtomicInt counter;
    connection_ = QStringLiteral("backend-store-%1").arg(counter.fetchAndAddRelaxed(1));
}

SqliteStore::~SqliteStore()
{
    statements_.clear();
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

SqliteStore::OpenOutcome SqliteStore::Open(const QString& filePath, int maxPages, QString* message)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(filePath);
    if (!db.open()) {
        *message = db.lastError().text();
        return OpenOutcome::CannotOpen;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        *message = q.lastError().text();
        // SQLITE_NOTADB (26) and SQLITE_CORRUPT (11): the file is there but is not a sound database.
        const QString code = q.lastError().nativeErrorCode();
        return (code == QLatin1String("26") || code == QLatin1String("11")) ? OpenOutcome::Damaged
                                                                            : OpenOutcome::CannotOpen;
    }
    const int version = q.value(0).toInt();
    if (version > kSchemaVersion) {
        *message = QStringLiteral("schema version %1 is newer than this app's %2").arg(version).arg(kSchemaVersion);
        return OpenOutcome::TooNew;
    }
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.exec(QStringLiteral("PRAGMA synchronous=FULL")) ||
        !q.exec(QStringLiteral("PRAGMA busy_timeout=5000"))) {
        *message = q.lastError().text();
        return OpenOutcome::CannotOpen;
    }
    if (maxPages > 0)
        q.exec(QStringLiteral("PRAGMA max_page_count=%1").arg(maxPages));
    if (version < 1) {
        // Version 1: the tree as rows of whole records below branch rows (value NULL).
        const QStringList steps = {
            QStringLiteral("BEGIN"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY, parent TEXT NOT NULL, "
                           "key TEXT NOT NULL, value TEXT) WITHOUT ROWID"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS nodes_children ON nodes(parent, key)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS nodes_branches ON nodes(parent) WHERE value IS NULL"),
            QStringLiteral("PRAGMA user_version=1"),
            QStringLiteral("COMMIT"),
        };
        for (const QString& step : steps) {
            if (!q.exec(step)) {
                *message = q.lastError().text();
                q.exec(QStringLiteral("ROLLBACK"));
                return OpenOutcome::MigrationFailed;
            }
        }
    }
    if (version < 2) {
        // Version 2: the outcome of each client write, so that a repeat is answered, not applied.
        const QStringList steps = {
            QStringLiteral("BEGIN"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS writes (uid TEXT NOT NULL, write_id TEXT NOT NULL, "
                           "outcome TEXT NOT NULL, PRIMARY KEY (uid, write_id)) WITHOUT ROWID"),
            QStringLiteral("PRAGMA user_version=2"),
            QStringLiteral("COMMIT"),
        };
        for (const QString& step : steps) {
            if (!q.exec(step)) {
                *message = q.lastError().text();
                q.exec(QStringLiteral("ROLLBACK"));
                return OpenOutcome::MigrationFailed;
            }
        }
    }
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND name LIKE 'order_%'"))) {
        *message = q.lastError().text();
        return OpenOutcome::Damaged;
    }
    while (q.next())
        orderIndexes_.insert(q.value(0).toString());
    open_ = true;
    return OpenOutcome::Ok;
}

QSqlQuery& SqliteStore::Prepared(const QString& sql)
{
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        auto q = std::make_shared<QSqlQuery>(QSqlDatabase::database(connection_, false));
        q->prepare(sql);
        it = statements_.insert(sql, q);
    }
    return **it;
}

Status SqliteStore::Fail(const QSqlQuery& q) const
{
    return Status::Fail(Error::Storage, q.lastError().text());
}

bool SqliteStore::Exec(QSqlQuery& q, Status& status)
{
    if (q.exec())
        return true;
    status = Fail(q);
    qCritical().noquote() << "Backend store:" << status.message;
    return false;
}

bool SqliteStore::ParseRow(const QString& path, const QByteArray& text, QJsonValue& value) const
{
    QString error;
    auto parsed = Json::FromText(text, &error);
    if (!parsed) {
        // A damaged row is left stored as it is; it reads as missing.
        qCritical().noquote() << "Backend store: unreadable value at" << path << "left as it is:" << error;
        value = QJsonValue::Null;
        return false;
    }
    value = *parsed;
    return true;
}

bool SqliteStore::RowAt(const QString& path, Row& row, Status& status)
{
    QSqlQuery& q = Prepared(QStringLiteral("SELECT value FROM nodes WHERE path = ?"));
    q.bindValue(0, Text(path));
    if (!Exec(q, status))
        return false;
    row = Row{};
    if (q.next()) {
        row.exists = true;
        row.path = path;
        row.branch = q.value(0).isNull();
        row.text = q.value(0).toString().toUtf8();
    }
    q.finish();
    return true;
}

bool SqliteStore::NearestRow(const Path& path, Row& row, Status& status)
{
    Path p = path;
    for (;;) {
        if (!RowAt(p.ToString(), row, status))
            return false;
        if (row.exists || p.IsRoot())
            return true;
        p = p.Parent();
    }
}

bool SqliteStore::ComposeBelow(const QString& path, QJsonValue& value, Status& status)
{
    const bool root = path.isEmpty();
    QSqlQuery& q = Prepared(root ? QStringLiteral("SELECT path, value FROM nodes WHERE value IS NOT NULL ORDER BY path")
                                 : QStringLiteral("SELECT path, value FROM nodes WHERE path > ? AND path < ? AND "
                                                  "value IS NOT NULL ORDER BY path"));
    if (!root) {
        q.bindValue(0, Text(path + QLatin1Char('/')));
        q.bindValue(1, Text(UpperBound(path)));
    }
    if (!Exec(q, status))
        return false;
    // Rows arrive grouped by their parents; a stack of open objects builds the tree in one pass.
    const int base = root ? 0 : int(path.count(QLatin1Char('/'))) + 1;
    QStringList openKeys;
    QList<QJsonObject> open{QJsonObject()};
    auto closeTo = [&](qsizetype depth) {
        while (openKeys.size() > depth) {
            QJsonObject done = open.takeLast();
            const QString key = openKeys.takeLast();
            if (!done.isEmpty())
                open.last().insert(key, done);
        }
    };
    while (q.next()) {
        const QString rowPath = q.value(0).toString();
        QJsonValue rowValue;
        if (!ParseRow(rowPath, q.value(1).toString().toUtf8(), rowValue))
            continue;
        const QStringList keys = rowPath.split(QLatin1Char('/')).mid(base);
        if (keys.isEmpty())
            continue;
        qsizetype common = 0;
        while (common < openKeys.size() && common < keys.size() - 1 && openKeys[common] == keys[common])
            ++common;
        closeTo(common);
        for (qsizetype i = common; i < keys.size() - 1; ++i) {
            openKeys.append(keys[i]);
            open.append(QJsonObject(open.last().value(keys[i]).toObject()));
        }
        if (!rowValue.isNull())
            open.last().insert(keys.last(), rowValue);
    }
    q.finish();
    closeTo(0);
    value = open.first().isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(open.first());
    return true;
}

bool SqliteStore::Read(const Path& path, QJsonValue& value, Status& status)
{
    Row row;
    if (!NearestRow(path, row, status))
        return false;
    value = QJsonValue::Null;
    if (!row.exists)
        return path.IsRoot() ? ComposeBelow(QString(), value, status) : true;
    const Path rowPath(row.path);
    if (row.branch)
        return rowPath == path ? ComposeBelow(row.path, value, status) : true;
    QJsonValue stored;
    ParseRow(row.path, row.text, stored);
    value = Json::ValueAt(stored, path.RelativeTo(rowPath));
    return true;
}

bool SqliteStore::EnsureOrderIndex(const Query& query, Status& status)
{
    const QString jp = JsonPathLiteral(query);
    const QString name = QStringLiteral("order_") + QString::fromLatin1(jp.toUtf8().toHex());
    if (orderIndexes_.contains(name))
        return true;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (!q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1\" ON nodes(parent, %2, %3, key)")
                    .arg(name, RankExpr(jp), ValueExpr(jp)))) {
        status = Fail(q);
        return false;
    }
    orderIndexes_.insert(name);
    return true;
}

bool SqliteStore::Select(const Query& query, QList<QPair<QString, QJsonValue>>& children, Status& status)
{
    children.clear();
    const Path& path = query.GetPath();
    Row row;
    if (!NearestRow(path, row, status))
        return false;
    const bool atRoot = path.IsRoot() && !row.exists;
    const bool branchHere = row.exists && row.branch && row.path == path.ToString();
    if (!atRoot && !branchHere) {
        // Inside one stored record (or nothing): the record is small, so it is sorted in memory.
        QJsonValue value;
        if (!Read(path, value, status))
            return false;
        children = Json::Evaluate(query, value);
        return true;
    }
    // A child that is itself a branch has its sort value in rows further down: sort in memory.
    QSqlQuery& mixed = Prepared(QStringLiteral("SELECT 1 FROM nodes WHERE parent = ? AND value IS NULL LIMIT 1"));
    mixed.bindValue(0, Text(path.ToString()));
    if (!Exec(mixed, status))
        return false;
    const bool hasBranches = mixed.next();
    mixed.finish();
    if (hasBranches || atRoot) {
        QJsonValue value;
        if (!Read(path, value, status))
            return false;
        children = Json::Evaluate(query, value);
        return true;
    }

    const QString parent = Text(path.ToString());
    const int limit = query.Limit();
    const bool last = query.LimitFromLast();
    auto run = [&](const QString& where, const QVariantList& binds, const QString& order) {
        QString sql = QStringLiteral("SELECT key, value FROM nodes WHERE parent = ?%1 ORDER BY %2").arg(where, order);
        if (limit > 0)
            sql += QStringLiteral(" LIMIT %1").arg(limit - children.size());
        QSqlQuery& q = Prepared(sql);
        q.bindValue(0, parent);
        for (int i = 0; i < binds.size(); ++i)
            q.bindValue(i + 1, binds[i]);
        if (!Exec(q, status))
            return false;
        while (q.next()) {
            const QString key = q.value(0).toString();
            QJsonValue value;
            if (ParseRow(path.Child(Path::FromKeys({key})).ToString(), q.value(1).toString().toUtf8(), value))
                children.append({key, value});
        }
        q.finish();
        return true;
    };
    const QString dir = last ? QStringLiteral(" DESC") : QString();

    if (query.GetOrder() == Query::Order::Key) {
        QString where;
        QVariantList binds;
        if (query.Start()) {
            where += QStringLiteral(" AND key >= ?");
            binds << query.Start()->value.toString();
        }
        if (query.End()) {
            where += QStringLiteral(" AND key <= ?");
            binds << query.End()->value.toString();
        }
        if (!run(where, binds, QStringLiteral("key") + dir))
            return false;
        if (last)
            std::reverse(children.begin(), children.end());
        return true;
    }

    // Ordered by a child: the index holds (rank, value, key). A range over it is read as runs of
    // one rank with a value range, and a run of whole ranks between, so that each run is one
    // stretch of the index in order.
    if (!EnsureOrderIndex(query, status))
        return false;
    const QString jp = JsonPathLiteral(query);
    const QString rank = RankExpr(jp), value = ValueExpr(jp);
    struct Run {
        QString where;
        QVariantList binds;
        QString order;
    };
    QList<Run> runs;
    const auto& start = query.Start();
    const auto& end = query.End();
    const Json::SortValue s = start ? Json::SortValue::Of(start->value) : Json::SortValue{};
    const Json::SortValue e = end ? Json::SortValue::Of(end->value) : Json::SortValue{};
    if (start && end && e.rank < s.rank)
        return true;
    auto oneRank = [&](int r, const Query::Bound* lower, const Json::SortValue* lv, const Query::Bound* upper,
                       const Json::SortValue* uv) {
        Run run{QStringLiteral(" AND %1 = ?").arg(rank), {r}, value + dir + QStringLiteral(",key") + dir};
        if (lower) {
            run.where += QStringLiteral(" AND %1 >= ?").arg(value);
            run.binds << BoundValue(*lv);
            if (lower->key) {
                run.where += QStringLiteral(" AND NOT (%1 = ? AND key < ?)").arg(value);
                run.binds << BoundValue(*lv) << *lower->key;
            }
        }
        if (upper) {
            run.where += QStringLiteral(" AND %1 <= ?").arg(value);
            run.binds << BoundValue(*uv);
            if (upper->key) {
                run.where += QStringLiteral(" AND NOT (%1 = ? AND key > ?)").arg(value);
                run.binds << BoundValue(*uv) << *upper->key;
            }
        }
        runs.append(run);
    };
    const bool sameRank = start && end && s.rank == e.rank;
    if (start)
        oneRank(s.rank, &*start, &s, sameRank ? &*end : nullptr, &e);
    const int lo = start ? s.rank : -1;
    const int hi = end ? e.rank : 6;
    if (!sameRank && lo + 1 < hi)
        runs.append({QStringLiteral(" AND %1 > ? AND %1 < ?").arg(rank),
                     {lo, hi},
                     rank + dir + QLatin1Char(',') + value + dir + QStringLiteral(",key") + dir});
    if (end && !sameRank)
        oneRank(e.rank, nullptr, nullptr, &*end, &e);
    if (last)
        std::reverse(runs.begin(), runs.end());
    for (const Run& r : runs) {
        if (limit > 0 && children.size() >= limit)
            break;
        if (!run(r.where, r.binds, r.order))
            return false;
    }
    if (last)
        std::reverse(children.begin(), children.end());
    return true;
}

bool SqliteStore::RecordedWrite(const QString& uid, const QString& writeId, QByteArray& outcome, Status& status)
{
    QSqlQuery& q = Prepared(QStringLiteral("SELECT outcome FROM writes WHERE uid = ? AND write_id = ?"));
    q.bindValue(0, Text(uid));
    q.bindValue(1, Text(writeId));
    if (!Exec(q, status))
        return false;
    outcome = q.next() ? q.value(0).toString().toUtf8() : QByteArray();
    q.finish();
    return true;
}

bool SqliteStore::RecordWrite(const QString& uid, const QString& writeId, const QByteArray& outcome, Status& status)
{
    QSqlQuery& q = Prepared(QStringLiteral("INSERT INTO writes(uid, write_id, outcome) VALUES (?, ?, ?)"));
    q.bindValue(0, Text(uid));
    q.bindValue(1, Text(writeId));
    q.bindValue(2, QString::fromUtf8(outcome));
    return Exec(q, status);
}

bool SqliteStore::Begin(Status& status)
{
    QSqlQuery& q = Prepared(QStringLiteral("BEGIN IMMEDIATE"));
    return Exec(q, status);
}

bool SqliteStore::Commit(Status& status)
{
    QSqlQuery& q = Prepared(QStringLiteral("COMMIT"));
    if (Exec(q, status))
        return true;
    Rollback();
    return false;
}

void SqliteStore::Rollback()
{
    QSqlQuery& q = Prepared(QStringLiteral("ROLLBACK"));
    q.exec();
}

bool SqliteStore::DeleteSubtree(const QString& path, Status& status)
{
    if (path.isEmpty()) {
        QSqlQuery& all = Prepared(QStringLiteral("DELETE FROM nodes"));
        return Exec(all, status);
    }
    QSqlQuery& self = Prepared(QStringLiteral("DELETE FROM nodes WHERE path = ?"));
    self.bindValue(0, Text(path));
    if (!Exec(self, status))
        return false;
    QSqlQuery& below = Prepared(QStringLiteral("DELETE FROM nodes WHERE path > ? AND path < ?"));
    below.bindValue(0, Text(path + QLatin1Char('/')));
    below.bindValue(1, Text(UpperBound(path)));
    return Exec(below, status);
}

bool SqliteStore::Prune(Path path, Status& status)
{
    // Branch rows left without children go, up to the first one that still has some.
    while (!path.IsRoot()) {
        QSqlQuery& has = Prepared(QStringLiteral("SELECT 1 FROM nodes WHERE parent = ? LIMIT 1"));
        has.bindValue(0, Text(path.ToString()));
        if (!Exec(has, status))
            return false;
        const bool keep = has.next();
        has.finish();
        if (keep)
            return true;
        QSqlQuery& del = Prepared(QStringLiteral("DELETE FROM nodes WHERE path = ? AND value IS NULL"));
        del.bindValue(0, Text(path.ToString()));
        if (!Exec(del, status))
            return false;
        path = path.Parent();
    }
    return true;
}

bool SqliteStore::EnsureBranches(const Path& path, bool includeSelf, Status& status)
{
    QSqlQuery& q =
        Prepared(QStringLiteral("INSERT OR IGNORE INTO nodes(path, parent, key, value) VALUES (?, ?, ?, NULL)"));
    const int last = includeSelf ? path.Depth() : path.Depth() - 1;
    QString parent;
    for (int i = 0; i < last; ++i) {
        const QString key = path.Keys()[i];
        const QString here = parent.isEmpty() ? key : parent + QLatin1Char('/') + key;
        q.bindValue(0, Text(here));
        q.bindValue(1, Text(parent));
        q.bindValue(2, Text(key));
        if (!Exec(q, status))
            return false;
        parent = here;
    }
    return true;
}

bool SqliteStore::InsertSplit(const Path& path, const QJsonValue& value, bool parentsKnown, Status& status)
{
    if (value.isNull())
        return true;
    bool split = value.isObject() && path.Depth() < Path::kMaxDepth - 1;
    if (split) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end() && split; ++it)
            split = it.value().isObject();
    }
    if (split || path.IsRoot()) {
        if (!path.IsRoot() && !EnsureBranches(path, !parentsKnown ? true : false, status))
            return false;
        if (!path.IsRoot() && parentsKnown) {
            QSqlQuery& q = Prepared(
                QStringLiteral("INSERT OR IGNORE INTO nodes(path, parent, key, value) VALUES (?, ?, ?, NULL)"));
            q.bindValue(0, Text(path.ToString()));
            q.bindValue(1, Text(path.Parent().ToString()));
            q.bindValue(2, Text(path.Key()));
            if (!Exec(q, status))
                return false;
        }
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!InsertSplit(path.Child(Path::FromKeys({it.key()})), it.value(), true, status))
                return false;
        return true;
    }
    if (!parentsKnown && !EnsureBranches(path, false, status))
        return false;
    QSqlQuery& q =
        Prepared(QStringLiteral("INSERT OR REPLACE INTO nodes(path, parent, key, value) VALUES (?, ?, ?, ?)"));
    q.bindValue(0, Text(path.ToString()));
    q.bindValue(1, Text(path.Parent().ToString()));
    q.bindValue(2, Text(path.Key()));
    q.bindValue(3, Text(QString::fromUtf8(Json::ToText(value))));
    return Exec(q, status);
}

bool SqliteStore::Set(const Path& path, const QJsonValue& value, Status& status)
{
    if (path.IsRoot()) {
        if (!value.isNull() && !value.isObject()) {
            status = Status::Fail(Error::InvalidData, QStringLiteral("the root holds only an object"));
            return false;
        }
        return DeleteSubtree(QString(), status) && InsertSplit(path, value, true, status);
    }
    Row row;
    if (!NearestRow(path, row, status))
        return false;
    const QString text = path.ToString();
    if (row.exists && !row.branch && row.path != text) {
        // Below a stored record: the record is rewritten whole.
        const Path recordPath(row.path);
        QJsonValue record;
        ParseRow(row.path, row.text, record);
        const QJsonValue updated = Json::SetAt(record, path.RelativeTo(recordPath), value);
        if (updated.isNull()) {
            return DeleteSubtree(row.path, status) && Prune(recordPath.Parent(), status);
        }
        QSqlQuery& q = Prepared(QStringLiteral("UPDATE nodes SET value = ? WHERE path = ?"));
        q.bindValue(0, Text(QString::fromUtf8(Json::ToText(updated))));
        q.bindValue(1, Text(row.path));
        return Exec(q, status);
    }
    if (row.exists && row.path == text) {
        if (!DeleteSubtree(text, status))
            return false;
        if (value.isNull())
            return Prune(path.Parent(), status);
        return InsertSplit(path, value, true, status);
    }
    // Nothing stored here yet (the nearest row, if any, is a branch above).
    return InsertSplit(path, value, false, status);
}

} // namespace Backend
