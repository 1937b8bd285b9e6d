/*
 * Stores waiting writes, kept values and held paths in three tables of one SQLite file, through a
 * Qt connection named for this object alone. Open has to succeed first; after it each method looks
 * the connection up by name for a query of its own. A write comes in through Add, may be changed
 * by Replace, is read back in order by Pending and leaves through Remove. After Open, Add alone
 * hands a failure to its caller: the lookups read one as nothing found.
 */
#include "backend/remote/Outbox.h"

#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace Backend {

namespace {
Status Failed(const QSqlQuery& q)
{
    return Status::Fail(Error::Storage, q.lastError().text());
}
} // namespace

Outbox::Outbox() : connection_(QStringLiteral("outbox-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

Outbox::~Outbox()
{
    {
        // The handle lives in an inner block because removeDatabase wants no QSqlDatabase or query
        // still using the connection. Passing false keeps the lookup from opening a connection
        // just to close it.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

QString Outbox::NewWriteId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool Outbox::Open(const QString& filePath, QString* message)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(filePath);
    if (!db.open()) {
        *message = db.lastError().text();
        return false;
    }
    QSqlQuery q(db);
    // In WAL mode, FULL syncs the log at each commit, which lets Add's Ok mean "on disk". It is a
    // setting of the connection, not of the file, so it is made at each Open. AUTOINCREMENT never
    // gives a seq twice, even after the newest row is removed.
    const char* statements[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=FULL",
        ("CREATE TABLE IF NOT EXISTS writes (seq INTEGER PRIMARY KEY AUTOINCREMENT, write_id TEXT NOT NULL UNIQUE, "
         "uid TEXT NOT NULL, request BLOB NOT NULL, bytes BLOB)"),
        "CREATE TABLE IF NOT EXISTS kept (key TEXT PRIMARY KEY, value BLOB NOT NULL)",
        "CREATE TABLE IF NOT EXISTS held (path TEXT PRIMARY KEY)",
    };
    for (const char* sql : statements) {
        if (!q.exec(QString::fromLatin1(sql))) {
            *message = q.lastError().text();
            return false;
        }
    }
    return true;
}

// A writeId already in the table breaks its UNIQUE rule: the answer is Error::Storage and
// entry.seq stays as it was.
Status Outbox::Add(Entry& entry)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT INTO writes (write_id, uid, request, bytes) VALUES (?, ?, ?, ?)"));
    q.addBindValue(entry.writeId);
    // A null QString would be bound as SQL NULL, which the column refuses.
    q.addBindValue(entry.uid.isNull() ? QStringLiteral("") : entry.uid); // nobody is the empty id
    q.addBindValue(QJsonDocument(entry.request).toJson(QJsonDocument::Compact));
    // NULL marks a plain write. Pending gives it back as a null array, and OutboxSender tells
    // pictures from writes by isNull().
    q.addBindValue(entry.bytes.isNull() ? QVariant() : QVariant(entry.bytes));
    if (!q.exec())
        return Failed(q);
    entry.seq = q.lastInsertId().toLongLong();
    return Status::Ok();
}

void Outbox::Remove(const QString& writeId)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("DELETE FROM writes WHERE write_id = ?"));
    q.addBindValue(writeId);
    if (!q.exec())
        qWarning().noquote() << "Outbox: cannot remove an acknowledged write:" << q.lastError().text();
}

// The row keeps its seq, and so its turn. An id that is no longer there matches nothing and is no
// error.
void Outbox::Replace(const QString& writeId, const QJsonObject& request)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("UPDATE writes SET request = ? WHERE write_id = ?"));
    q.addBindValue(QJsonDocument(request).toJson(QJsonDocument::Compact));
    q.addBindValue(writeId);
    if (!q.exec())
        qWarning().noquote() << "Outbox: cannot update a waiting write:" << q.lastError().text();
}

// The rows are all read before it returns, so a caller may remove entries while walking the list.
QList<Outbox::Entry> Outbox::Pending() const
{
    QList<Entry> entries;
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT seq, write_id, uid, request, bytes FROM writes ORDER BY seq")))
        return entries;
    while (q.next()) {
        entries.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                        QJsonDocument::fromJson(q.value(3).toByteArray()).object(), q.value(4).toByteArray()});
    }
    return entries;
}

bool Outbox::HasPending(const QString& uid) const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT 1 FROM writes WHERE uid = ? LIMIT 1"));
    q.addBindValue(uid);
    return q.exec() && q.next();
}

QByteArray Outbox::Kept(const QString& key) const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT value FROM kept WHERE key = ?"));
    q.addBindValue(key);
    return q.exec() && q.next() ? q.value(0).toByteArray() : QByteArray();
}

void Outbox::Keep(const QString& key, const QByteArray& value)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO kept (key, value) VALUES (?, ?)"));
    q.addBindValue(key);
    q.addBindValue(value.isNull() ? QByteArray("") : value);
    if (!q.exec())
        qWarning().noquote() << "Outbox: cannot keep" << key << q.lastError().text();
}

// Asks for the path, then for each parent up to and including the root. With a/b held, a/b/c is
// found at the second step; a/x tries a/x, a and the root, then answers false.
bool Outbox::Holds(const Path& path) const
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("SELECT 1 FROM held WHERE path = ? LIMIT 1"));
    for (Path at = path;; at = at.Parent()) {
        // exec() starts the bind positions over, so each round fills the same single placeholder.
        q.addBindValue(at.ToString());
        if (q.exec() && q.next())
            return true;
        if (at.IsRoot())
            return false;
    }
}

void Outbox::Hold(const Path& path)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO held (path) VALUES (?)"));
    q.addBindValue(path.ToString());
    q.exec();
}

void Outbox::ForgetHeld()
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.exec(QStringLiteral("DELETE FROM held"));
}

} // namespace Backend
