#include "Journey.h"
#include "RunSteps.h"
#include "session/engine/SubSessionPicture.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

void StartAndPlace(Journey& j, Rings& rings)
{
    j.Tap("editorStart");
    ASSERT_TRUE(j.WaitForScreen("Training-Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    rings = ReadRings(j);
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("countdown"); }, "the end of the countdown"));
}

void LeaveTheSummary(Journey& j)
{
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingHistory"));
    j.Tap("discardPost");
    j.Tap("backToTrain");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
}

} // namespace

// The shot timer paces a drill of three shots, one after each FIRE: a dot while READY is shown is
// dropped, a shot is timed from FIRE, and no shot within ten seconds is a miss. A time limit ends
// a run by itself; a run stopped early, or cut short by closing the window, keeps what was shot.
TEST(Journey, ShotTimer)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    Heard heard(j);
    ASSERT_TRUE(PlanRoundsOfShots(j, "Timer drill", /*shotsOption=*/1, /*rounds=*/false, /*timer=*/true));
    Rings rings;
    StartAndPlace(j, rings);

    // READY: the shooter holds, and a dot now is no shot.
    ASSERT_GE(WhenCalled(j, "READY"), 0);
    j.Snapshot("ready");
    heard.Clear();
    Shoot(j, rings.centre, 0.3);
    EXPECT_FALSE(heard.Contains("gunshot")) << heard.Clips().join(",").toStdString();
    EXPECT_EQ(j.Text("lastScore"), "–");

    // FIRE: the shot 0.8 s later is timed from it.
    const double fire = WhenCalled(j, "FIRE");
    j.Snapshot("fire");
    j.Wait(0.8 - (j.Clock().Now() - fire));
    const double shotAt = j.Clock().Now();
    Shoot(j, rings.centre);
    EXPECT_EQ(j.Text("lastScore"), "10");
    EXPECT_TRUE(heard.Contains("gunshot"));
    j.Snapshot("timed");

    // The next FIRE goes unanswered: after ten seconds it is a miss.
    const double secondFire = WhenCalled(j, "FIRE");
    j.Wait(10.5 - (j.Clock().Now() - secondFire));
    EXPECT_TRUE(j.WaitUntil([&] { return j.Text("lastScore") == "0"; }, "a miss"));

    // The third FIRE's shot is the last of the drill.
    WhenCalled(j, "FIRE");
    j.Wait(0.5);
    Shoot(j, rings.InRing(8));
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingHistory"));
    StoredRun stored = ReadStoredRun();
    ASSERT_EQ(stored.results.size(), 1u);
    const auto& hits = stored.results[0]->sessionHits;
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0]->score, 10);
    EXPECT_NEAR(hits[0]->time, shotAt - fire, 0.15);
    EXPECT_EQ(hits[1]->score, 0);
    EXPECT_GT(hits[1]->time, 10.0);
    EXPECT_TRUE(IsOffPicture(hits[1]->textureLocation));
    EXPECT_EQ(hits[2]->score, 8);
    EXPECT_EQ(stored.results[0]->score, 18);
    LeaveTheSummary(j);

    // A one-minute limit ends the run with the shot that was fired.
    ASSERT_TRUE(PlanTimeLimit(j, "Minute drill", /*minutesOption=*/1, "Range 22"));
    StartAndPlace(j, rings);
    Shoot(j, rings.InRing(9));
    EXPECT_EQ(j.Text("lastScore"), "9");
    j.Wait(58);
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingHistory"));
    stored = ReadStoredRun();
    ASSERT_EQ(stored.results.size(), 1u);
    EXPECT_EQ(stored.results[0]->secondsElapsed, 60);
    ASSERT_EQ(stored.results[0]->sessionHits.size(), 1u);
    EXPECT_EQ(stored.results[0]->sessionHits[0]->score, 9);

    // Stopped early, the run keeps its shot and the seconds it lasted.
    const size_t runsBefore = Runs().size();
    j.Tap("repeatButton");
    ASSERT_TRUE(j.WaitForScreen("Training-Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("countdown"); }, "the end of the countdown"));
    Shoot(j, rings.InRing(7));
    j.Tap("stopRun");
    j.Snapshot("stop_question");
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingHistory"));
    EXPECT_EQ(Runs().size(), runsBefore + 1);
    stored = ReadStoredRun();
    ASSERT_EQ(stored.results.size(), 1u);
    ASSERT_EQ(stored.results[0]->sessionHits.size(), 1u);
    EXPECT_EQ(stored.results[0]->sessionHits[0]->score, 7);
    EXPECT_GE(stored.results[0]->secondsElapsed, 3);
    EXPECT_LT(stored.results[0]->secondsElapsed, 60);

    // Closing the window in mid-run stores the shot, also when the app is opened again.
    j.Tap("repeatButton");
    ASSERT_TRUE(j.WaitForScreen("Training-Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("countdown"); }, "the end of the countdown"));
    Shoot(j, rings.centre);
    j.CloseWindow();
    j.Quit();

    Journey again({.dataDir = j.DataDir()});
    ASSERT_TRUE(again.Start());
    ASSERT_TRUE(again.WaitUntil([&] { return Runs().size() == runsBefore + 2; }, "the run cut short"));
    stored = ReadStoredRun();
    ASSERT_EQ(stored.results.size(), 1u);
    ASSERT_EQ(stored.results[0]->sessionHits.size(), 1u);
    EXPECT_EQ(stored.results[0]->sessionHits[0]->score, 10);
}
