#include "AccountSteps.h"
#include "HostedSteps.h"
#include "RunSteps.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const account::Person kMarta;

} // namespace

// Marta trains where there is no network: her phone starts from its copy of her data, the quiet
// line says she is offline, and she shoots a run. At home the app starts again with the server
// there: the run reaches the server once, with its picture.
TEST(Journey, Offline)
{
    hosted::HostedServer server;
    QTemporaryDir phone;
    const auto open = [&] { return Journey::Options{.dataDir = phone.path(), .backend = server.Phone(phone.path())}; };
    QString uid;
    {
        Journey j(open());
        ASSERT_TRUE(j.Start());
        ASSERT_TRUE(hosted::ReachWaysIn(j));
        ASSERT_TRUE(account::MakeAccount(j, kMarta));
        ASSERT_TRUE(account::SignIn(j, kMarta, kMarta.password));
        uid = DataManager::Instance()->UserID().value_or(QString());
        ASSERT_FALSE(uid.isEmpty());
        j.Quit();
    }

    server.Stop();
    {
        Journey j(open());
        ASSERT_TRUE(j.Start());
        ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
        ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("offlineLine"); }, "the offline line"));
        EXPECT_EQ(DataManager::Instance()->UserID(), uid) << "still signed in, from the copy";
        if (j.IsShown("safetyWarning")) {
            j.Tap("warningConfirm");
            j.Tap("warningAgree");
            ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("safetyWarning"); }, "the warning to close"));
        }
        j.Snapshot("no-network");
        ShootThreeShots(j, "Garage drill");
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(j.IsShown("offlineLine"));
        j.Snapshot("shot-without-network");
        const StoredRun shot = ReadStoredRun();
        ASSERT_EQ(shot.results.size(), 1u);
        j.Quit();
    }

    ASSERT_TRUE(server.Start());
    Journey j(open());
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("offlineLine"); }, "the line to go"));

    // Another device of hers reads what the server has.
    hosted::Reader reader(server, kMarta.email, kMarta.password);
    ASSERT_EQ(reader.Uid(), uid);
    const QJsonObject results = hosted::WaitForResultsWithPictures(j, reader, server, 1);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(reader.Table("v2/UserSessions").size(), 1) << "the run is there once";
    const QUrl picture(results.begin()->toObject().value("imageURL").toString());
    const HttpAnswer bytes = HttpCall(server.Port(), "GET", picture.path().toStdString(), {}, reader.Token());
    EXPECT_EQ(bytes.status, 200);
    EXPECT_TRUE(bytes.body.startsWith("\xFF\xD8")) << "a JPEG";
    j.Snapshot("back-online");
}
