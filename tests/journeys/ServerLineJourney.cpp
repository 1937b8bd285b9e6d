#include "Journey.h"
#include "SwitchedServer.h"

#include "backend/remote/RemoteClient.h"
#include "data/hub/FirebaseManager.h"

#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The app on a shared server of the journey's own, whose back-off waits the journey runs itself.
struct SharedServer {
    SwitchedServer server;
    QList<QPair<QPointer<QObject>, std::function<void()>>> waits;

    std::function<std::unique_ptr<Backend::Client>()> Backend(const QString& dataDir)
    {
        return [this, dataDir] {
            Backend::RemoteOptions options{dataDir};
            options.connection = [this] { return server.Connect(); };
            options.openAccess = true;
            options.schedule = [this](int, QObject* context, std::function<void()> work) {
                waits.append({context, std::move(work)});
            };
            return Backend::MakeRemoteClient(options);
        };
    }
    void RunWaits()
    {
        for (auto& [context, work] : std::exchange(waits, {}))
            if (context)
                work();
    }
};

void LoseAndRegainTheServer(const Journey::Options& base, const QString& variant)
{
    SharedServer shared;
    // What the hosted backend is configured with.
    shared.server.Write("v2/System/Config", QJsonObject{{"multitargetEnabled", true}});
    Journey::Options options = base;
    QTemporaryDir data;
    options.dataDir = data.path();
    options.backend = shared.Backend(data.path());
    Journey j(options);
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    if (j.IsShown("safetyWarning")) {
        j.Tap("warningConfirm");
        j.Tap("warningAgree");
        ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("safetyWarning"); }, "the warning to close"));
    }
    EXPECT_FALSE(j.IsShown("offlineLine"));

    // The network goes: a quiet line says so, and the app goes on.
    j.ExpectLog("lost the server");
    shared.server.SetUp(false);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("offlineLine"); }, "the offline line"));
    j.Snapshot("offline" + variant);
    j.Tap("tabProfile");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
    EXPECT_TRUE(j.IsShown("offlineLine")) << "over every screen";
    j.Snapshot("offline" + variant);

    // Back: the line goes.
    shared.server.SetUp(true);
    shared.RunWaits();
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("offlineLine"); }, "the line to go"));

    // The server turns down a change the phone had kept: the user is told, and can dismiss it.
    j.ExpectLog("refused");
    shared.server.RefuseWritesBelow("v2/Probe");
    FirebaseManager::Instance()->Db().Set(Backend::Path("v2/Probe/title"), "kept here");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("refusedNotice"); }, "the refused notice"));
    j.Snapshot("refused" + variant);
    j.Tap("refusedDismiss");
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("refusedNotice"); }, "the notice to go"));
    EXPECT_EQ(shared.server.Value("v2/Probe/title"), QJsonValue());
}

} // namespace

// A shooter on a shared server loses the network for a while: a quiet line says they are
// offline on every screen and goes when the server is back; a change the server refuses is told.
TEST(Journey, ServerLine)
{
    LoseAndRegainTheServer({}, {});
}

// The same on the smallest phone, in Spanish.
TEST(Journey, ServerLineSpanishSmall)
{
    LoseAndRegainTheServer({.size = {360, 640}, .language = QStringLiteral("es")}, ".es-small");
}
