#pragma once

#include "backend/db/Path.h"
#include "backend/db/Query.h"
#include "backend/db/Status.h"

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <memory>

namespace Backend {

// The JSON tree in one SQLite file. Use it on one thread only: it holds the file's one writing
// connection.
//
// Layout: a row per record. Writing an object whose members are all objects (a list, a table of
// users) makes a branch row and goes on into the members; anything else at that point is stored
// whole as one row of JSON text. A write below a stored row rewrites that row. No row lies below
// another row that holds a value, so every value has exactly one place. Children of a branch are
// found by their parent's path, and a query ordered by a child reads an index on that child,
// made the first time that child is asked for.
class SqliteStore {
public:
    enum class OpenOutcome { Ok, CannotOpen, Damaged, TooNew, MigrationFailed };

    SqliteStore();
    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    OpenOutcome Open(const QString& filePath, int maxPages, QString* message);
    bool IsOpen() const { return open_; }

    // A whole value (null when there is none).
    bool Read(const Path& path, QJsonValue& value, Status& status);
    // A query's children, in its order.
    bool Select(const Query& query, QList<QPair<QString, QJsonValue>>& children, Status& status);

    // The outcome kept for a client's write id (empty when there is none); recording one belongs
    // in the commit of the write itself.
    bool RecordedWrite(const QString& uid, const QString& writeId, QByteArray& outcome, Status& status);
    bool RecordWrite(const QString& uid, const QString& writeId, const QByteArray& outcome, Status& status);

    // Writes (inside Begin/Commit). `value` must be normalised already.
    bool Begin(Status& status);
    bool Set(const Path& path, const QJsonValue& value, Status& status);
    bool Commit(Status& status);
    void Rollback();

private:
    struct Row {
        bool exists = false;
        bool branch = false;
        QString path;
        QByteArray text;
    };
    bool RowAt(const QString& path, Row& row, Status& status);
    bool NearestRow(const Path& path, Row& row, Status& status);
    bool ComposeBelow(const QString& path, QJsonValue& value, Status& status);
    bool DeleteSubtree(const QString& path, Status& status);
    bool Prune(Path path, Status& status);
    bool InsertSplit(const Path& path, const QJsonValue& value, bool parentsKnown, Status& status);
    bool EnsureBranches(const Path& path, bool includeSelf, Status& status);
    bool EnsureOrderIndex(const Query& query, Status& status);
    QSqlQuery& Prepared(const QString& sql);
    bool Exec(QSqlQuery& q, Status& status);
    Status Fail(const QSqlQuery& q) const;
    bool ParseRow(const QString& path, const QByteArray& text, QJsonValue& value) const;

    QString connection_;
    bool open_ = false;
    QHash<QString, std::shared_ptr<QSqlQuery>> statements_;
    QSet<QString> orderIndexes_;
};

} // namespace Backend
