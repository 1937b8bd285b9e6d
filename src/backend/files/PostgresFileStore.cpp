#include "backend/files/FileStore.h"

#include "backend/core/PostgresConnection.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Backend {

namespace {

class PostgresFileStore final : public FileStore {
public:
    explicit PostgresFileStore(QString url) : url_(std::move(url))
    {
        static QAtomicInt counter;
        connection_ = QStringLiteral("backend-files-pg-%1").arg(counter.fetchAndAddRelaxed(1));
    }
    ~PostgresFileStore() override
    {
        if (QSqlDatabase::contains(connection_)) {
            QSqlDatabase::database(connection_, false).close();
            QSqlDatabase::removeDatabase(connection_);
        }
    }

    QString Prepare() override
    {
        QString message;
        if (!Postgres::Open(url_, connection_, &message))
            return message;
        QSqlQuery q(Db());
        if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS files (path TEXT COLLATE \"C\" PRIMARY KEY, "
                                   "owner TEXT NOT NULL DEFAULT '', bytes BYTEA NOT NULL)")))
            return q.lastError().text();
        return {};
    }

    bool Owner(const QString& path, QString& owner, Status& status) override
    {
        QSqlQuery q(Db());
        q.prepare(QStringLiteral("SELECT owner FROM files WHERE path = ?"));
        q.addBindValue(path);
        if (!Exec(q, status))
            return false;
        owner = q.next() ? q.value(0).toString() : QString();
        return true;
    }

    bool Put(const QString& path, const QByteArray& bytes, const QString& newOwner, Status& status) override
    {
        // The first owner stays: a later upload only replaces the bytes.
        QSqlQuery q(Db());
        q.prepare(QStringLiteral("INSERT INTO files (path, owner, bytes) VALUES (?, ?, ?) ON CONFLICT (path) DO "
                                 "UPDATE SET bytes = excluded.bytes, owner = CASE WHEN files.owner = '' THEN "
                                 "excluded.owner ELSE files.owner END"));
        q.addBindValue(path);
        q.addBindValue(newOwner.isNull() ? QStringLiteral("") : newOwner);
        q.addBindValue(bytes);
        return Exec(q, status);
    }

    bool Get(const QString& path, QByteArray& bytes, Status& status) override
    {
        QSqlQuery q(Db());
        q.prepare(QStringLiteral("SELECT bytes FROM files WHERE path = ?"));
        q.addBindValue(path);
        if (!Exec(q, status))
            return false;
        if (!q.next()) {
            status = Status::Fail(Error::NotFound, QStringLiteral("no file at %1").arg(path));
            return false;
        }
        bytes = q.value(0).toByteArray();
        return true;
    }

    bool Remove(const QString& path, Status& status) override
    {
        QSqlQuery q(Db());
        q.prepare(QStringLiteral("DELETE FROM files WHERE path = ?"));
        q.addBindValue(path);
        return Exec(q, status);
    }

private:
    QSqlDatabase Db() const { return QSqlDatabase::database(connection_, false); }

    static bool Exec(QSqlQuery& q, Status& status)
    {
        if (q.exec())
            return true;
        status = Status::Fail(Error::Storage, q.lastError().text());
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
