#include "Journey.h"

#include "ui/navigation/UIManager.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString Answer(Journey& j)
{
    QQuickItem* label = j.Find(QStringLiteral("answer"));
    return label ? label->property("text").toString() : QString();
}

} // namespace

// A shooter opens the app, agrees to the safety rules, visits every tab, opens a screen over one
// of them, answers each kind of popup, sees the overlay and a toast, and goes back.
TEST(Journey, Shell)
{
    Journey j({.sceneFolders = {QStringLiteral(QUORVALEN_TEST_SCENES)}});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());

    ASSERT_TRUE(j.IsShown("safetyWarning"));
    EXPECT_FALSE(j.Find("warningAgree")->isEnabled());
    j.Snapshot("warning");
    j.Tap("warningConfirm");
    EXPECT_TRUE(j.Find("warningAgree")->isEnabled());
    j.Tap("warningAgree");
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("safetyWarning"); }, "the warning to close"));
    j.Snapshot();

    // Each tab in its empty state; the Profile tab's is its list of firearms.
    const struct {
        const char *tab, *screen, *empty;
    } tabs[] = {{"tabCompete", "MenuInterface_Compete", "emptyState"},
                {"tabProgress", "MenuInterface_Metrics", "emptyState"},
                {"tabFeed", "MenuInterface_Feed", "guestPrompt"},
                {"tabProfile", "MenuInterface_Profile", "firearmsEmpty"},
                {"tabTrain", "MenuInterface_TrainingTemplates", "emptyState"},
                {"tabProfile", "MenuInterface_Profile", "firearmsEmpty"}};
    for (const auto& tab : tabs) {
        j.Tap(tab.tab);
        ASSERT_TRUE(j.WaitForScreen(tab.screen));
        EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown(tab.empty); }, tab.empty)) << tab.screen;
        j.Snapshot();
    }

    // Nothing on a tab screen listens for the back key: it stays.
    j.PressBack();
    j.Wait(0.2);
    EXPECT_EQ(j.ActiveScreen(), "MenuInterface_Profile");

    UIManager::Instance()->LoadUIScreen("ShellProbe", std::function<void()>(), true);
    ASSERT_TRUE(j.WaitForScreen("ShellProbe"));

    j.Tap("askButton");
    ASSERT_TRUE(j.IsShown("popupYes"));
    EXPECT_TRUE(j.ShowsText("Safety first")); // the title term, resolved
    j.Snapshot("bool-popup");
    j.Tap("popupYes");
    EXPECT_EQ(Answer(j), "accepted");
    EXPECT_FALSE(j.IsShown("popupYes"));

    j.Tap("noticeButton");
    ASSERT_TRUE(j.IsShown("popupConfirm"));
    j.PressBack(); // the popup, opened last, takes the back key
    EXPECT_FALSE(j.IsShown("popupConfirm"));
    EXPECT_EQ(j.ActiveScreen(), "ShellProbe");

    j.Tap("nameButton");
    ASSERT_TRUE(j.IsShown("popupApply"));
    EXPECT_FALSE(j.Find("popupApply")->isEnabled()); // only blanks so far
    j.Type("popupEntry", "Range day");
    EXPECT_TRUE(j.Find("popupApply")->isEnabled());
    j.Snapshot("string-popup");
    j.Tap("popupApply");
    EXPECT_EQ(Answer(j), "   Range day");

    j.Tap("overlayButton");
    EXPECT_TRUE(j.IsShown("loadingOverlay"));
    j.Snapshot("overlay");
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("loadingOverlay"); }, "the overlay to go"));

    j.Tap("toastButton");
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("Saved three runs"); }, "the toast"));
    j.WaitUntil([&] { return j.Find("toast") && j.Find("toast")->opacity() >= 1.0; }, "the toast to fade in");
    j.Snapshot("toast");

    j.Tap("inviteButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("shareSheet"); }, "the share sheet"));
    EXPECT_TRUE(j.ShowsText("Invite To Quorvalen!"));
    j.Snapshot("share");
    j.PressBack(); // closes the sheet, not the screen
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("shareSheet"); }, "the share sheet to close"));
    EXPECT_EQ(j.ActiveScreen(), "ShellProbe");

    j.PressBack();
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
    EXPECT_FALSE(UIManager::Instance()->GetScreen("ShellProbe").IsLoaded());

    // Agreed within the hour: a restart on the same phone does not ask again.
    j.Quit();
    Journey again({.dataDir = j.DataDir()});
    ASSERT_TRUE(again.Start());
    ASSERT_TRUE(again.WaitForScreen("MenuInterface_TrainingTemplates"));
    again.Wait(0.2);
    EXPECT_FALSE(again.IsShown("safetyWarning"));
}

// The same shell on the smallest phone, in Spanish, on a device whose settings file was damaged:
// the shooter is told, and nothing overlaps.
TEST(Journey, ShellSmallSpanish)
{
    QTemporaryDir data;
    QFile damaged(QDir(data.path()).filePath("preferences.db"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(2048, '#'));
    damaged.close();

    Journey j({.size = {360, 640}, .language = "es", .dataDir = data.path()});
    j.ExpectLog("The preference file was damaged");
    ASSERT_TRUE(j.Start());
    // Told at once, before the notice's time runs out on the first screens.
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("toast"); }, "the notice about the damaged settings"));
    ASSERT_TRUE(j.PassFirstLaunch());
    EXPECT_TRUE(j.ShowsText("La seguridad, primero"));
    j.Snapshot("es-small");
    j.Tap("warningConfirm");
    j.Tap("warningAgree");
    for (const char* tab : {"tabCompete", "tabProgress", "tabFeed", "tabProfile"}) {
        j.Tap(tab);
        j.Wait(0.1);
        j.Snapshot("es-small");
    }
}
