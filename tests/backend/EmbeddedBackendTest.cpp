// What only the embedded form has: its file, its schema and its limits.
#include "BackendContract.h"

#include "backend/embedded/EmbeddedClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

using namespace Backend;

namespace {

QString DbFile(const QTemporaryDir& dir)
{
    return QDir(dir.path()).filePath("backend.db");
}

// Runs one statement on the closed database file and returns the first column of each row.
QStringList Sql(const QString& file, const QString& statement)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(statement)) << qPrintable(statement);
        while (q.next())
            rows << q.value(0).toString();
    }
    // Qt wants no database or query object left on a connection when it is removed, hence the
    // inner block. Removal also frees the name for the next call.
    QSqlDatabase::removeDatabase("inspect");
    return rows;
}

// The store's own tests work on arbitrary paths as nobody: no access rules.
EmbeddedOptions Open(const QString& dataDir, int maxPages = 0, qint64 maxBytes = 0)
{
    EmbeddedOptions options{dataDir, maxPages, maxBytes};
    options.openAccess = true;
    return options;
}

// The number gives the id and the creation order, and size sets the length of the padding, so a
// test can make a record as large as it needs.
QJsonObject Record(int i, int size = 0)
{
    return QJsonObject{{"_id", QString::number(i)},
                       {"_createdAt", i},
                       {"pad", QString(size, 'x')},
                       {"ShotTimer", QJsonObject{{"enabled", true}}}};
}

} // namespace

TEST(EmbeddedBackend, StoresRecordsWholeAndCarriesTheSchemaVersion)
{
    QTemporaryDir dir;
    {
        // The block closes the client before the file is inspected from outside.
        auto client = MakeEmbeddedClient(Open(dir.path()));
        ASSERT_TRUE(Await(client->CheckDependencies()).IsAvailable());
        for (int i = 0; i < 3; ++i)
            Await(client->Db().Set(Path(QStringLiteral("v2/UserSessions/u1/r%1").arg(i)), Record(i)));
        Await(client->Db().Read(Query(Path("v2/UserSessions/u1")).OrderByChild("_createdAt").LimitToFirst(2)));
    }
    EXPECT_EQ(Sql(DbFile(dir), "PRAGMA user_version"), QStringList{QString::number(kEmbeddedSchemaVersion)});
    // Three record rows below three branch rows; nothing per leaf.
    EXPECT_EQ(Sql(DbFile(dir), "SELECT path FROM nodes WHERE value IS NOT NULL ORDER BY path"),
              QStringList({"v2/UserSessions/u1/r0", "v2/UserSessions/u1/r1", "v2/UserSessions/u1/r2"}));
    // The branches are v2, v2/UserSessions and v2/UserSessions/u1. They have rows but no value of
    // their own.
    EXPECT_EQ(Sql(DbFile(dir), "SELECT count(*) FROM nodes WHERE value IS NULL"), QStringList{"3"});
    // The ordered query made its index.
    EXPECT_EQ(Sql(DbFile(dir), "SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'order_%'"),
              QStringList{"1"});
}

TEST(EmbeddedBackend, AFullDiskFailsTheWriteAndLosesNothing)
{
    QTemporaryDir dir;
    {
        // A limit of 40 pages plays the full disk. At SQLite's usual 4096 bytes a page that is
        // 163,840 bytes, far less than the 400,000 characters of padding written below.
        auto client = MakeEmbeddedClient(Open(dir.path(), 40));
        ASSERT_TRUE(Await(client->CheckDependencies()).IsAvailable());
        Database& db = client->Db();
        ASSERT_TRUE(Await(db.Set(Path("v2/UserSessions/u1/r0"), Record(0, 100))).status.IsOk());
        QObject context;
        int heard = 0;
        db.ListenValue(Path("v2/UserSessions/u1"), &context, [&](const ValueEvent&) { ++heard; });
        // Writes that wait together, one of which cannot fit: that one fails alone.
        QList<QFuture<WriteResult>> writes;
        // None of the three is awaited before the next is sent, so the store may take them up
        // together. Refusing the middle one must not undo its neighbours.
        writes << db.Set(Path("v2/UserSessions/u1/r1"), Record(1, 10));
        writes << db.Set(Path("v2/UserSessions/u1/big"), Record(2, 400000));
        writes << db.Set(Path("v2/UserSessions/u1/r3"), Record(3, 10));
        EXPECT_TRUE(Await(writes[0]).status.IsOk());
        const WriteResult full = Await(writes[1]);
        EXPECT_EQ(full.status.error, Error::Storage) << qPrintable(full.status.ToString());
        EXPECT_TRUE(Await(writes[2]).status.IsOk());
        const Snapshot now = Await(db.Read(Path("v2/UserSessions/u1"))).snapshot;
        // r0 from before, r1 and r3.
        EXPECT_EQ(now.ChildrenCount(), 3);
        EXPECT_FALSE(now.HasChild("big"));
        Drain(db);
        EXPECT_EQ(heard, 3); // the first value, r1 and r3: never the refused one
    }
    // Opened again without the page limit, to see that the earlier record is on disk and not only
    // in the first client's memory. The read goes to a leaf inside a record that is stored whole.
    auto client = MakeEmbeddedClient(Open(dir.path()));
    ASSERT_TRUE(Await(client->CheckDependencies()).IsAvailable());
    EXPECT_EQ(Await(client->Db().Read(Path("v2/UserSessions/u1/r0/_id"))).snapshot.Value(), QJsonValue("0"));
}

TEST(EmbeddedBackend, ReportsAFileItCannotUseAndLeavesItAlone)
{
    // A case prepares the file in one of two ways: content is written as raw bytes, or a
    // userVersion other than 0 is set through SQL.
    struct Case {
        const char* why;
        QByteArray content;
        int userVersion;
        DependencyStatus status;
    };
    const Case cases[] = {
        {"not a database", QByteArray(4096, 'x'), 0, DependencyStatus::DatabaseDamaged},
        {"a newer schema", {}, 99, DependencyStatus::DatabaseTooNew},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // Opening a missing file through SQLite creates it, so this leaves a valid database whose
        // only peculiarity is its version.
        if (c.userVersion)
            Sql(DbFile(dir), QStringLiteral("PRAGMA user_version=%1").arg(c.userVersion));
        if (!c.content.isEmpty()) {
            QFile f(DbFile(dir));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        QFile before(DbFile(dir));
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        // Taken after the preparation and before any client has seen the file, for the comparison
        // byte by byte at the end.
        const QByteArray original = before.readAll();
        before.close();
        {
            // The client is closed before the file is read again, so whatever it might write on
            // closing would show too.
            auto client = MakeEmbeddedClient(Open(dir.path()));
            const DependencyCheck check = Await(client->CheckDependencies());
            EXPECT_EQ(check.status, c.status) << c.why << ": " << qPrintable(check.message);
            // A client that could not open its file still answers a write, with an error, and the
            // attempt must not touch the file either.
            const WriteResult w = Await(client->Db().Set(Path("a"), QJsonValue(1)));
            EXPECT_EQ(w.status.error, Error::Unavailable) << c.why;
        }
        QFile after(DbFile(dir));
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), original) << c.why;
    }
}

TEST(EmbeddedBackend, OneWriterPerFile)
{
    QTemporaryDir dir;
    auto first = MakeEmbeddedClient(Open(dir.path()));
    ASSERT_TRUE(Await(first->CheckDependencies()).IsAvailable());
    // Both clients are alive here. The second is told that the database is unavailable and does
    // not wait for the first.
    auto second = MakeEmbeddedClient(Open(dir.path()));
    EXPECT_EQ(Await(second->CheckDependencies()).status, DependencyStatus::DatabaseUnavailable);
    second.reset();
    // The hold on the file ends with the client that has it, so the third one can open it.
    first.reset();
    auto third = MakeEmbeddedClient(Open(dir.path()));
    EXPECT_TRUE(Await(third->CheckDependencies()).IsAvailable());
}

TEST(EmbeddedBackend, AFullStorageFailsTheUploadAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    // At most 2000 bytes of stored files, and no page limit passed.
    auto client = MakeEmbeddedClient(Open(dir.path(), 0, 2000));
    ASSERT_TRUE(Await(client->CheckDependencies()).IsAvailable());
    const UploadResult first = Await(client->Files().Upload("Profile/u1.jpg", QByteArray(1500, 'a')));
    ASSERT_TRUE(first.status.IsOk());
    // Replacing 1500 bytes by 1900 adds 400 and fits. Counted as a further file it would make 3400
    // and be refused.
    const UploadResult second = Await(client->Files().Upload("Profile/u1.jpg", QByteArray(1900, 'b')));
    EXPECT_TRUE(second.status.IsOk()) << "replacing counts only the difference";
    // 1900 and 500 make 2400, over the limit.
    const UploadResult full = Await(client->Files().Upload("Session/s1.jpg", QByteArray(500, 'c')));
    EXPECT_EQ(full.status.error, Error::Storage);
    EXPECT_TRUE(full.address.isEmpty());
    // The address from the first upload still works and gives the replaced content, untouched by
    // the refused upload.
    EXPECT_EQ(Await(client->Files().Download(first.address)).bytes, QByteArray(1900, 'b'));
}

namespace {
// Set only by the parent test. It marks the child process and tells it which folder to write to.
constexpr const char* kWriterDir = "QUORVALEN_BACKEND_WRITER_DIR";

// The content follows from the number alone, so the checking process can build the same record and
// compare it whole. The padding letter goes round the alphabet: 0 gives a, 25 gives z, 26 gives a
// again.
QJsonObject RunRecord(int i)
{
    return QJsonObject{{"_id", QStringLiteral("run-%1").arg(i)}, {"i", i}, {"pad", QString(2000, QChar('a' + i % 26))}};
}
} // namespace

// The writing process of KilledWriterKeepsEveryAcknowledgedWrite: it writes runs without end and
// prints each acknowledgement, until it is killed.
TEST(EmbeddedBackendWriter, WritesUntilKilled)
{
    if (qEnvironmentVariableIsEmpty(kWriterDir))
        GTEST_SKIP() << "runs only as the child of KilledWriterKeepsEveryAcknowledgedWrite";
    auto client = MakeEmbeddedClient(Open(qEnvironmentVariable(kWriterDir)));
    ASSERT_TRUE(Await(client->CheckDependencies()).IsAvailable());
    // Up to 16 writes are under way at once, so that the kill falls among writes that are not yet
    // acknowledged.
    QList<QPair<int, QFuture<WriteResult>>> window;
    for (int i = 0; i < 100000; ++i) {
        window.append({i, client->Db().Set(Path(QStringLiteral("v2/UserSessions/u1/run-%1").arg(i)), RunRecord(i))});
        if (window.size() < 16)
            continue;
        // The oldest write is awaited first, so the printed numbers rise, and while writes succeed
        // the last one printed covers all before it.
        auto [index, write] = window.takeFirst();
        if (Await(write).status.IsOk()) {
            std::printf("acked %d\n", index);
            // Output to a pipe is buffered. Without the flush the parent would learn of an
            // acknowledgement late, or not at all after the kill.
            std::fflush(stdout);
        }
    }
}

TEST(EmbeddedBackend, KilledWriterKeepsEveryAcknowledgedWrite)
{
    // A fixed seed, so that each run of the test uses the same four thresholds.
    QRandomGenerator rng(11);
    for (int round = 0; round < 4; ++round) {
        QTemporaryDir dir;
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kWriterDir, dir.path());
        writer.setProcessEnvironment(env);
        // The child is this same test program, narrowed to the writer's test.
        writer.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=EmbeddedBackendWriter.WritesUntilKilled"});
        ASSERT_TRUE(writer.waitForStarted());
        // From 1 to 150, since bounded leaves out its upper end.
        const int killAfter = 1 + int(rng.bounded(150));
        int lastAcked = -1;
        while (lastAcked < killAfter && writer.state() == QProcess::Running) {
            // Lines already received are looked for first, because waitForReadyRead waits for new
            // data. Thirty seconds of silence end the loop.
            if (!writer.canReadLine() && !writer.waitForReadyRead(30000))
                break;
            while (writer.canReadLine()) {
                const QByteArray line = writer.readLine().trimmed();
                // The test framework prints to the same output, so other lines are passed over.
                // "acked 42" gives 42.
                if (line.startsWith("acked "))
                    lastAcked = line.mid(6).toInt();
            }
        }
        writer.kill();
        // The process must be gone before the folder is opened here, or it could still hold the
        // database.
        writer.waitForFinished();
        ASSERT_GE(lastAcked, killAfter) << "the writer stopped early: " << writer.readAllStandardError().constData();

        auto client = MakeEmbeddedClient(Open(dir.path()));
        ASSERT_TRUE(Await(client->CheckDependencies()).IsAvailable());
        const Snapshot runs = Await(client->Db().Read(Path("v2/UserSessions/u1"))).snapshot;
        // The child may have printed more after the last line read. Those runs are left to the
        // next loop, which compares each stored run with the record its own number calls for.
        for (int i = 0; i <= lastAcked; ++i)
            EXPECT_EQ(runs.Child(QStringLiteral("run-%1").arg(i)).Value(), QJsonValue(RunRecord(i))) << "run " << i;
        for (const Snapshot& run : runs.Children()) // whatever else reached the disk is whole
            EXPECT_EQ(run.Value(), QJsonValue(RunRecord(run.Child("i").Value().toInt()))) << qPrintable(run.Key());
    }
}

TEST(EmbeddedBackend, StartsWithItsSeedsAndNeverWritesOverWhatIsStored)
{
    QTemporaryDir dir;
    const QList<QPair<QString, QJsonValue>> seeds = {{"v2/System/Config", QJsonObject{{"multitargetEnabled", true}}}};
    {
        // Made without open access, unlike most clients in these tests, so the access rules apply
        // to the write below.
        auto client = MakeEmbeddedClient({dir.path(), 0, 0, seeds});
        ASSERT_TRUE(Await(client->CheckDependencies()).IsAvailable());
        const ReadResult read = Await(client->Db().Read(Path("v2/System/Config/multitargetEnabled")));
        EXPECT_EQ(read.snapshot.Value(), QJsonValue(true));
        // The backend seeds the configuration; no caller may write it.
        EXPECT_EQ(Await(client->Db().Set(Path("v2/System/Config/multitargetEnabled"), false)).status.error,
                  Error::PermissionDenied);
    }
    {
        // Open access and no seeds: this client stores a value that differs from the seed.
        auto client = MakeEmbeddedClient(Open(dir.path()));
        ASSERT_TRUE(Await(client->CheckDependencies()).IsAvailable());
        ASSERT_TRUE(Await(client->Db().Set(Path("v2/System/Config/multitargetEnabled"), false)).status.IsOk());
    }
    // The seed says true again, but the stored false wins.
    auto client = MakeEmbeddedClient({dir.path(), 0, 0, seeds});
    ASSERT_TRUE(Await(client->CheckDependencies()).IsAvailable());
    EXPECT_EQ(Await(client->Db().Read(Path("v2/System/Config/multitargetEnabled"))).snapshot.Value(),
              QJsonValue(false));
}
