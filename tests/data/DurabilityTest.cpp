#include "backend/embedded/EmbeddedClient.h"
#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Starts the writer over the folder and kills it once it has acknowledged `runs` runs and a few
// more writes may be under way, at a moment that varies with `extraLines`.
QStringList RunAndKill(const QString& dir, const QString& who, int runs, int extraBytes)
{
    QProcess writer;
    writer.setProcessChannelMode(QProcess::SeparateChannels);
    writer.start(QStringLiteral(RUN_WRITER_PATH), {dir, who});
    EXPECT_TRUE(writer.waitForStarted(10000));
    QByteArray out;
    QStringList saved;
    while (saved.size() < runs && writer.state() == QProcess::Running) {
        writer.waitForReadyRead(10000);
        out += writer.readAllStandardOutput();
        saved.clear();
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith("saved "))
                saved << QString::fromLatin1(line.mid(6));
    }
    // Let it go on writing for a varying moment (measured in its own output), then kill it.
    const qsizetype target = out.size() + extraBytes;
    while (out.size() < target && writer.state() == QProcess::Running) {
        writer.waitForReadyRead(10000);
        out += writer.readAllStandardOutput();
    }
    writer.kill();
    writer.waitForFinished(10000);
    out += writer.readAllStandardOutput();
    saved.clear();
    for (const QByteArray& line : out.split('\n'))
        if (line.startsWith("saved ") && line.size() > 6)
            saved << QString::fromLatin1(line.mid(6)).trimmed();
    EXPECT_FALSE(out.contains("failed")) << out.toStdString();
    return saved;
}

} // namespace

// The check opens the folder only after the writers are gone, as the app would after a crash.
class Durability : public ::testing::Test {
protected:
    // Every acknowledged run is stored whole, and every stored run is whole.
    static void Check(DataManager& hub, const QStringList& acknowledged)
    {
        QSet<QString> runs;
        for (const auto& s : hub.Sessions_Value())
            runs.insert(s->ID());
        QHash<QString, int> perRun;
        for (const auto& d : hub.SessionDetails_Value())
            ++perRun[d->userSessionID.value_or(QString())];
        for (const QString& id : acknowledged) {
            EXPECT_TRUE(runs.contains(id)) << "acknowledged run lost: " << id.toStdString();
            EXPECT_EQ(perRun.value(id), 3) << id.toStdString();
        }
        for (const QString& id : runs)
            EXPECT_EQ(perRun.value(id), 3) << "run stored in part: " << id.toStdString();
        for (auto it = perRun.begin(); it != perRun.end(); ++it)
            EXPECT_TRUE(runs.contains(it.key())) << "results without their run";
    }

    void Kill(const QString& who)
    {
        QTemporaryDir dir;
        QStringList acknowledged;
        for (int round = 0; round < 6; ++round) {
            const int extra = int(QRandomGenerator::global()->bounded(1, 400));
            acknowledged += RunAndKill(dir.path(), who, 1 + round % 3, extra);
        }
        ASSERT_FALSE(acknowledged.isEmpty());

        ManualClock clock;
        Runtime runtime(RuntimeOptions{dir.path(), &clock, false});
        const QString path = dir.path();
        RegisterDataServices(runtime, [path] { return Backend::MakeEmbeddedClient({path}); });
        DataManager& hub = *DataManager::Instance();
        bool ready = false;
        runtime.Frames().StartRoutine(&hub, [](DataManager* h, bool guest, bool& done) -> Routine {
            if (!guest) {
                // The writer's sign-in was kept in the folder, as the app's is.
                co_await FirebaseManager::Instance()->UntilReady();
                const QString uid = FirebaseManager::Instance()->App().Accounts().CurrentUser().uid;
                EXPECT_FALSE(uid.isEmpty());
                h->SetUserID(uid);
            }
            co_await h->UntilPersistentDataReady();
            done = true;
        }(&hub, who == QLatin1String("guest"), ready));
        QElapsedTimer cap; // only against a hang
        cap.start();
        while (!ready && cap.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            clock.Advance(1.0 / 60.0);
            runtime.Frames().Tick();
        }
        ASSERT_TRUE(ready);
        Check(hub, acknowledged);
    }
};

TEST_F(Durability, KilledWriter)
{
    Kill(QStringLiteral("guest"));
    Kill(QStringLiteral("u1"));
}
