/*
 * Measures how fast a database takes one-row commits with no backend in between, as the base that
 * other write figures are divided by. A named connection is opened to SQLite or PostgreSQL, a
 * table is made, and the same record is inserted under a new key each time. RunRecord also
 * supplies the record to the backend's writes, so that both sides store rows of like size.
 */
#include "BareCommits.h"

#include "backend/core/PostgresConnection.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace Bench {

QJsonObject RunRecord(int i)
{
    return QJsonObject{{"_id", QStringLiteral("run-%1").arg(i)},
                       {"_createdAt", 1700000000000.0 + i},
                       {"name", QStringLiteral("Shoulder draw")},
                       {"shotCount", 10},
                       {"ShotTimer", QJsonObject{{"enabled", true}, {"lower", 2}, {"upper", 5}}},
                       {"notes", QString(200, 'n')}};
}

double BareCommitsPerSecond(int count, const QString& postgres)
{
    QTemporaryDir dir;
    double rate = 0;
    {
        // The query and the connection handles live in this block, because removeDatabase below
        // needs them gone before it drops the connection.
        QString message;
        if (postgres.isEmpty()) {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bare");
            db.setDatabaseName(QDir(dir.path()).filePath("bare.db"));
            db.open();
            QSqlQuery pragmas(db);
            pragmas.exec("PRAGMA journal_mode=WAL");
            // In WAL mode, FULL syncs the log at each commit, which is what makes these commits
            // durable; NORMAL would leave most of them unsynced and the rate too high.
            pragmas.exec("PRAGMA synchronous=FULL");
        } else if (!Backend::Postgres::Open(postgres, "bare", &message)) {
            qWarning().noquote() << "bench:" << message;
        }
        QSqlQuery q(QSqlDatabase::database("bare", false));
        q.exec("CREATE TABLE IF NOT EXISTS bare_kv (k TEXT PRIMARY KEY, v TEXT)");
        // A PostgreSQL database may still hold the table and the same keys from an earlier call,
        // so the insert overwrites instead of failing.
        q.prepare("INSERT INTO bare_kv VALUES (?, ?) ON CONFLICT (k) DO UPDATE SET v = excluded.v");
        const QByteArray text = QJsonDocument(RunRecord(0)).toJson(QJsonDocument::Compact);
        QElapsedTimer timer;
        timer.start();
        bool failed = false;
        // No transaction is opened, so each insert commits by itself.
        for (int i = 0; i < count && !failed; ++i) {
            q.bindValue(0, QStringLiteral("v2/UserSessions/u1/run-%1").arg(i));
            q.bindValue(1, QString::fromUtf8(text));
            failed = !q.exec();
        }
        rate = failed ? 0 : count / (timer.nsecsElapsed() / 1e9);
    }
    QSqlDatabase::removeDatabase("bare");
    return rate;
}

} // namespace Bench
