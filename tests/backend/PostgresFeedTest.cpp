// Several writers of one PostgreSQL database: each one's listeners hear the others' commits, in
// commit order, and miss none after a lost connection.
#include "BackendContract.h"
#include "TestPostgres.h"

#include "backend/core/AccessPolicy.h"
#include "backend/core/DatabaseCore.h"
#include "backend/core/PostgresConnection.h"
#include "backend/core/PostgresStore.h"
#include "backend/embedded/EmbeddedClient.h"

#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

using namespace Backend;

namespace {

std::unique_ptr<Client> OpenClient(const QString& dataDir, const QString& database)
{
    EmbeddedOptions options{dataDir};
    options.openAccess = true;
    options.database = database;
    auto client = MakeEmbeddedClient(options);
    EXPECT_TRUE(Await(client->CheckDependencies()).IsAvailable());
    return client;
}

// What a store's FollowOthers hears, taken on the test's thread.
struct HeardLog {
    QMutex mutex;
    QList<QList<Path>> commits;
    TreeStore::Heard Callback()
    {
        return [this](const QList<Path>& changed) {
            QMutexLocker lock(&mutex);
            commits.append(changed);
        };
    }
    QList<QList<Path>> Take()
    {
        QMutexLocker lock(&mutex);
        return std::exchange(commits, {});
    }
};

bool Write(TreeStore& store, const QString& path, const QJsonValue& value)
{
    Status status;
    return store.Begin(status) && store.Set(Path(path), value, status) && store.Commit(status);
}

} // namespace

TEST(PostgresFeed, ListenersHearTheOtherWritersCommitsAndEndOnTheStoredValue)
{
    REQUIRE_TEST_POSTGRES();
    QTemporaryDir dirA, dirB;
    const QString database = TestPostgres::Database(dirA.path());
    ASSERT_FALSE(database.isEmpty());
    auto a = OpenClient(dirA.path(), database);
    auto b = OpenClient(dirB.path(), database);

    QList<int> seen;
    QObject context;
    auto value = b->Db().ListenValue(Path(QStringLiteral("count")), &context, [&](const ValueEvent& e) {
        ASSERT_TRUE(e.status.IsOk());
        seen << e.snapshot.Value().toInt();
    });
    QStringList children;
    auto list = b->Db().ListenChildren(Query(Path(QStringLiteral("list"))), &context, [&](const ChildEvent& e) {
        if (e.type == ChildEventType::Added)
            children << e.snapshot.Key();
    });
    // Both write the list; b hears a's commits from the feed and its own as it commits them.
    for (int i = 1; i <= 40; ++i) {
        a->Db().Set(Path(QStringLiteral("count")), i);
        (i % 2 ? a : b)->Db().Set(Path(QStringLiteral("list/k%1").arg(i, 2, 10, QLatin1Char('0'))), i);
    }
    Drain(a->Db());
    Drain(b->Db());
    ASSERT_TRUE(SpinUntil([&] { return !seen.isEmpty() && seen.last() == 40 && children.size() == 40; }))
        << "last value " << (seen.isEmpty() ? -1 : seen.last()) << ", " << children.size() << " children";
    // In commit order: the value never went back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << qPrintable(QVariant::fromValue(seen).toString());

    // The feed's connection is cut: what is committed meanwhile still arrives, once.
    TestPostgres::CutConnections(database);
    a->Db().Set(Path(QStringLiteral("count")), 41);
    a->Db().Set(Path(QStringLiteral("list/k41")), 41);
    EXPECT_TRUE(SpinUntil([&] { return seen.last() == 41 && children.size() == 41; }));
    EXPECT_EQ(seen.count(41), 1);
    EXPECT_EQ(children.count(QStringLiteral("k41")), 1);

    // Every connection is cut, as when the database restarts: the next write and read go through
    // on new ones, and the listener hears the write.
    TestPostgres::CutConnections(database, true);
    EXPECT_TRUE(Await(a->Db().Set(Path(QStringLiteral("count")), 42)).status.IsOk());
    EXPECT_EQ(Await(b->Db().Read(Path(QStringLiteral("count")))).snapshot.Value(), QJsonValue(42));
    EXPECT_TRUE(SpinUntil([&] { return seen.last() == 42; }));
}

TEST(PostgresFeed, ReadersHearEachWritersCommitsInOrderAndAreToldWhenThePrunedFeedLeftThemBehind)
{
    REQUIRE_TEST_POSTGRES();
    const QString database = TestPostgres::Database(QUuid::createUuid().toString());
    ASSERT_FALSE(database.isEmpty());
    PostgresStore::Options options;
    options.feedKept = 8;
    options.feedPollMs = 50;
    PostgresStore reader(options), writer(options);
    QString message;
    ASSERT_EQ(reader.Open(database, &message), TreeStore::OpenOutcome::Ok) << qPrintable(message);
    ASSERT_EQ(writer.Open(database, &message), TreeStore::OpenOutcome::Ok) << qPrintable(message);
    HeardLog log;
    reader.FollowOthers(log.Callback());

    // Two writers at once, each on a thread and a connection of its own.
    constexpr int kEach = 30;
    auto write = [&](QChar name) {
        return QThread::create([&options, &database, name] {
            PostgresStore store(options);
            QString message;
            ASSERT_EQ(store.Open(database, &message), TreeStore::OpenOutcome::Ok) << qPrintable(message);
            for (int i = 0; i < kEach; ++i)
                ASSERT_TRUE(Write(store, QStringLiteral("%1/%2").arg(name).arg(i), i));
        });
    };
    std::unique_ptr<QThread> ta(write(QLatin1Char('a'))), tb(write(QLatin1Char('b')));
    ta->start();
    tb->start();
    // The reader's own commit is not told back to it.
    ASSERT_TRUE(Write(reader, QStringLiteral("mine"), 1));
    ta->wait();
    tb->wait();
    QList<QList<Path>> heard;
    ASSERT_TRUE(SpinUntil([&] {
        heard += log.Take();
        return heard.size() >= 2 * kEach;
    }));
    ASSERT_EQ(heard.size(), 2 * kEach);
    QHash<QString, int> next{{QStringLiteral("a"), 0}, {QStringLiteral("b"), 0}};
    for (const QList<Path>& commit : heard) {
        ASSERT_EQ(commit.size(), 1);
        const QStringList keys = commit.first().Keys();
        ASSERT_EQ(keys.size(), 2) << qPrintable(commit.first().ToString());
        EXPECT_EQ(keys[1].toInt(), next[keys[0]]++) << qPrintable(commit.first().ToString());
    }
    EXPECT_EQ(next[QStringLiteral("a")], kEach);
    EXPECT_EQ(next[QStringLiteral("b")], kEach);

    // A reader that starts after more commits than the feed keeps went by (as one cut off for
    // long does) is told that anything may have changed, then hears on from where the feed is.
    PostgresStore late(options);
    ASSERT_EQ(late.Open(database, &message), TreeStore::OpenOutcome::Ok) << qPrintable(message);
    for (int i = 0; i < 3 * options.feedKept; ++i)
        ASSERT_TRUE(Write(writer, QStringLiteral("c/%1").arg(i), i));
    HeardLog lateLog;
    late.FollowOthers(lateLog.Callback());
    heard.clear();
    ASSERT_TRUE(SpinUntil([&] {
        heard += lateLog.Take();
        return !heard.isEmpty() && !heard.last().isEmpty() &&
               heard.last().first() == Path(QStringLiteral("c/%1").arg(3 * options.feedKept - 1));
    }));
    EXPECT_TRUE(heard.first().isEmpty()) << "the gap was not told";
    EXPECT_LT(heard.size(), 1 + 3 * options.feedKept) << "nothing was pruned";
}

TEST(PostgresFeed, TheCoreShowsAnotherWritersCommitToTheListenersItTouches)
{
    REQUIRE_TEST_POSTGRES();
    const QString database = TestPostgres::Database(QUuid::createUuid().toString());
    ASSERT_FALSE(database.isEmpty());
    PostgresStore mine, other;
    QString message;
    ASSERT_EQ(mine.Open(database, &message), TreeStore::OpenOutcome::Ok) << qPrintable(message);
    ASSERT_EQ(other.Open(database, &message), TreeStore::OpenOutcome::Ok) << qPrintable(message);
    AllowEverything policy;
    DatabaseCore core(mine, policy);
    core.Listen(1, {}, Query(Path(QStringLiteral("a/x"))), false);
    core.Listen(2, {}, Query(Path(QStringLiteral("b"))), true);
    ASSERT_TRUE(Write(other, QStringLiteral("a/x"), 5));
    ASSERT_TRUE(Write(other, QStringLiteral("b/k"), 6));

    core.CommittedElsewhere({Path(QStringLiteral("a"))});
    auto deliveries = core.TakeDeliveries();
    ASSERT_EQ(deliveries.size(), 1);
    EXPECT_EQ(deliveries[0].listener, 1u);
    EXPECT_EQ(std::get<ValueEvent>(deliveries[0].events).snapshot.Value(), QJsonValue(5));
    // Told that anything may have changed, every listener looks again; only the changed one hears.
    core.CommittedElsewhere({});
    deliveries = core.TakeDeliveries();
    ASSERT_EQ(deliveries.size(), 1);
    EXPECT_EQ(deliveries[0].listener, 2u);
    EXPECT_EQ(std::get<QList<ChildEvent>>(deliveries[0].events).size(), 1);
}
