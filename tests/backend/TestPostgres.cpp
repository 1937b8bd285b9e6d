/*
 * Gives PostgreSQL tests a database address derived from a name, and cuts sessions on such a
 * database. Database() asks Server() for the cluster, looks the digest name up in pg_database,
 * creates it if absent and returns the server's address with its path replaced. An existing
 * database comes back with whatever it holds.
 */
#include "TestPostgres.h"

#include "backend/core/PostgresConnection.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <gtest/gtest.h>

namespace TestPostgres {

QString Server()
{
    const QString url = qEnvironmentVariable("QUORVALEN_TEST_POSTGRES");
    if (url.isEmpty() && qEnvironmentVariableIsSet("QUORVALEN_REQUIRE_POSTGRES"))
        ADD_FAILURE() << "QUORVALEN_REQUIRE_POSTGRES is set but QUORVALEN_TEST_POSTGRES is not";
    return url;
}

QString Database(const QString& name)
{
    const QString server = Server();
    if (server.isEmpty())
        return {};
    // A name of our own making: the digest of the one asked for.
    const QString database =
        QStringLiteral("t_") +
        QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
    const QString connection = QStringLiteral("test-admin-") + database;
    bool ok = false;
    {
        QString message;
        if (!Backend::Postgres::Open(server, connection, &message)) {
            ADD_FAILURE() << "cannot reach the test cluster: " << qPrintable(message);
        } else {
            QSqlQuery q(QSqlDatabase::database(connection, false));
            q.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
            q.addBindValue(database);
            ok = q.exec();
            // No row means the database is absent. CREATE DATABASE takes no bound parameter, so
            // the name goes into the text; "t_" plus 24 hex digits needs no quoting.
            if (ok && !q.next())
                ok = q.exec(QStringLiteral("CREATE DATABASE %1").arg(database));
            if (!ok)
                ADD_FAILURE() << qPrintable(q.lastError().text());
        }
    }
    // Qt wants no query or handle left on a connection when it is removed, hence the inner block
    // that ends first.
    QSqlDatabase::removeDatabase(connection);
    if (!ok)
        return {};
    QUrl url(server);
    url.setPath(QLatin1Char('/') + database);
    return url.toString();
}

void CutConnections(const QString& database, bool all)
{
    const QString name = QStringLiteral("test-cut");
    {
        QString message;
        ASSERT_TRUE(Backend::Postgres::Open(database, name, &message)) << qPrintable(message);
        QSqlQuery q(QSqlDatabase::database(name, false));
        // The caller's own session is left out, or the query would kill itself before answering.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE "
                                          "(application_name = 'quorvalen-feed' OR %1) AND datname = "
                                          "current_database() AND pid <> pg_backend_pid()")
                               .arg(all ? "true" : "false")));
        ASSERT_TRUE(q.next());
        // Cutting nobody would let a reconnect test pass without a reconnect.
        EXPECT_GE(q.value(0).toInt(), 1);
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace TestPostgres
