/*
 * Keeps files as rows of one PostgreSQL table: path, first owner and bytes. Owner, Put, Get and
 * Remove each pass a single statement with its bound values to Run, which executes it and, after a
 * failure, replaces the connection and tries again. Each object has its own named Qt connection,
 * which Open makes and the destructor takes away. Qt ties a connection to the thread that made it,
 * so Prepare and the later calls belong on one thread.
 */
#include "backend/files/FileStore.h"

#include "backend/core/PostgresConnection.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

namespace Backend {

namespace {

class PostgresFileStore final : public FileStore {
public:
    explicit PostgresFileStore(QString url) : url_(std::move(url))
    {
        // Qt finds connections by name across the process, so each store needs its own. The number
        // only has to be unique, for which relaxed order is enough.
        static QAtomicInt counter;
        connection_ = QStringLiteral("backend-files-pg-%1").arg(counter.fetchAndAddRelaxed(1));
    }
    ~PostgresFileStore() override
    {
        if (QSqlDatabase::contains(connection_)) {
            // This handle is a temporary, gone before removeDatabase, which must find no handle or
            // query still using the connection.
            QSqlDatabase::database(connection_, false).close();
            QSqlDatabase::removeDatabase(connection_);
        }
    }

    QString Prepare() override
    {
        QString message;
        if (!Open(&message))
            return message;
        QSqlQuery q(Db());
        if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS files (path TEXT COLLATE \"C\" PRIMARY KEY, "
                                   "owner TEXT NOT NULL DEFAULT '', bytes BYTEA NOT NULL)")))
            return q.lastError().text();
        return {};
    }

    bool Owner(const QString& path, QString& owner, Status& status) override
    {
        return Run(QStringLiteral("SELECT owner FROM files WHERE path = ?"), {path}, status,
                   [&](QSqlQuery& q) { owner = q.next() ? q.value(0).toString() : QString(); });
    }

    // In the conflict branch files.owner is the stored value and excluded.owner the new one: ''
    // with "u1" becomes "u1", while "u1" with "u2" stays "u1". A null QString would be bound as
    // SQL NULL, which the NOT NULL column refuses, so it is turned into empty text.
    bool Put(const QString& path, const QByteArray& bytes, const QString& newOwner, Status& status) override
    {
        // The first owner stays: a later upload only replaces the bytes.
        return Run(QStringLiteral("INSERT INTO files (path, owner, bytes) VALUES (?, ?, ?) ON CONFLICT (path) DO "
                                  "UPDATE SET bytes = excluded.bytes, owner = CASE WHEN files.owner = '' THEN "
                                  "excluded.owner ELSE files.owner END"),
                   {path, newOwner.isNull() ? QStringLiteral("") : newOwner, bytes}, status);
    }

    bool Get(const QString& path, QByteArray& bytes, Status& status) override
    {
        bool found = false;
        if (!Run(QStringLiteral("SELECT bytes FROM files WHERE path = ?"), {path}, status, [&](QSqlQuery& q) {
                found = q.next();
                if (found)
                    bytes = q.value(0).toByteArray();
            }))
            return false;
        // Run reports Ok for an empty result as well, so the missing row is turned into a failure
        // here.
        if (!found)
            status = Status::Fail(Error::NotFound, QStringLiteral("no file at %1").arg(path));
        return found;
    }

    bool Remove(const QString& path, Status& status) override
    {
        // The owner goes with the row, so the next Put may set a new one; deleting a missing path
        // succeeds.
        return Run(QStringLiteral("DELETE FROM files WHERE path = ?"), {path}, status);
    }

private:
    // The false keeps Qt from opening the connection by itself; that is left to Open.
    QSqlDatabase Db() const { return QSqlDatabase::database(connection_, false); }

    bool Open(QString* message)
    {
        if (QSqlDatabase::contains(connection_)) {
            QSqlDatabase::database(connection_, false).close();
            QSqlDatabase::removeDatabase(connection_);
        }
        return Postgres::Open(url_, connection_, message);
    }

    // Every statement here is one whole change or a read, so after a failure (a lost connection,
    // a restarted database) it is tried once more on a new connection.
    bool Run(const QString& sql, const QVariantList& binds, Status& status,
             const std::function<void(QSqlQuery&)>& read = {})
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (attempt > 0) {
                QString message;
                if (!Open(&message)) {
                    status = Status::Fail(Error::Unavailable, message);
                    return false;
                }
            }
            // Declared inside the loop so that it is gone before the next attempt's Open removes
            // its connection.
            QSqlQuery q(Db());
            q.prepare(sql);
            for (const QVariant& value : binds)
                q.addBindValue(value);
            if (q.exec()) {
                if (read)
                    read(q);
                status = Status::Ok();
                return true;
            }
            status = Status::Fail(Error::Storage, q.lastError().text());
        }
        qCritical().noquote() << "Backend files:" << status.message;
        return false;
    }

    QString url_;
    QString connection_;
};

} // namespace

std::unique_ptr<FileStore> MakePostgresFileStore(const QString& url)
{
    return std::make_unique<PostgresFileStore>(url);
}

} // namespace Backend
