/*
 * Keeps all preferences in memory in values_, backed by a SQLite table. Open() reads the whole
 * table once, so the getters never touch the file. A change goes to the database first and reaches
 * values_ only if that succeeded, which keeps the two in step. Open() returns false for a damaged
 * file, which the constructor then moves aside before one more try, and throws where moving the
 * file aside would be wrong.
 */
#include "platform/storage/PreferenceStore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <stdexcept>

namespace {
// Stored as a number so that a value keeps its kind: a float stays a float.
enum Kind { IntKind = 0, FloatKind = 1, TextKind = 2 };
// Kept in the file's user_version. A new SQLite file reports 0, so it is stamped with 1 on first
// opening.
constexpr int kSchemaVersion = 1;
} // namespace

// The random part gives each store its own connection, since Qt keeps connections in one table by
// name and adding a name again replaces the earlier one.
PreferenceStore::PreferenceStore(const QString& filePath)
    : path_(filePath),
      connection_(QStringLiteral("preferences-") + QUuid::createUuid().toString())
{
    if (Open())
        return;
    // Keep the damaged file for the user and start afresh.
    QSqlDatabase::removeDatabase(connection_);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    damagedCopy_ = path_ + QStringLiteral(".damaged-") + stamp;
    // rename() does not overwrite an existing file, so an earlier damaged copy cannot be lost
    // here.
    if (!QFile::rename(path_, damagedCopy_))
        throw std::runtime_error("the preference file " + path_.toStdString() +
                                 " is damaged and cannot be moved aside");
    // SQLite finds these two by the main file's name, so if they stayed they would be taken for
    // the new database's own.
    QFile::remove(path_ + QStringLiteral("-wal"));
    QFile::remove(path_ + QStringLiteral("-shm"));
    qCritical().noquote() << "The preference file was damaged; it is kept as" << damagedCopy_;
    if (!Open())
        throw std::runtime_error("cannot create the preference file " + path_.toStdString());
}

PreferenceStore::~PreferenceStore()
{
    {
        // The inner block ends the handle's life before removeDatabase(), which expects no handle
        // to be in use. The `false` avoids reopening a closed connection.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool PreferenceStore::Open()
{
    // Asked before open(), because SQLite creates a file that is not there.
    const bool existed = QFileInfo::exists(path_);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    // Thrown rather than returned as false, so that a file which merely cannot be opened is not
    // moved aside as damaged.
    if (!db.open())
        throw std::runtime_error("cannot open " + path_.toStdString() + ": " + db.lastError().text().toStdString());

    QSqlQuery q(db);
    if (existed) {
        // A sound database answers with the single row "ok", a damaged one with descriptions of
        // the problems or a failed query.
        if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() ||
            q.value(0).toString() != QLatin1String("ok")) {
            db.close();
            return false;
        }
    }
    // The version query must come last: each exec() replaces the previous result, and the row read
    // below is its answer.
    const bool ready = q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) &&
                       q.exec(QStringLiteral("PRAGMA synchronous=FULL")) &&
                       q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS preferences ("
                                             "key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)")) &&
                       q.exec(QStringLiteral("PRAGMA user_version"));
    if (!ready || !q.next()) {
        db.close();
        return false;
    }
    const int version = q.value(0).toInt();
    // A newer file is not damaged, so this throws too and the file stays where it is.
    if (version > kSchemaVersion)
        throw std::runtime_error("the preference file " + path_.toStdString() +
                                 " was written by a newer version of the app");
    if (version < kSchemaVersion)
        q.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));

    if (!q.exec(QStringLiteral("SELECT key, kind, value FROM preferences"))) {
        db.close();
        return false;
    }
    while (q.next()) {
        const QString key = q.value(0).toString();
        // The kind decides the type held in values_, which the getters insist on. SetFloat(key,
        // 2.0) is stored with kind 1 and comes back as a double even if SQLite hands over a whole
        // number. An unknown kind is read as text.
        switch (q.value(1).toInt()) {
        case IntKind: values_.insert(key, q.value(2).toInt()); break;
        case FloatKind: values_.insert(key, q.value(2).toDouble()); break;
        default: values_.insert(key, q.value(2).toString()); break;
        }
    }
    return true;
}

// Replaces the kind along with the value, so a key can change from one kind to another. On failure
// values_ keeps the old value.
bool PreferenceStore::Store(const QString& key, const QVariant& value)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("INSERT INTO preferences(key, kind, value) VALUES(?, ?, ?) "
                             "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"));
    const int kind = value.typeId() == QMetaType::Int      ? IntKind
                     : value.typeId() == QMetaType::Double ? FloatKind
                                                           : TextKind;
    q.addBindValue(key);
    q.addBindValue(kind);
    q.addBindValue(value);
    if (!q.exec()) {
        qCritical().noquote() << "Could not store the preference" << key << ":" << q.lastError().text();
        return false;
    }
    values_.insert(key, value);
    return true;
}

// No conversion between kinds: a key stored as the float 3.0 gives the fallback here, not 3.
int PreferenceStore::GetInt(const QString& key, int fallback) const
{
    auto it = values_.find(key);
    return it != values_.end() && it->typeId() == QMetaType::Int ? it->toInt() : fallback;
}

double PreferenceStore::GetFloat(const QString& key, double fallback) const
{
    auto it = values_.find(key);
    return it != values_.end() && it->typeId() == QMetaType::Double ? it->toDouble() : fallback;
}

QString PreferenceStore::GetString(const QString& key, const QString& fallback) const
{
    auto it = values_.find(key);
    return it != values_.end() && it->typeId() == QMetaType::QString ? it->toString() : fallback;
}

void PreferenceStore::SetInt(const QString& key, int value)
{
    Store(key, QVariant(value));
}

void PreferenceStore::SetFloat(const QString& key, double value)
{
    Store(key, QVariant(value));
}

bool PreferenceStore::SetString(const QString& key, const QString& value)
{
    return Store(key, QVariant(value));
}

// True for a value of any kind, so a getter of another kind can still return its fallback.
bool PreferenceStore::HasKey(const QString& key) const
{
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(const QString& key)
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    q.prepare(QStringLiteral("DELETE FROM preferences WHERE key = ?"));
    q.addBindValue(key);
    if (q.exec())
        values_.remove(key);
    else
        qCritical().noquote() << "Could not delete the preference" << key << ":" << q.lastError().text();
}

void PreferenceStore::DeleteAll()
{
    QSqlQuery q(QSqlDatabase::database(connection_));
    if (q.exec(QStringLiteral("DELETE FROM preferences")))
        values_.clear();
    else
        qCritical().noquote() << "Could not clear the preferences:" << q.lastError().text();
}
