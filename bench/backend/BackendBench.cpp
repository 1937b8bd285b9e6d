// The backend's figures: durable writes against bare commits of the same database, on SQLite
// and on PostgreSQL, and the cost of a page as a table grows.
#include "BareCommits.h"
#include "Bench.h"

#include "backend/embedded/EmbeddedClient.h"

#include "platform/async/Then.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QRandomGenerator>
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

// Acknowledged writes a second from `writers` writers at once, each sending its next write when
// the last one is acknowledged, through the core: into a data folder or into `postgres`.
double ConcurrentWritesPerSecond(int count, int writers, const QString& postgres = {})
{
    QTemporaryDir dir;
    EmbeddedOptions options{dir.path()};
    options.openAccess = true;
    options.database = postgres;
    auto client = MakeEmbeddedClient(options);
    if (!Await(client->CheckDependencies()).IsAvailable())
        return 0;
    int sent = 0, acknowledged = 0;
    bool failed = false;
    QObject context;
    std::function<void(int)> next = [&](int writer) {
        if (sent == count)
            return;
        const int i = sent++;
        Then(client->Db().Set(Path(QStringLiteral("v2/UserSessions/u%1/run-%2").arg(writer).arg(i)),
                              Bench::RunRecord(i)),
             &context, [&, writer](const WriteResult& r) {
                 failed = failed || !r.status.IsOk();
                 ++acknowledged;
                 next(writer);
             });
    };
    QElapsedTimer timer;
    timer.start();
    for (int w = 0; w < writers; ++w)
        next(w);
    while (acknowledged < count)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return failed ? 0 : count / (timer.nsecsElapsed() / 1e9);
}

double BackendWritesPerSecond(int count, bool oneAtATime)
{
    QTemporaryDir dir;
    EmbeddedOptions options{dir.path()};
    options.openAccess = true; // the figures of the store, not of the rules
    auto client = MakeEmbeddedClient(options);
    Await(client->CheckDependencies());
    QList<QFuture<WriteResult>> writes;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        writes << client->Db().Set(Path(QStringLiteral("v2/UserSessions/u1/run-%1").arg(i)), Bench::RunRecord(i));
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
    EmbeddedOptions options{dir.path()};
    options.openAccess = true; // the figures of the store, not of the rules
    auto client = MakeEmbeddedClient(options);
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
    const double bare = Bench::BareCommitsPerSecond(count);
    const double pipelined = BackendWritesPerSecond(count, false);
    const double serial = BackendWritesPerSecond(count, true);
    Bench::Report("backend.bare_commits", bare, "1/s");
    Bench::Report("backend.acknowledged_writes", pipelined, "1/s");
    Bench::Report("backend.write_ratio", pipelined / bare, "ratio");
    Bench::Report("backend.write_ratio_one_at_a_time", serial / bare, "ratio");
});

// 32 writers at once through the core alone, over one connection's durable commits, in the same
// run: the part of the server's figures (bench/server) that is the core's. PostgreSQL is measured
// where there is a cluster to use (QUORVALEN_TEST_POSTGRES; scripts/bench starts a throw-away one).
QUORVALEN_MEASUREMENT("backend.write_32", [] {
    const int count = 2000;
    const double sqliteBare = Bench::BareCommitsPerSecond(count);
    const double sqlite = ConcurrentWritesPerSecond(count, 32);
    Bench::Report("backend.write_32_ratio_sqlite", sqlite / sqliteBare, "ratio");
    const QString postgres = qEnvironmentVariable("QUORVALEN_TEST_POSTGRES");
    if (postgres.isEmpty()) {
        qWarning() << "bench: no PostgreSQL cluster (QUORVALEN_TEST_POSTGRES): backend.write_32_ratio_postgres not "
                      "measured";
        return;
    }
    const double postgresBare = Bench::BareCommitsPerSecond(count, postgres);
    const double postgresWrites = ConcurrentWritesPerSecond(count, 32, postgres);
    Bench::Report("backend.write_32_ratio_postgres", postgresWrites / postgresBare, "ratio");
});

QUORVALEN_MEASUREMENT("backend.query", [] {
    const double small = PageSeconds(1000);
    const double large = PageSeconds(100000);
    Bench::Report("backend.page_1000", small * 1e3, "ms");
    Bench::Report("backend.page_100000", large * 1e3, "ms");
    Bench::Report("backend.query_ratio", large / small, "ratio");
});

} // namespace
