/*
 * Carries out the picture calls as statements on one PostgreSQL table. Store, Read, Erase, IdOf
 * and PathOfId wrap their statements in a step that Again runs, once or twice, on the connection
 * that the link looks after. Store and Erase lock the path's row in a transaction before they ask
 * the policy, so the owner they judge by is still the owner when they write. A row whose bytes are
 * NULL is an address without a file.
 */
#include "backend/files/PostgresFiles.h"

#include "backend/core/PostgresConnection.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace Backend {

namespace {

constexpr qint64 kPicturesLock = 0x51564E04; // held by the one server that makes the table

QSqlDatabase Db(const QString& connection)
{
    return QSqlDatabase::database(connection, false);
}

// The statement's failure, without its bound values (the bytes, a user's id).
Status Failed(const QSqlQuery& q)
{
    qCritical().noquote() << "Backend pictures:" << q.lastQuery().left(60) << q.lastError().text();
    return Status::Fail(Error::Storage, QStringLiteral("the pictures' database failed: %1").arg(q.lastError().text()));
}

Status CheckedPath(const QString& path)
{
    if (QString reason = FileStorage::CheckPath(path); !reason.isEmpty())
        return Status::Fail(Error::InvalidPath, reason + QStringLiteral(": \"") + path.left(200) + QLatin1Char('"'));
    return Status::Ok();
}

// A transaction that rolls back unless it was committed.
class Transaction {
public:
    explicit Transaction(const QString& connection) : db_(Db(connection)) { open_ = db_.transaction(); }
    ~Transaction()
    {
        if (open_)
            db_.rollback();
    }
    bool IsOpen() const { return open_; }
    Status Commit()
    {
        // Cleared before the commit, so the destructor does not roll back after it, whether it
        // succeeds or fails.
        open_ = false;
        if (db_.commit())
            return Status::Ok();
        return Status::Fail(Error::Storage,
                            QStringLiteral("the pictures' database failed: %1").arg(db_.lastError().text()));
    }

private:
    QSqlDatabase db_;
    bool open_ = false;
};

// The path's row, made with a new address when there is none, locked until the commit.
Status LockRow(QSqlQuery& q, const QString& path, QString& owner, qint64& size)
{
    // FOR UPDATE can lock only a row that exists, so one is inserted first. On a known path the
    // insert does nothing and the fresh id is dropped. A row without bytes has size 0.
    q.prepare(QStringLiteral("INSERT INTO pictures (path, id) VALUES (?, ?) ON CONFLICT (path) DO NOTHING"));
    q.addBindValue(path);
    q.addBindValue(FileStore::NewId());
    if (!q.exec())
        return Failed(q);
    q.prepare(QStringLiteral("SELECT owner, coalesce(octet_length(bytes), 0) FROM pictures WHERE path = ? FOR UPDATE"));
    q.addBindValue(path);
    if (!q.exec() || !q.next())
        return Failed(q);
    owner = q.value(0).toString();
    size = q.value(1).toLongLong();
    return Status::Ok();
}

} // namespace

// The random connection name keeps two stores in one process apart. connection_ must stay declared
// before link_, which is built from it, and the link's callback holds this, so the link must not
// outlive the store.
PostgresFiles::PostgresFiles(QString url, qint64 maxBytes, const AccessPolicy& policy, const TreeView& tree)
    : url_(std::move(url)),
      connection_(QStringLiteral("backend-files-pg-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      link_(std::make_unique<Postgres::Link>(connection_, nullptr, [this] { return MakeTable(); })),
      maxBytes_(maxBytes),
      policy_(policy),
      tree_(tree)
{
}

PostgresFiles::~PostgresFiles()
{
    if (QSqlDatabase::contains(connection_)) {
        Db(connection_).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

QString PostgresFiles::Prepare()
{
    QString problem;
    switch (link_->Open(url_, &problem)) {
    case Postgres::Link::Opened::Ready: return {};
    case Postgres::Link::Opened::Waiting:
        // A waiting store counts as prepared, because Again calls Ensure before each step.
        qWarning().noquote() << "Backend pictures: waiting for the database:" << problem;
        return {};
    case Postgres::Link::Opened::Failed: break;
    }
    return problem;
}

QString PostgresFiles::MakeTable() const
{
    QString problem;
    QSqlQuery q(Db(connection_));
    // Servers that start at once make the table one after the other.
    if (!q.exec(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(kPicturesLock)))
        return q.lastError().text();
    // IF NOT EXISTS alone does not keep two servers from colliding when both create the table at
    // the same moment, hence the lock. An error is copied into problem rather than returned, so
    // that the unlock still runs: the lock belongs to the session and would otherwise last as long
    // as the connection.
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS pictures (path TEXT COLLATE \"C\" PRIMARY KEY, "
                               "id TEXT NOT NULL UNIQUE, owner TEXT NOT NULL DEFAULT '', bytes BYTEA)")))
        problem = q.lastError().text();
    q.exec(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kPicturesLock));
    return problem;
}

// The step may run twice, so it must begin from scratch each time and set its captured results
// anew. Only Error::Storage can mean a lost connection; refusals, NotFound and the like go
// straight back.
Status PostgresFiles::Again(const std::function<Status()>& step) const
{
    const auto unreachable = [](const QString& message) {
        return Status::Fail(Error::Unavailable,
                            QStringLiteral("the pictures' database is out of reach: %1").arg(message));
    };
    QString message;
    if (!link_->Ensure(&message))
        return unreachable(message);
    // The step's transaction has ended by the time it returns, so the probe below does not run
    // inside an aborted one. "No space left" is Error::Storage too, and the probe is what stops a
    // second try of it.
    const Status status = step();
    if (status.error != Error::Storage)
        return status;
    // A connection that still answers failed this statement on its own: no second try.
    if (QSqlQuery alive(Db(connection_)); alive.exec(QStringLiteral("SELECT 1")))
        return status;
    link_->Failed();
    if (!link_->Ensure(&message))
        return unreachable(message);
    return step();
}

Status PostgresFiles::Store(const Identity& caller, const QString& path, const QByteArray& bytes) const
{
    if (Status sound = CheckedPath(path); !sound.IsOk())
        return sound;
    if (bytes.size() > FileStorage::kMaxFileBytes)
        return Status::Fail(Error::InvalidData,
                            QStringLiteral("file larger than %1 bytes").arg(FileStorage::kMaxFileBytes));
    return Again([&]() -> Status {
        Transaction t(connection_);
        if (!t.IsOpen())
            return Status::Fail(Error::Storage, Db(connection_).lastError().text());
        QSqlQuery q(Db(connection_));
        QString owner;
        qint64 size = 0;
        // From here until the commit, every early return rolls back, which also takes away a row
        // that LockRow has just made.
        if (Status locked = LockRow(q, path, owner, size); !locked.IsOk())
            return locked;
        if (Status allowed = policy_.CanWriteFile(caller, path, owner, tree_); !allowed.IsOk())
            return allowed;
        if (maxBytes_ > 0) {
            if (!q.exec(QStringLiteral("SELECT coalesce(sum(octet_length(bytes)), 0) FROM pictures")) || !q.next())
                return Failed(q);
            // The sum still holds the old bytes at this path, so their size comes off: with
            // maxBytes_ at 100, 90 stored and 30 of them here, 35 new bytes give 95 and fit, while
            // 45 give 105 and are refused.
            if (q.value(0).toLongLong() - size + bytes.size() > maxBytes_)
                return Status::Fail(Error::Storage, QStringLiteral("no space left for %1").arg(path));
        }
        // The first owner stays; a caller becomes the owner only where there is none.
        q.prepare(QStringLiteral("UPDATE pictures SET bytes = ?, owner = ? WHERE path = ?"));
        q.addBindValue(bytes);
        // A guest's file has no owner: the empty text, never NULL.
        const QString kept = owner.isEmpty() ? caller.uid : owner;
        q.addBindValue(kept.isEmpty() ? QStringLiteral("") : kept);
        q.addBindValue(path);
        if (!q.exec())
            return Failed(q);
        return t.Commit();
    });
}

DownloadResult PostgresFiles::Read(const Identity& caller, const QString& path) const
{
    DownloadResult result;
    if (result.status = CheckedPath(path); !result.status.IsOk())
        return result;
    result.status = Again([&]() -> Status {
        QSqlQuery q(Db(connection_));
        q.prepare(QStringLiteral("SELECT owner, bytes FROM pictures WHERE path = ?"));
        q.addBindValue(path);
        if (!q.exec())
            return Failed(q);
        // The policy is asked before NotFound can be returned, with an empty owner when there is
        // no row, so a refused caller gets the refusal and not word of whether the file exists.
        const bool found = q.next();
        if (Status allowed = policy_.CanReadFile(caller, path, found ? q.value(0).toString() : QString(), tree_);
            !allowed.IsOk())
            return allowed;
        if (!found || q.value(1).isNull())
            return Status::Fail(Error::NotFound, QStringLiteral("no file at %1").arg(path));
        result.bytes = q.value(1).toByteArray();
        return Status::Ok();
    });
    if (!result.status.IsOk())
        result.bytes.clear();
    return result;
}

Status PostgresFiles::Erase(const Identity& caller, const QString& path) const
{
    if (Status sound = CheckedPath(path); !sound.IsOk())
        return sound;
    return Again([&]() -> Status {
        Transaction t(connection_);
        if (!t.IsOpen())
            return Status::Fail(Error::Storage, Db(connection_).lastError().text());
        QSqlQuery q(Db(connection_));
        q.prepare(QStringLiteral("SELECT owner FROM pictures WHERE path = ? FOR UPDATE"));
        q.addBindValue(path);
        if (!q.exec())
            return Failed(q);
        const bool found = q.next();
        if (Status allowed = policy_.CanWriteFile(caller, path, found ? q.value(0).toString() : QString(), tree_);
            !allowed.IsOk())
            return allowed;
        // Erasing a path without a row succeeds, but only for a caller who may write there.
        if (!found)
            return Status::Ok();
        // The row and its address stay; a new file there may have a new owner.
        q.prepare(QStringLiteral("UPDATE pictures SET bytes = NULL, owner = '' WHERE path = ?"));
        q.addBindValue(path);
        if (!q.exec())
            return Failed(q);
        return t.Commit();
    });
}

QString PostgresFiles::IdOf(const QString& path, Status& status) const
{
    if (status = CheckedPath(path); !status.IsOk())
        return {};
    QString id;
    status = Again([&]() -> Status {
        QSqlQuery q(Db(connection_));
        // Insert, then read back: the second statement returns the id that is stored, be it this
        // one, an older one or that of a server that was faster. Repeating the step gives the same
        // id, so it needs no transaction.
        q.prepare(QStringLiteral("INSERT INTO pictures (path, id) VALUES (?, ?) ON CONFLICT (path) DO NOTHING"));
        q.addBindValue(path);
        q.addBindValue(NewId());
        if (!q.exec())
            return Failed(q);
        q.prepare(QStringLiteral("SELECT id FROM pictures WHERE path = ?"));
        q.addBindValue(path);
        if (!q.exec() || !q.next())
            return Failed(q);
        id = q.value(0).toString();
        return Status::Ok();
    });
    return status.IsOk() ? id : QString();
}

QString PostgresFiles::PathOfId(const QString& id) const
{
    if (!IsId(id))
        return {};
    QString path;
    // The status is dropped: after a failure path is still empty, CheckPath refuses the empty
    // text, and the caller gets an empty answer as for an unknown id.
    Again([&]() -> Status {
        QSqlQuery q(Db(connection_));
        q.prepare(QStringLiteral("SELECT path FROM pictures WHERE id = ?"));
        q.addBindValue(id);
        if (!q.exec())
            return Failed(q);
        path = q.next() ? q.value(0).toString() : QString();
        return Status::Ok();
    });
    return FileStorage::CheckPath(path).isEmpty() ? path : QString();
}

} // namespace Backend
