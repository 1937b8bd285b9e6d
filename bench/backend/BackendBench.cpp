// The embedded backend's figures: durable writes against bare SQLite commits, and the cost of a
// page as a table grows.
#include "Bench.h"

#include "backend/embedded/EmbeddedClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>

using namespace Backend;

namespace {

template <typename T>
T Await(QFuture<T> future)
{
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return future.result();
}

QJsonObject Run(int i)
{
    return QJsonObject{{"_id", QStringLiteral("run-%1").arg(i)},
                       {"_createdAt", 1700000000000.0 + i},
                       {"name", QStringLiteral("Shoulder draw")},
                       {"shotCount", 10},
                       {"ShotTimer", QJsonObject{{"enabled", true}, {"lower", 2}, {"upper", 5}}},
                       {"notes", QString(200, 'n')}};
}

// Commits a second of one row each, the way a careful app would write with no backend at all.
double BareCommitsPerSecond(int count)
{
    QTemporaryDir dir;
    double rate = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bare");
        db.setDatabaseName(QDir(dir.path()).filePath("bare.db"));
        db.open();
        QSqlQuery q(db);
        q.exec("PRAGMA journal_mode=WAL");
        q.exec("PRAGMA synchronous=FULL");
        q.exec("CREATE TABLE kv (k TEXT PRIMARY KEY, v TEXT)");
        q.prepare("INSERT OR REPLACE INTO kv VALUES (?, ?)");
        const QByteArray text = QJsonDocument(Run(0)).toJson(QJsonDocument::Compact);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) {
            q.bindValue(0, QStringLiteral("v2/UserSessions/u1/run-%1").arg(i));
            q.bindValue(1, QString::fromUtf8(text));
            q.exec();
        }
        rate = count / (timer.nsecsElapsed() / 1e9);
    }
    QSqlDatabase::removeDatabase("bare");
    return rate;
}

double BackendWritesPerSecond(int count, bool oneAtATime)
{
    QTemporaryDir dir;
    auto client = MakeEmbeddedClient({dir.path()});
    Await(client->CheckDependencies());
    QList<QFuture<WriteResult>> writes;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        writes << client->Db().Set(Path(QStringLiteral("v2/UserSessions/u1/run-%1").arg(i)), Run(i));
        if (oneAtATime)
            Await(writes.last());
    }
    for (auto& w : writes)
        if (!Await(w).status.IsOk())
            return 0;
    return count / (timer.nsecsElapsed() / 1e9);
}

// Mean seconds of a page of 10 at a random place among `children` feed entries.
double PageSeconds(int children)
{
    QTemporaryDir dir;
    auto client = MakeEmbeddedClient({dir.path()});
    Await(client->CheckDependencies());
    const Path feed("v2/Feed/Public/u1");
    QJsonObject all;
    for (int i = 0; i < children; ++i)
        all.insert(QStringLiteral("post-%1").arg(i, 6, 10, QLatin1Char('0')),
                   QJsonObject{{"_id", i}, {"_createdAt", -double(i) * 1000}, {"posterID", "u1"}});
    Await(client->Db().Set(feed, all));
    const Query page = Query(feed).OrderByChild("_createdAt");
    Await(client->Db().Read(page.LimitToFirst(10))); // makes the index
    QRandomGenerator rng(3);
    const int rounds = 300;
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < rounds; ++r) {
        const double start = -double(rng.bounded(children)) * 1000;
        const ReadResult result = Await(client->Db().Read(page.StartAt(start).LimitToFirst(10)));
        if (result.snapshot.ChildrenCount() == 0)
            return -1;
    }
    return timer.nsecsElapsed() / 1e9 / rounds;
}

QUORVALEN_MEASUREMENT("backend.write", [] {
    const int count = 400;
    const double bare = BareCommitsPerSecond(count);
    const double pipelined = BackendWritesPerSecond(count, false);
    const double serial = BackendWritesPerSecond(count, true);
    Bench::Report("backend.bare_commits", bare, "1/s");
    Bench::Report("backend.acknowledged_writes", pipelined, "1/s");
    Bench::Report("backend.write_ratio", pipelined / bare, "ratio");
    Bench::Report("backend.write_ratio_one_at_a_time", serial / bare, "ratio");
});

QUORVALEN_MEASUREMENT("backend.query", [] {
    const double small = PageSeconds(1000);
    const double large = PageSeconds(100000);
    Bench::Report("backend.page_1000", small * 1e3, "ms");
    Bench::Report("backend.page_100000", large * 1e3, "ms");
    Bench::Report("backend.query_ratio", large / small, "ratio");
});

} // namespace
