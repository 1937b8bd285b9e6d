/*
 * Takes the training preferences panel through three launches on one data folder. The first
 * changes the settings and checks them on screen, by ear and in the stored profile; the second
 * expects the same values after a restart; the third opens the panel in Spanish at 360 by 640.
 * Clips the audio player starts pile up in a list that Take empties, so a check on it covers what
 * played since the last Take. The later launches rely on what the first one stored, so their order
 * matters.
 */
#include "Journey.h"
#include "data/records/Constants.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// Every clip the app's player starts, in order.
struct Ears {
    QStringList heard;
    explicit Ears(Journey& j)
    {
        // The connection keeps this object's address, so an Ears must stay where it was built
        // while clips can still start.
        QObject::connect(&j.App().GetRuntime().GetDevice().GetAudioPlayer(), &AudioPlayer::started,
                         [this](const QString& name) { heard << name; });
    }
    // What has been heard since the last question.
    QStringList Take() { return std::exchange(heard, {}); }
};

void Choose(Journey& j, const QString& dropdown, int option, const QString& snapshot = {})
{
    j.Tap(dropdown);
    j.Wait(0.5); // the list grows open
    if (!snapshot.isEmpty())
        j.Snapshot(snapshot);
    // Options count from 0: option_0 is Off in prefsFire, option_2 is Steel in prefsGunshot.
    j.Tap(QStringLiteral("option_%1").arg(option));
}

// The training settings of the stored profile, as a restart reads them.
QJsonObject StoredSettings(Journey& j)
{
    const QString text = j.App().GetRuntime().Preferences().GetString(Constants::Tables::Profiles);
    // Text that is no JSON object gives an empty object, not an error; numbers then read as 0 and
    // flags as false, so a check such as countdownTimer being 5 fails.
    return QJsonDocument::fromJson(text.toUtf8()).object().value("trainingSettings").toObject();
}

bool IsChecked(Journey& j, const QString& name)
{
    QQuickItem* item = j.Find(name);
    // A control that is not found counts as unchecked. The checks below therefore expect true,
    // asking for prefsTimeOff rather than for an unchecked prefsTimeOn.
    return item && item->property("checked").toBool();
}

void OpenPreferences(Journey& j)
{
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    // The first launch has already answered the warning when it gets here, so it is tapped away
    // only if it is showing.
    if (j.IsShown("warningConfirm")) {
        j.Tap("warningConfirm");
        j.Tap("warningAgree");
    }
    j.Tap("trainingPreferences");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("prefsCountdown"); }, "the training preferences"));
}

} // namespace

// A new guest opens the training preferences from Train, changes every one and hears each sound
// setting as it is chosen; the back key closes the panel, and a restart finds every value kept.
TEST(Journey, TrainingPreferences)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    Ears ears(j);
    j.Tap("warningConfirm");
    j.Tap("warningAgree");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("emptyState"); }, "the Train tab"));
    j.Snapshot("preferences_button");
    OpenPreferences(j);
    j.Wait(0.5);
    EXPECT_TRUE(ears.Take().isEmpty()); // opening plays nothing
    EXPECT_TRUE(j.ShowsText("20 seconds"));
    EXPECT_TRUE(IsChecked(j, "prefsBeepsOn"));
    EXPECT_TRUE(IsChecked(j, "prefsScoreOn"));
    EXPECT_TRUE(IsChecked(j, "prefsTimeOff"));
    j.Snapshot("preferences");

    Choose(j, "prefsCountdown", 1);
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("5 seconds"); }, "the new countdown"));
    // The value is stored while the panel is still open; closing it is not what saves.
    EXPECT_EQ(StoredSettings(j).value("countdownTimer").toInt(), 5);

    j.Tap("prefsBeepsOff");
    Choose(j, "prefsReady", 2);
    j.Wait(0.5);
    // This covers everything since the opening check, so choosing the countdown and tapping the
    // beeps off must have been silent too.
    EXPECT_EQ(ears.Take(), QStringList{"ready_voice"}); // no beep: they are off now
    Choose(j, "prefsFire", 0);
    Choose(j, "prefsGunshot", 2, "gunshot_open");
    j.Wait(0.2);
    // One clip for two choices: switching the fire sound off plays nothing.
    EXPECT_EQ(ears.Take(), QStringList{"steel"});
    j.Snapshot("changed");

    j.Tap("prefsScoreOff");
    j.Wait(0.5);
    EXPECT_TRUE(ears.Take().isEmpty());
    j.Tap("prefsScoreOn");
    j.Wait(1.0);
    const QStringList score = ears.Take();
    ASSERT_EQ(score.size(), 1);
    // "digit_7" without its six-character prefix gives 7; a tail that is no number gives 0 and
    // fails the range check.
    const int spoken = score[0].mid(QStringLiteral("digit_").size()).toInt();
    EXPECT_TRUE(score[0].startsWith("digit_") && spoken >= 4 && spoken <= 10) << score[0].toStdString();
    j.Tap("prefsTimeOn");
    // A shot time is read out as several clips. The wait looks at the list without Take, which
    // would empty it at each poll and lose the "point" checked next.
    EXPECT_TRUE(j.WaitUntil([&] { return ears.heard.contains("seconds"); }, "a shot time read out"));
    EXPECT_TRUE(ears.Take().contains("point"));

    const QJsonObject stored = StoredSettings(j);
    EXPECT_EQ(stored.value("countdownTimer").toInt(), 5);
    EXPECT_EQ(stored.value("gunShotSound").toInt(), int(Constants::GunShotSoundType::Steel));
    EXPECT_FALSE(stored.value("countdownSound").toBool());
    EXPECT_EQ(stored.value("readySound").toInt(), int(Constants::SoundModeType::Voice));
    EXPECT_EQ(stored.value("fireSound").toInt(), int(Constants::SoundModeType::Off));
    EXPECT_TRUE(stored.value("shotScoreAudioFeedback").toBool());
    EXPECT_TRUE(stored.value("shotTimeAudioFeedback").toBool());

    j.PressBack();
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("prefsCountdown"); }, "the panel to close"));
    EXPECT_EQ(j.ActiveScreen(), "MenuInterface_TrainingTemplates");
    j.Quit();

    // PassFirstLaunch is not called here: on this folder the app has to reach the Train tab by
    // itself.
    Journey again({.dataDir = j.DataDir()});
    ASSERT_TRUE(again.Start());
    OpenPreferences(again);
    EXPECT_TRUE(again.ShowsText("5 seconds"));
    EXPECT_TRUE(again.ShowsText("Voice"));
    EXPECT_TRUE(again.ShowsText("Steel"));
    EXPECT_TRUE(again.ShowsText("Off"));
    EXPECT_TRUE(IsChecked(again, "prefsBeepsOff"));
    EXPECT_TRUE(IsChecked(again, "prefsScoreOn"));
    EXPECT_TRUE(IsChecked(again, "prefsTimeOn"));
    again.Snapshot("after_restart");
    again.Tap("headerBack");
    EXPECT_TRUE(again.WaitUntil([&] { return !again.IsShown("prefsCountdown"); }, "the panel to close"));
    again.Quit();

    Journey small({.size = {360, 640}, .language = QStringLiteral("es"), .dataDir = j.DataDir()});
    ASSERT_TRUE(small.Start());
    OpenPreferences(small);
    EXPECT_TRUE(small.ShowsText("5 segundos"));
    EXPECT_TRUE(small.ShowsText("Voz"));
    small.Snapshot("es_360");
    QQuickItem* last = small.Find("prefsTimeOn");
    ASSERT_NE(last, nullptr);
    small.Tap("prefsTimeOn"); // brought into view; already on, so nothing changes
    small.Snapshot("es_360_end");
}
