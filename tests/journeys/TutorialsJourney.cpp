#include "ProfileSteps.h"
#include "platform/config/Settings.h"
#include "platform/device/Clipboard.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

#include <QQuickWindow>

using namespace profile;

namespace {

// The player's position, in seconds, as its controls show it ("0:03 / 0:17").
int ShownSeconds(Journey& j)
{
    const QString text = j.Text("tutorialPosition").section(' ', 0, 0);
    return text.section(':', 0, 0).toInt() * 60 + text.section(':', 1, 1).toInt();
}

bool Landscape(Journey& j)
{
    return j.App().Window()->width() > j.App().Window()->height();
}

} // namespace

// A tutorial opens with its thumbnail, really plays, shows its controls at a tap, goes full screen
// sideways and comes back upright to the list by the back key. The settings keep who sees what.
TEST(Journey, Tutorials)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    // The installation names its support address and its pages, but no licence page.
    Settings settings;
    settings.Set("supportEmail", "help@example.com");
    settings.Set("privacyPolicyUrl", "https://example.com/privacy");
    settings.Set("storeUrl", "https://example.com/get");
    j.App().GetRuntime().SetSettings(settings);
    ASSERT_TRUE(j.PassFirstLaunch());
    ASSERT_TRUE(OpenProfile(j));
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("weekChartEmpty"); }, "the chart's empty state"));
    j.Snapshot("new");
    j.Tap("tutorialsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tutorial_run"); }, "the tutorials"));
    EXPECT_TRUE(j.IsShown("tutorial_setup"));
    EXPECT_FALSE(j.IsShown("tutorial_board")) << "the board's tutorial is for owners of the board kit";
    j.Snapshot("tutorials");

    j.Tap("tutorial_run");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tutorialThumbnail"); }, "the thumbnail"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.Find("tutorialThumbnail")->property("status").toInt() == 1; },
                            "the thumbnail to load"));
    EXPECT_EQ(j.Text("tutorialTitle"), "Shoot a run");
    j.Snapshot("thumbnail");

    // The video plays at the pace of the world.
    j.PaceWithRealTime(true);
    j.Tap("tutorialPlay");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("tutorialThumbnail"); }, "the video"));
    j.Wait(2.5);
    j.Tap("tutorialPicture");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tutorialControls"); }, "the controls"));
    EXPECT_FALSE(j.IsShown("tutorialFailed"));
    EXPECT_GE(ShownSeconds(j), 1) << j.Text("tutorialPosition").toStdString();
    EXPECT_TRUE(j.Text("tutorialPosition").endsWith("0:17")) << j.Text("tutorialPosition").toStdString();
    j.Snapshot("playing");
    // A second tap hides the controls at once; they also go by themselves.
    j.Tap("tutorialPicture");
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("tutorialControls"); }, "the controls to hide"));
    j.Tap("tutorialPicture");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tutorialFullScreen"); }, "the controls again"));
    j.Tap("tutorialFullScreen");
    ASSERT_TRUE(j.WaitUntil([&] { return Landscape(j); }, "full screen sideways"));
    EXPECT_FALSE(j.IsShown("tutorialTitle"));
    const int before = ShownSeconds(j);
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("tutorialControls"); }, "the controls to go by themselves"));
    j.Tap("tutorialPicture");
    j.Wait(0.5);
    EXPECT_TRUE(j.IsShown("tutorialControls"));
    EXPECT_GE(ShownSeconds(j), before) << "still playing in full screen";
    j.Snapshot("fullscreen");

    j.PressBack();
    ASSERT_TRUE(j.WaitUntil([&] { return !Landscape(j) && j.IsShown("tutorial_run"); }, "the list, upright"));
    EXPECT_FALSE(j.IsShown("tutorialStage"));
    j.PaceWithRealTime(false);
    j.Snapshot("back");

    // The settings: who sees the profile and the new posts, and the links that are set.
    j.Tap("settingsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("profileVisibility"); }, "the settings"));
    EXPECT_TRUE(j.IsShown("supportMail"));
    EXPECT_TRUE(j.IsShown("privacyPolicy"));
    EXPECT_FALSE(j.IsShown("licence")) << "no licence page is set";
    j.Tap("inviteFriend");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("shareSheet"); }, "the share sheet"));
    EXPECT_TRUE(j.ShowsText("Invite To Quorvalen!"));
    j.Tap("shareCopy");
    EXPECT_TRUE(j.App().GetRuntime().GetDevice().GetClipboard().Text().endsWith("https://example.com/get"));
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("shareSheet"); }, "the sheet to close"));
    j.Tap("profileVisibility");
    j.Wait(0.5);
    j.Tap("option_2");
    j.Wait(0.5);
    EXPECT_EQ(DataManager::Instance()->UserData->Value()->profileVisibility, Constants::Visibility::Private);
    EXPECT_EQ(DataManager::Instance()->UserData->Value()->defaultPostVisibility, Constants::Visibility::Public);
    j.Snapshot("settings");

    // Another language changes the options' texts at once and keeps the choice.
    j.Tap("settingsLanguage_1");
    EXPECT_TRUE(
        j.WaitUntil([&] { return j.Find("profileVisibility")->property("displayText").toString() == "Solo yo"; },
                    "the option in Spanish"));
    j.Snapshot("settings.es");
    j.Tap("settingsLanguage_0");
    EXPECT_TRUE(
        j.WaitUntil([&] { return j.Find("profileVisibility")->property("displayText").toString() == "Only me"; },
                    "the option in English"));
}
