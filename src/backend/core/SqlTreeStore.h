#pragma once

#include "backend/core/TreeStore.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <memory>

namespace Backend {

// The layout of TreeStore in one SQL table, `nodes (path, parent, key, value)`, and the outcomes
// of client writes in `writes (uid, write_id, outcome)`, over a Qt SQL
// connection that a subclass opens: the tree's logic is written once here, and each database
// gives the few texts in which its SQL differs. Every outside text reaches SQL as a bound value;
// the one exception, the child path of an order index, is made of checked keys (no quote can be
// in them) and is quoted.
class SqlTreeStore : public TreeStore {
public:
    ~SqlTreeStore() override;
    SqlTreeStore(const SqlTreeStore&) = delete;
    SqlTreeStore& operator=(const SqlTreeStore&) = delete;

    bool IsOpen() const { return open_; }

    bool Read(const Path& path, QJsonValue& value, Status& status) override;
    bool ReadMany(const QList<Path>& paths, QList<QJsonValue>& values, Status& status) override;
    bool Select(const Query& query, QList<QPair<QString, QJsonValue>>& children, Status& status) override;
    bool FindRecord(const Path& table, const QString& key, std::optional<Path>& found, Status& status) override;
    bool RecordedWrite(const QString& uid, const QString& writeId, QByteArray& outcome, Status& status) override;
    bool RecordWrite(const QString& uid, const QString& writeId, const QByteArray& outcome, Status& status) override;
    bool RecordWrites(const QList<WriteRecord>& records, Status& status) override;
    bool RecordedWrites(const QList<WriteKey>& ids, QHash<WriteKey, QByteArray>& outcomes, Status& status) override;
    bool Begin(Status& status) override;
    bool Set(const Path& path, const QJsonValue& value, Status& status) override;
    bool SetMany(const QList<Change>& changes, Status& status) override;
    bool Commit(Status& status) override;
    void Rollback() override;

    // A text as an SQL literal (standard strings: a doubled quote is the only escape), for the
    // order paths of index expressions, which take no bound values.
    static QString Quoted(const QString& text);

    // The expressions of an order by a child (or by the value): the type's rank, the number and
    // the text it is ordered by within its rank. A database with one value of either type gives
    // the same expression for both.
    struct OrderExpressions {
        QString rank, number, text;
    };
    struct Dialect {
        QString begin;      // starts a writing transaction
        QString valueIn;    // the placeholder of a stored value
        QString valueOut;   // the stored value as JSON text
        bool hexIndexNames; // index names may hold the whole order path (else a digest of it)
        OrderExpressions (*order)(const QString& jsonPath);
        // A JSON path literal of the order's keys, quoted for this database.
        QString (*jsonPath)(const QStringList& keys);
        // Whether an error says the connection is gone (then Unavailable, not Storage); none: never.
        bool (*lost)(const QSqlError& error) = nullptr;
    };

protected:
    SqlTreeStore(QString connectionPrefix, Dialect dialect);
    const QString& Connection() const { return connection_; }
    void SetOpen(QStringList orderIndexes);
    QSqlQuery& Prepared(const QString& sql);
    bool Exec(QSqlQuery& q, Status& status);
    Status Fail(const QSqlQuery& q) const { return Fail(q.lastError()); }
    Status Fail(const QSqlError& error) const;
    // Drops the prepared statements (before the connection is remade).
    void ForgetStatements() { statements_.clear(); }

private:
    struct Row {
        bool exists = false;
        bool branch = false;
        QString path;
        QByteArray text;
    };
    // The rows stored at any of `paths` (texts), by path.
    bool RowsAt(const QStringList& paths, QHash<QString, Row>& rows, Status& status);
    // The deepest of `rows` at or above `path` (none when there is none).
    static Row Nearest(const Path& path, const QHash<QString, Row>& rows);
    bool NearestRow(const Path& path, Row& row, Status& status);
    // The value at `path`, whose nearest row is `row`.
    bool ValueFrom(const Path& path, const Row& row, QJsonValue& value, Status& status);
    // Rows inserted by `sql`, whose "%1" takes the rows' placeholders, `row` for each; `bind`
    // binds row `i` from placeholder `first` on.
    using BindRow = std::function<void(QSqlQuery& q, int first, qsizetype i)>;
    bool InsertRows(const QString& sql, const QString& row, qsizetype count, const BindRow& bind, Status& status);
    // Rows selected by `sql`, whose "%1" takes a list of `count` items, `item` for each; `found`
    // is called with each row that comes back.
    bool SelectIn(const QString& sql, const QString& item, qsizetype count, const BindRow& bind,
                  const std::function<void(const QSqlQuery&)>& found, Status& status);
    bool ComposeBelow(const QString& path, QJsonValue& value, Status& status);
    bool DeleteSubtree(const QString& path, Status& status);
    bool Prune(Path path, Status& status);
    bool InsertSplit(const Path& path, const QJsonValue& value, bool parentsKnown, Status& status);
    bool EnsureBranches(const Path& path, bool includeSelf, Status& status);
    bool EnsureOrderIndex(const Query& query, Status& status);
    QString OrderPath(const Query& query) const;
    bool ParseRow(const QString& path, const QByteArray& text, QJsonValue& value) const;

    QString connection_;
    Dialect dialect_;
    bool open_ = false;
    QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
    QSet<QString> orderIndexes_;
};

} // namespace Backend
