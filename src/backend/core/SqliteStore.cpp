#include "backend/core/SqliteStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>

namespace Backend {

namespace {

// '$' for the value, '$."a"."b"' for a child (keys hold no '"').
QString JsonPath(const QStringList& keys)
{
    QString path = QStringLiteral("$");
    for (const QString& key : keys)
        path += QStringLiteral(".\"") + key + QLatin1Char('"');
    return SqlTreeStore::Quoted(path);
}

SqlTreeStore::Dialect SqliteDialect()
{
    SqlTreeStore::Dialect d;
    d.begin = QStringLiteral("BEGIN IMMEDIATE");
    d.valueIn = QStringLiteral("?");
    d.valueOut = QStringLiteral("value");
    d.hexIndexNames = true;
    d.jsonPath = JsonPath;
    d.order = [](const QString& jp) {
        const QString rank =
            QStringLiteral("(CASE json_type(value,%1) WHEN 'false' THEN 1 WHEN 'true' THEN 2 WHEN 'integer' THEN 3 "
                           "WHEN 'real' THEN 3 WHEN 'text' THEN 4 WHEN 'array' THEN 5 WHEN 'object' THEN 5 ELSE 0 END)")
                .arg(jp);
        // SQLite orders a number and a text in one column.
        const QString value =
            QStringLiteral("(CASE WHEN json_type(value,%1) IN ('integer','real','text') THEN json_extract(value,%1) "
                           "ELSE 0 END)")
                .arg(jp);
        return SqlTreeStore::OrderExpressions{rank, value, value};
    };
    return d;
}

} // namespace

SqliteStore::SqliteStore() : SqlTreeStore(QStringLiteral("backend-store"), SqliteDialect()) {}

SqliteStore::OpenOutcome SqliteStore::Open(const QString& filePath, int maxPages, QString* message)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection());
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
    // Each version's steps, applied in one transaction of its own.
    struct Migration {
        int version;
        QStringList steps;
    };
    const Migration migrations[] = {
        // The tree as rows of whole records below branch rows (value NULL).
        {1,
         {QStringLiteral("CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY, parent TEXT NOT NULL, "
                         "key TEXT NOT NULL, value TEXT) WITHOUT ROWID"),
          QStringLiteral("CREATE INDEX IF NOT EXISTS nodes_children ON nodes(parent, key)"),
          QStringLiteral("CREATE INDEX IF NOT EXISTS nodes_branches ON nodes(parent) WHERE value IS NULL")}},
        // The outcome of each client write, so that a repeat is answered, not applied.
        {2,
         {QStringLiteral("CREATE TABLE IF NOT EXISTS writes (uid TEXT NOT NULL, write_id TEXT NOT NULL, "
                         "outcome TEXT NOT NULL, PRIMARY KEY (uid, write_id)) WITHOUT ROWID")}},
        // A record found by its key alone (a post by its id, for the rules of its comments).
        {3, {QStringLiteral("CREATE INDEX IF NOT EXISTS nodes_keys ON nodes(key, parent)")}},
    };
    for (const Migration& migration : migrations) {
        if (version >= migration.version)
            continue;
        QStringList steps = migration.steps;
        steps.prepend(QStringLiteral("BEGIN"));
        steps << QStringLiteral("PRAGMA user_version=%1").arg(migration.version) << QStringLiteral("COMMIT");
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
    QStringList indexes;
    while (q.next())
        indexes << q.value(0).toString();
    SetOpen(indexes);
    return OpenOutcome::Ok;
}

} // namespace Backend
