/*
 * Keeps a JSON tree in the SQL table `nodes`, where a row with a NULL value is a branch and a row
 * with a value holds a whole JSON record. A read fetches the rows at and above a path, takes the
 * deepest one, and then cuts the answer out of that record or composes it from the rows below that
 * branch. A write looks for the same nearest row to choose between rewriting a record, replacing a
 * subtree and inserting new rows. Two rules hold it together: the branch rows above every stored
 * row exist, and the root has no row of its own. Statements are cached by their SQL text and
 * shared by all methods, so a result must be finished before the same text is used again. Writes
 * open no transaction themselves; Begin and Commit around them make their several statements one
 * change.
 */
#include "backend/core/SqlTreeStore.h"

#include "backend/core/JsonTree.h"

#include <QAtomicInt>
#include <QCryptographicHash>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>

#include <algorithm>

namespace Backend {

namespace {

// Qt binds a null QString as SQL NULL; the root's path is the empty text.
QString Text(const QString& s)
{
    // Without this the root would be bound as NULL, and `path = NULL` or `parent = NULL` matches
    // no row in SQL.
    return s.isNull() ? QStringLiteral("") : s;
}

// Together with `path` + "/" as the lower end this brackets exactly the rows below a path: for
// "a/b" the range from "a/b/" to "a/b0" holds "a/b/c", but neither "a/b" itself nor its sibling
// "a/bc".
QString UpperBound(const QString& path)
{
    return path + QLatin1Char('0'); // '0' follows '/': every path below `path` sorts before this
}

// The path and every path above it, as texts, the root's ("") first.
QStringList PathsDownTo(const Path& path)
{
    // For a/b/c the result is "", "a", "a/b", "a/b/c", so the text at index i is the ancestor of
    // depth i; SetMany cuts its branch list out by that.
    QStringList texts{QString()};
    // The size test spots the first key, which follows the root's empty text and must not get a
    // slash before it.
    for (const QString& key : path.Keys())
        texts.append(texts.size() == 1 ? key : texts.last() + QLatin1Char('/') + key);
    return texts;
}

// The same for many paths, each text once.
QStringList PathsDownTo(const QList<Path>& paths)
{
    // a/b and a/c share "" and "a", so they give four texts and not six; the set keeps the query
    // short when many paths have the same ancestors.
    QStringList texts;
    QSet<QString> seen;
    for (const Path& path : paths)
        for (const QString& text : PathsDownTo(path))
            if (!seen.contains(text)) {
                seen.insert(text);
                texts.append(text);
            }
    return texts;
}

// Whether a value written at `path` is stored as branch rows and the rows of its members (an
// object of objects), rather than whole in one row.
bool Splits(const Path& path, const QJsonValue& value)
{
    // Members would land one level deeper, so a value this close to the depth limit stays whole.
    if (!value.isObject() || path.Depth() >= Path::kMaxDepth - 1)
        return false;
    const QJsonObject object = value.toObject();
    // {"x":{"n":1},"y":{"n":2}} splits, while {"x":{"n":1},"n":2} stays one row because one member
    // is not an object. An empty object splits too, since the test holds over no members.
    return std::all_of(object.begin(), object.end(), [](const QJsonValue& member) { return member.isObject(); });
}

// Many rows go to SQL in statements of a few lengths only, each prepared once: the most rows that
// one statement takes, and the largest power of two up to what is left.
constexpr qsizetype kMostRows = 128;
// Gives the length of the next insert: 300 rows go as 128, 128, 32, 8 and 4. Only eight lengths
// can occur, so each insert text needs at most eight cached statements. `left` must be at least 1,
// which the caller's loop ensures.
qsizetype RowsAtOnce(qsizetype left)
{
    qsizetype n = 1;
    while (n * 2 <= std::min(left, kMostRows))
        n *= 2;
    return n;
}

// Whether any of the paths lies within another (or is another).
bool AnyOverlap(const QList<TreeStore::Change>& changes)
{
    // Pointers into `changes` are sorted, so no path is copied; they are valid only while that
    // list stays unchanged.
    QList<const Path*> sorted;
    sorted.reserve(changes.size());
    for (const auto& change : changes)
        sorted.append(&change.first);
    // Compares key by key rather than as text. As text "a/b-c" would sort between "a/b" and
    // "a/b/c", because '-' comes before '/', and the check of neighbours would miss the overlap.
    std::sort(sorted.begin(), sorted.end(), [](const Path* a, const Path* b) {
        return std::lexicographical_compare(a->Keys().begin(), a->Keys().end(), b->Keys().begin(), b->Keys().end());
    });
    // Whatever lies within a path sorts directly after it, so if any two paths overlap, some pair
    // of neighbours does. Equal paths count as overlapping as well.
    for (qsizetype i = 1; i < sorted.size(); ++i)
        if (sorted[i]->IsWithin(*sorted[i - 1]))
            return true;
    return false;
}

// The value to bind for a range end. Select compares it with the text expression for rank 4 and
// with the number expression for every other rank; ranks other than 3 and 4 carry no value of
// their own here and bind 0.
QVariant BoundValue(const Json::SortValue& s)
{
    if (s.rank == 3)
        return s.number;
    if (s.rank == 4)
        return QString::fromUtf8(s.text);
    return 0;
}

} // namespace

SqlTreeStore::SqlTreeStore(QString connectionPrefix, Dialect dialect) : dialect_(std::move(dialect))
{
    // One counter for all stores of the process: Qt finds connections by name, so two stores with
    // the same prefix must not end up with the same one.
    static QAtomicInt counter;
    connection_ = QStringLiteral("%1-%2").arg(connectionPrefix).arg(counter.fetchAndAddRelaxed(1));
}

SqlTreeStore::~SqlTreeStore()
{
    // The cached queries hold on to the connection, and Qt wants none left in use when a
    // connection is removed. The handle that closes it is a temporary for the same reason: it is
    // gone before removeDatabase runs.
    statements_.clear();
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

// Makes an SQL text literal by doubling each single quote: it's becomes 'it''s'. Nothing else is
// escaped.
QString SqlTreeStore::Quoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Takes the names of order indexes that are already known, so that EnsureOrderIndex issues no
// CREATE INDEX for them.
void SqlTreeStore::SetOpen(QStringList orderIndexes)
{
    for (QString& name : orderIndexes)
        orderIndexes_.insert(std::move(name));
    open_ = true;
}

QString SqlTreeStore::OrderPath(const Query& query) const
{
    // Only an order by child has keys to follow; for any other order the dialect gets an empty
    // list.
    return dialect_.jsonPath(query.GetOrder() == Query::Order::Child ? query.OrderPath().Keys() : QStringList());
}

// Returns the one query kept for this exact text. A second call with the same text hands out the
// same object, and running it again discards rows still being read, so callers read to the end and
// call finish() first. The reference outlives later insertions, as the map holds shared pointers.
QSqlQuery& SqlTreeStore::Prepared(const QString& sql)
{
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        auto q = std::make_shared<QSqlQuery>(QSqlDatabase::database(connection_, false));
        q->prepare(sql);
        it = statements_.insert(sql, q);
    }
    return **it;
}

Status SqlTreeStore::Fail(const QSqlError& error) const
{
    // A dialect that cannot tell a lost connection leaves `lost` empty, and then each failure
    // counts as a storage error.
    return Status::Fail(dialect_.lost && dialect_.lost(error) ? Error::Unavailable : Error::Storage, error.text());
}

// Touches `status` only on failure, so a caller can pass the same one through a chain of steps and
// the failing step's error stays in it.
bool SqlTreeStore::Exec(QSqlQuery& q, Status& status)
{
    if (q.exec())
        return true;
    status = Fail(q);
    qCritical().noquote() << "Backend store:" << status.message;
    return false;
}

// Returns false for an unreadable row but sets no status: that is not a failure of the store.
// ComposeBelow and Select skip such a row, while ValueFrom ignores the result and goes on with
// null.
bool SqlTreeStore::ParseRow(const QString& path, const QByteArray& text, QJsonValue& value) const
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

// Runs `sql` with its %1 replaced by a list of `item`, once for each stretch of up to 128 entries.
// `bind` gets the index of the entry's first placeholder and the entry's number. With a count of 0
// no statement runs and the answer is true.
bool SqlTreeStore::SelectIn(const QString& sql, const QString& item, qsizetype count, const BindRow& bind,
                            const std::function<void(const QSqlQuery&)>& found, Status& status)
{
    // Lists of a few lengths, the last one padded with its last item (found once all the same).
    const int perItem = int(item.count(QLatin1Char('?')));
    for (qsizetype from = 0; from < count;) {
        const qsizetype left = count - from;
        // Rounds up to a power of two, where the inserts round down: 5 entries use a list of 8,
        // and 300 go as 128, 128 and a list of 64 for the last 44.
        qsizetype length = 1;
        while (length < std::min(left, kMostRows))
            length *= 2;
        QStringList items;
        items.fill(item, length);
        QSqlQuery& q = Prepared(sql.arg(items.join(QLatin1Char(','))));
        // Positions past the end repeat the last entry: with 5 left, the positions 0 to 7 bind the
        // entries 0, 1, 2, 3, 4, 4, 4, 4.
        for (qsizetype i = 0; i < length; ++i)
            bind(q, int(i) * perItem, from + std::min(i, left - 1));
        if (!Exec(q, status))
            return false;
        while (q.next())
            found(q);
        // Releases the result, since the next round or another caller may use the same cached
        // statement.
        q.finish();
        from += std::min(left, length);
    }
    return true;
}

bool SqlTreeStore::RowsAt(const QStringList& paths, QHash<QString, Row>& rows, Status& status)
{
    // The "%1" passed as the second argument puts a placeholder back into the text, which SelectIn
    // then fills with the list. Paths that have no row are simply absent from `rows`.
    return SelectIn(
        QStringLiteral("SELECT path, %1 FROM nodes WHERE path IN (%2)").arg(dialect_.valueOut, QStringLiteral("%1")),
        QStringLiteral("?"), paths.size(),
        [&](QSqlQuery& q, int first, qsizetype i) { q.bindValue(first, Text(paths[i])); },
        [&](const QSqlQuery& q) {
            const QString path = q.value(0).toString();
            rows.insert(path, Row{true, q.value(1).isNull(), path, q.value(1).toString().toUtf8()});
        },
        status);
}

// Walks from the path itself upwards and stops at the first row. `rows` must have been loaded for
// all ancestors of the path, or a row above the true nearest could be taken. With no row at all
// the result has `exists` false.
SqlTreeStore::Row SqlTreeStore::Nearest(const Path& path, const QHash<QString, Row>& rows)
{
    const QStringList candidates = PathsDownTo(path);
    for (qsizetype i = candidates.size() - 1; i >= 0; --i)
        if (const auto it = rows.constFind(Text(candidates[i])); it != rows.constEnd())
            return *it;
    return Row{};
}

bool SqlTreeStore::NearestRow(const Path& path, Row& row, Status& status)
{
    // The path and every path above it, asked at once: the deepest row there is the nearest.
    QHash<QString, Row> rows;
    if (!RowsAt(PathsDownTo(path), rows, status))
        return false;
    row = Nearest(path, rows);
    return true;
}

// Builds the object below a branch, or the whole tree for the empty path, from record rows alone;
// branch rows add nothing and are filtered out in SQL. If nothing is found the value is null, so a
// branch without records reads as missing.
bool SqlTreeStore::ComposeBelow(const QString& path, QJsonValue& value, Status& status)
{
    const bool root = path.isEmpty();
    QSqlQuery& q = Prepared((root ? QStringLiteral("SELECT path, %1 FROM nodes WHERE value IS NOT NULL ORDER BY path")
                                  : QStringLiteral("SELECT path, %1 FROM nodes WHERE path > ? AND path < ? AND "
                                                   "value IS NOT NULL ORDER BY path"))
                                .arg(dialect_.valueOut));
    if (!root) {
        q.bindValue(0, Text(path + QLatin1Char('/')));
        q.bindValue(1, Text(UpperBound(path)));
    }
    if (!Exec(q, status))
        return false;
    // Rows arrive grouped by their parents; a stack of open objects builds the tree in one pass.
    const int base = root ? 0 : int(path.count(QLatin1Char('/'))) + 1;
    // `open` always has one object more than `openKeys` has keys: the first is the result, and
    // each key names the object above it on the stack.
    QStringList openKeys;
    QList<QJsonObject> open{QJsonObject()};
    // Qt's JSON objects are values, so an inner object reaches its parent only when it is inserted
    // here, on closing. One that received nothing is dropped.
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
        // Counts the open objects this row shares, never its own last key. With the rows x/p, x/q
        // and y/r/s, the second keeps x open; the third shares nothing, so x is closed into the
        // result and y and r are opened.
        qsizetype common = 0;
        while (common < openKeys.size() && common < keys.size() - 1 && openKeys[common] == keys[common])
            ++common;
        closeTo(common);
        for (qsizetype i = common; i < keys.size() - 1; ++i) {
            openKeys.append(keys[i]);
            // Starts from what the parent already holds under this key, so coming back to a closed
            // object adds to it instead of replacing it.
            open.append(QJsonObject(open.last().value(keys[i]).toObject()));
        }
        if (!rowValue.isNull())
            open.last().insert(keys.last(), rowValue);
    }
    q.finish();
    // The objects still open after the last row would otherwise be missing from the result.
    closeTo(0);
    value = open.first().isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(open.first());
    return true;
}

bool SqlTreeStore::Read(const Path& path, QJsonValue& value, Status& status)
{
    Row row;
    return NearestRow(path, row, status) && ValueFrom(path, row, value, status);
}

bool SqlTreeStore::ReadMany(const QList<Path>& paths, QList<QJsonValue>& values, Status& status)
{
    // Every row at or above any of the paths, in a few statements: each path's nearest is among them.
    QHash<QString, Row> rows;
    if (!RowsAt(PathsDownTo(paths), rows, status))
        return false;
    // One value for each path, in the order given, with null for what is missing. Only paths that
    // are branches cost a further statement each.
    values.clear();
    values.reserve(paths.size());
    for (const Path& path : paths) {
        QJsonValue value;
        if (!ValueFrom(path, Nearest(path, rows), value, status))
            return false;
        values.append(value);
    }
    return true;
}

// Turns a path's nearest row into its value. No row means missing, except at the root, which has
// none even when the tree is full. A branch above the path also means missing, as any deeper row
// would have been nearer. A record at or above holds the answer: with {"c":{"d":5}} stored at a/b,
// reading a/b/c/d gives 5.
bool SqlTreeStore::ValueFrom(const Path& path, const Row& row, QJsonValue& value, Status& status)
{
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

// Finds table/x/key when only the table and the key are known, as with a post found by its id
// under an unknown poster. True with `found` empty means there is no such record; false means that
// the statement failed.
bool SqlTreeStore::FindRecord(const Path& table, const QString& key, std::optional<Path>& found, Status& status)
{
    // A seek in nodes_keys over the parents below the table ('0' follows '/'); the shortest parent
    // is the only one a record can have, deeper rows of the same key are not records of the table.
    const QString prefix = table.ToString() + QLatin1Char('/');
    QSqlQuery& q = Prepared(QStringLiteral("SELECT parent FROM nodes WHERE key = ? AND parent > ? AND parent < ? "
                                           "ORDER BY length(parent) LIMIT 1"));
    q.bindValue(0, Text(key));
    q.bindValue(1, Text(prefix));
    q.bindValue(2, Text(table.ToString() + QLatin1Char('0')));
    if (!Exec(q, status))
        return false;
    found.reset();
    if (q.next()) {
        const QString parent = q.value(0).toString();
        // Only one key may lie between the table and the record, so a parent with a further slash
        // is refused.
        if (!parent.mid(prefix.size()).contains(QLatin1Char('/')))
            found = Path(parent).Child(key);
    }
    q.finish();
    return true;
}

bool SqlTreeStore::EnsureOrderIndex(const Query& query, Status& status)
{
    const QString jp = OrderPath(query);
    // The index name follows from the JSON path alone, so each store arrives at the same one. The
    // hashed form has a fixed length however long the path is.
    const QByteArray id = dialect_.hexIndexNames
                              ? jp.toUtf8().toHex()
                              : QCryptographicHash::hash(jp.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    const QString name = QStringLiteral("order_") + QString::fromLatin1(id);
    if (orderIndexes_.contains(name))
        return true;
    const OrderExpressions e = dialect_.order(jp);
    // A dialect may use one expression for both numbers and texts; it is then listed once, just as
    // in the ORDER BY that Select builds.
    const QString values = e.number == e.text ? e.number : e.number + QLatin1Char(',') + e.text;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // IF NOT EXISTS lets the statement succeed when the index is there but not yet known to this
    // store.
    if (!q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1\" ON nodes(parent, %2, %3, key)")
                    .arg(name, e.rank, values))) {
        status = Fail(q);
        return false;
    }
    // Remembered only after success, so a failed attempt is made again by the next query.
    orderIndexes_.insert(name);
    return true;
}

// Has two ways to answer: Json::Evaluate on the value in memory, or SQL over the child rows when
// the path is a branch whose children are all stored whole. Either way the children come out in
// ascending order, also when the limit counts from the last.
bool SqlTreeStore::Select(const Query& query, QList<QPair<QString, QJsonValue>>& children, Status& status)
{
    children.clear();
    const Path& path = query.GetPath();
    Row row;
    if (!NearestRow(path, row, status))
        return false;
    // The root has no row, so the absence of one there means the top of the tree and not a missing
    // value.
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
    // One branch among the children is enough to leave SQL, as neither its value nor its sort
    // value is in its own row.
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
    // Runs one SELECT and appends to `children`. The binds follow the parent, in the order of the
    // question marks in `where`.
    auto run = [&](const QString& where, const QVariantList& binds, const QString& order) {
        QString sql = QStringLiteral("SELECT key, %1 FROM nodes WHERE parent = ?%2 ORDER BY %3")
                          .arg(dialect_.valueOut, where, order);
        // Earlier runs use up part of the limit: with a limit of 10 and 4 children found, this run
        // asks for 6. A limit of 0 or less means none.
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
    // A limit from the last reads backwards, so that LIMIT keeps the highest entries; the list is
    // turned round at the end.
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
    const OrderExpressions x = dialect_.order(OrderPath(query));
    const QString& rank = x.rank;
    // Within one rank the value is a number or a text; across ranks, both in turn.
    auto valueOf = [&](int r) { return r == 4 ? x.text : x.number; };
    const QString values = x.number == x.text ? x.number + dir : x.number + dir + QLatin1Char(',') + x.text + dir;
    // One SELECT over one stretch of the order index; `binds` must match the placeholders of
    // `where` in order.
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
    // The range ends before it starts; `children` is already empty.
    if (start && end && e.rank < s.rank)
        return true;
    // Adds the run for a single rank, cut by either bound, both or none.
    auto oneRank = [&](int r, const Query::Bound* lower, const Json::SortValue* lv, const Query::Bound* upper,
                       const Json::SortValue* uv) {
        const QString& value = valueOf(r);
        // Ordered by every column of the index, so that the run reads it in order.
        Run run{QStringLiteral(" AND %1 = ?").arg(rank), {r}, values + QStringLiteral(",key") + dir};
        if (lower) {
            run.where += QStringLiteral(" AND %1 >= ?").arg(value);
            run.binds << BoundValue(*lv);
            // A bound with a key begins in the middle of equal values. Starting at value 5 and key
            // "k", the child "a" with 5 is left out, "k" with 5 is kept, and "a" with 6 is kept.
            // The plain >= remains in front, so the index can still seek to the start.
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
    // With both bounds in one rank a single run takes both; two runs would return the children
    // between them twice.
    const bool sameRank = start && end && s.rank == e.rank;
    if (start)
        oneRank(s.rank, &*start, &s, sameRank ? &*end : nullptr, &e);
    // Both ends are exclusive, so -1 and 6 stand for no bound. A start at the number 5 gives a run
    // of rank 3 from 5 on, then one over the ranks above 3. Bounds of ranks 3 and 4 have nothing
    // between them and need no middle run, and without bounds this run is the only one.
    const int lo = start ? s.rank : -1;
    const int hi = end ? e.rank : 6;
    if (!sameRank && lo + 1 < hi)
        runs.append({QStringLiteral(" AND %1 > ? AND %1 < ?").arg(rank),
                     {lo, hi},
                     rank + dir + QLatin1Char(',') + values + QStringLiteral(",key") + dir});
    if (end && !sameRank)
        oneRank(e.rank, nullptr, nullptr, &*end, &e);
    // Reading from the last, the highest ranks must come first, or the limit would be spent on the
    // lowest.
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

// An unknown write is no error: the result is true and `outcome` is empty.
bool SqlTreeStore::RecordedWrite(const QString& uid, const QString& writeId, QByteArray& outcome, Status& status)
{
    QHash<WriteKey, QByteArray> outcomes;
    if (!RecordedWrites({{uid, writeId}}, outcomes, status))
        return false;
    outcome = outcomes.value({uid, writeId});
    return true;
}

// Writes that were not recorded are absent from `outcomes`, and entries already in it stay. Each
// pair takes two placeholders, so pair 3 is bound at 6 and 7.
bool SqlTreeStore::RecordedWrites(const QList<WriteKey>& ids, QHash<WriteKey, QByteArray>& outcomes, Status& status)
{
    return SelectIn(
        QStringLiteral("SELECT uid, write_id, outcome FROM writes WHERE (uid, write_id) IN (VALUES %1)"),
        QStringLiteral("(?, ?)"), ids.size(),
        [&](QSqlQuery& q, int first, qsizetype i) {
            q.bindValue(first, Text(ids[i].first));
            q.bindValue(first + 1, Text(ids[i].second));
        },
        [&](const QSqlQuery& q) {
            outcomes.insert({q.value(0).toString(), q.value(1).toString()}, q.value(2).toString().toUtf8());
        },
        status);
}

bool SqlTreeStore::RecordWrite(const QString& uid, const QString& writeId, const QByteArray& outcome, Status& status)
{
    return RecordWrites({{uid, writeId, outcome}}, status);
}

// Has no ON CONFLICT clause, unlike the inserts into `nodes`: a record that breaks a key of the
// table fails the statement and is neither skipped nor put in place of the old one.
bool SqlTreeStore::RecordWrites(const QList<WriteRecord>& records, Status& status)
{
    return InsertRows(
        QStringLiteral("INSERT INTO writes(uid, write_id, outcome) VALUES %1"), QStringLiteral("(?, ?, ?)"),
        records.size(),
        [&](QSqlQuery& q, int first, qsizetype i) {
            q.bindValue(first, Text(records[i].uid));
            q.bindValue(first + 1, Text(records[i].writeId));
            q.bindValue(first + 2, QString::fromUtf8(records[i].outcome));
        },
        status);
}

// Inserts `count` rows in statements of exact lengths, since a padded list as in SelectIn would
// insert a row twice. A count of 0 succeeds without a statement, which SetMany relies on. If a
// later statement fails, the earlier ones have already run, so the caller must roll back.
bool SqlTreeStore::InsertRows(const QString& sql, const QString& row, qsizetype count, const BindRow& bind,
                              Status& status)
{
    const int perRow = int(row.count(QLatin1Char('?')));
    for (qsizetype from = 0; from < count;) {
        const qsizetype length = RowsAtOnce(count - from);
        QStringList rows;
        rows.fill(row, length);
        QSqlQuery& q = Prepared(sql.arg(rows.join(QLatin1Char(','))));
        for (qsizetype i = 0; i < length; ++i)
            bind(q, int(i) * perRow, from + i);
        if (!Exec(q, status))
            return false;
        from += length;
    }
    return true;
}

bool SqlTreeStore::Begin(Status& status)
{
    QSqlQuery& q = Prepared(dialect_.begin);
    return Exec(q, status);
}

bool SqlTreeStore::Commit(Status& status)
{
    QSqlQuery& q = Prepared(QStringLiteral("COMMIT"));
    if (Exec(q, status))
        return true;
    // A failed commit must not leave a transaction open on the connection. `status` keeps the
    // commit's own error, because Rollback reports none.
    Rollback();
    return false;
}

void SqlTreeStore::Rollback()
{
    QSqlQuery& q = Prepared(QStringLiteral("ROLLBACK"));
    // Bypasses Exec on purpose of its signature: there is no status to fill, and a failure here is
    // not logged.
    q.exec();
}

// Removes the path and everything below it, but leaves the branch rows above, which the caller
// prunes if they are now empty.
bool SqlTreeStore::DeleteSubtree(const QString& path, Status& status)
{
    if (path.isEmpty()) {
        QSqlQuery& all = Prepared(QStringLiteral("DELETE FROM nodes"));
        return Exec(all, status);
    }
    QSqlQuery& self = Prepared(QStringLiteral("DELETE FROM nodes WHERE path = ?"));
    self.bindValue(0, Text(path));
    if (!Exec(self, status))
        return false;
    // The path itself and the rows below it take two statements, because a single range from "a/b"
    // to "a/b0" would also catch the sibling "a/b-c".
    QSqlQuery& below = Prepared(QStringLiteral("DELETE FROM nodes WHERE path > ? AND path < ?"));
    below.bindValue(0, Text(path + QLatin1Char('/')));
    below.bindValue(1, Text(UpperBound(path)));
    return Exec(below, status);
}

// Called with the parent of what was removed. After the last child of a/b is gone, a/b has no rows
// under it and is deleted; then a is checked, and the walk ends there if a has another child.
bool SqlTreeStore::Prune(Path path, Status& status)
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
        // The NULL test confines this to branch rows; a stored record is never removed here.
        QSqlQuery& del = Prepared(QStringLiteral("DELETE FROM nodes WHERE path = ? AND value IS NULL"));
        del.bindValue(0, Text(path.ToString()));
        if (!Exec(del, status))
            return false;
        path = path.Parent();
    }
    return true;
}

// Makes the missing branch rows above a path, and the path's own on request: for a/b/c that is a
// and a/b, plus a/b/c with `includeSelf`. Existing rows are left alone, so the caller must first
// make sure that none of them is a stored record.
bool SqlTreeStore::EnsureBranches(const Path& path, bool includeSelf, Status& status)
{
    const int last = includeSelf ? path.Depth() : path.Depth() - 1;
    if (last <= 0)
        return true;
    // One statement for all of them.
    QStringList rows;
    // The text depends only on the number of levels, so there is one cached statement for each
    // depth.
    rows.fill(QStringLiteral("(?, ?, ?, NULL)"), last);
    QSqlQuery& q =
        Prepared(QStringLiteral("INSERT INTO nodes(path, parent, key, value) VALUES %1 ON CONFLICT DO NOTHING")
                     .arg(rows.join(QLatin1Char(','))));
    QString parent;
    for (int i = 0; i < last; ++i) {
        const QString key = path.Keys()[i];
        const QString here = parent.isEmpty() ? key : parent + QLatin1Char('/') + key;
        q.bindValue(3 * i, Text(here));
        q.bindValue(3 * i + 1, Text(parent));
        q.bindValue(3 * i + 2, Text(key));
        parent = here;
    }
    return Exec(q, status);
}

// Stores a value where nothing is left at or below the path. `parentsKnown` promises that all
// branch rows above exist. {"x":{"n":1},"y":{"n":2}} at t becomes a branch t and the records t/x
// and t/y.
bool SqlTreeStore::InsertSplit(const Path& path, const QJsonValue& value, bool parentsKnown, Status& status)
{
    // Null stores nothing, and returning before any branch row is made leaves no empty branch
    // behind.
    if (value.isNull())
        return true;
    // The root always takes this way, even when its members are not all objects: {"n":1} at the
    // root becomes a record at n.
    if (Splits(path, value) || path.IsRoot()) {
        // When the parents are not known, one statement makes the path's own branch row along with
        // those above; otherwise the insert below adds it.
        if (!path.IsRoot() && !EnsureBranches(path, !parentsKnown ? true : false, status))
            return false;
        if (!path.IsRoot() && parentsKnown) {
            QSqlQuery& q = Prepared(QStringLiteral(
                "INSERT INTO nodes(path, parent, key, value) VALUES (?, ?, ?, NULL) ON CONFLICT DO NOTHING"));
            q.bindValue(0, Text(path.ToString()));
            q.bindValue(1, Text(path.Parent().ToString()));
            q.bindValue(2, Text(path.Key()));
            if (!Exec(q, status))
                return false;
        }
        const QJsonObject object = value.toObject();
        // This path's branch row is in place by now, so the members need not look for their
        // parents.
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!InsertSplit(path.Child(Path::FromKeys({it.key()})), it.value(), true, status))
                return false;
        return true;
    }
    if (!parentsKnown && !EnsureBranches(path, false, status))
        return false;
    QSqlQuery& q = Prepared(QStringLiteral("INSERT INTO nodes(path, parent, key, value) VALUES (?, ?, ?, %1) "
                                           "ON CONFLICT (path) DO UPDATE SET value = excluded.value")
                                .arg(dialect_.valueIn));
    q.bindValue(0, Text(path.ToString()));
    q.bindValue(1, Text(path.Parent().ToString()));
    q.bindValue(2, Text(path.Key()));
    q.bindValue(3, Text(QString::fromUtf8(Json::ToText(value))));
    return Exec(q, status);
}

// Chooses by the nearest row: inside a record, exactly at the path, or nothing stored there.
// Setting null where nothing is stored changes nothing.
bool SqlTreeStore::Set(const Path& path, const QJsonValue& value, Status& status)
{
    if (path.IsRoot()) {
        if (!value.isNull() && !value.isObject()) {
            status = Status::Fail(Error::InvalidData, QStringLiteral("the root holds only an object"));
            return false;
        }
        // Replacing the root means emptying the table first; null then inserts nothing and leaves
        // the tree empty.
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
        // With {"c":1,"d":2} at a/b, setting a/b/c to null rewrites the row as {"d":2}. When
        // nothing is left, the row goes, along with any branches it leaves empty.
        const QJsonValue updated = Json::SetAt(record, path.RelativeTo(recordPath), value);
        if (updated.isNull()) {
            return DeleteSubtree(row.path, status) && Prune(recordPath.Parent(), status);
        }
        // The record stays one row whatever the new value looks like; only InsertSplit divides a
        // value into rows.
        QSqlQuery& q = Prepared(QStringLiteral("UPDATE nodes SET value = %1 WHERE path = ?").arg(dialect_.valueIn));
        q.bindValue(0, Text(QString::fromUtf8(Json::ToText(updated))));
        q.bindValue(1, Text(row.path));
        return Exec(q, status);
    }
    if (row.exists && row.path == text) {
        // Whatever was below goes first, or old children would survive under the new value. The
        // branch rows above were needed by the old row and so exist already, hence `true` for the
        // insert.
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

namespace Backend {

bool SqlTreeStore::SetMany(const QList<Change>& changes, Status& status)
{
    // Paths that overlap are applied in turn, as they were given.
    if (changes.size() < 2 || AnyOverlap(changes))
        return TreeStore::SetMany(changes, status);
    // A record stored whole where nothing is stored, or in place of a record stored whole, is one
    // row of a statement for many, below branch rows ensured by one more; anything else (a
    // removal, a value split into rows, a write inside a record) is set on its own. With no path
    // within another, neither kind touches the other's rows, except branch rows that a removal
    // prunes and the statement for many makes again.
    QList<Path> paths;
    paths.reserve(changes.size());
    for (const auto& change : changes)
        paths.append(change.first);
    // Read once for all changes. The loop may change rows through Set, but since no path lies
    // within another, what this says about the remaining paths still decides correctly between the
    // batch and Set.
    QHash<QString, Row> rows;
    if (!RowsAt(PathsDownTo(paths), rows, status))
        return false;
    QList<qsizetype> whole;
    QStringList branches;
    QSet<QString> branchSet;
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const auto& [path, value] = changes[i];
        if (path.IsRoot() || value.isNull() || Splits(path, value)) {
            if (!Set(path, value, status))
                return false;
            continue;
        }
        const Row row = Nearest(path, rows);
        const QString text = path.ToString();
        // Free means one upsert is enough: no row at or above, a branch above, or a record exactly
        // here. A branch exactly here has children to delete first. Below a record, a/b/c and
        // a/b/d both rewrite a/b, so each goes through Set, which reads the record afresh and sees
        // the other's change.
        const bool free = !row.exists || (row.branch && row.path != text) || (!row.branch && row.path == text);
        if (!free) {
            if (!Set(path, value, status))
                return false;
            continue;
        }
        whole.append(i);
        // Drops the root and the path itself: a/b/c needs a and a/b, and a path of one key needs
        // none.
        const QStringList above = PathsDownTo(path).mid(1, path.Depth() - 1);
        for (const QString& branch : above)
            if (!branchSet.contains(branch)) {
                branchSet.insert(branch);
                branches.append(branch);
            }
    }
    // Must come after the loop: removing a/x may have pruned the branch a, which a new record a/y
    // in this batch needs again.
    const bool branched = InsertRows(
        QStringLiteral("INSERT INTO nodes(path, parent, key, value) VALUES %1 ON CONFLICT DO NOTHING"),
        QStringLiteral("(?, ?, ?, NULL)"), branches.size(),
        [&](QSqlQuery& q, int first, qsizetype i) {
            const Path branch(branches[i]);
            q.bindValue(first, Text(branches[i]));
            q.bindValue(first + 1, Text(branch.Parent().ToString()));
            q.bindValue(first + 2, Text(branch.Key()));
        },
        status);
    // The upsert must not meet the same path twice in one statement, which PostgreSQL refuses;
    // equal paths count as overlapping and never get this far.
    return branched && InsertRows(
                           QStringLiteral("INSERT INTO nodes(path, parent, key, value) VALUES %1 "
                                          "ON CONFLICT (path) DO UPDATE SET value = excluded.value"),
                           QStringLiteral("(?, ?, ?, %1)").arg(dialect_.valueIn), whole.size(),
                           [&](QSqlQuery& q, int first, qsizetype i) {
                               const auto& [path, value] = changes[whole[i]];
                               q.bindValue(first, Text(path.ToString()));
                               q.bindValue(first + 1, Text(path.Parent().ToString()));
                               q.bindValue(first + 2, Text(path.Key()));
                               q.bindValue(first + 3, Text(QString::fromUtf8(Json::ToText(value))));
                           },
                           status);
}

} // namespace Backend
