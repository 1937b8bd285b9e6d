#include "Journey.h"
#include "RunSteps.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

// A new guest plans a drill of two rounds of three shots and shoots it on the simulated range:
// a 10, an 8 and a 5 each round. The screen, the sounds, the stored run and its pictures
// agree with those shots, also after a restart.
TEST(Journey, TrainingRun)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    Heard heard(j);
    ASSERT_TRUE(PlanRoundsOfShots(j, "Ring drill", /*shotsOption=*/1, /*rounds=*/true));

    j.Tap("editorStart");
    ASSERT_TRUE(j.WaitForScreen("Training-Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    j.Snapshot("locating");
    const Rings rings = ReadRings(j);
    const QPointF centreInArea = AreaShare(j, rings.centre);
    j.Tap("confirmTarget");
    j.Snapshot("confirmed");
    EXPECT_TRUE(j.IsShown("countdown"));
    j.Wait(5);
    j.Snapshot("countdown");

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("countdown"); }, "the end of the countdown"));
        heard.Clear();
        Shoot(j, rings.centre);
        EXPECT_TRUE(j.WaitUntil([&] { return j.Text("lastScore") == "10"; }, "a 10"));
        if (round == 0)
            j.Snapshot("shooting");
        Shoot(j, rings.InRing(8));
        EXPECT_TRUE(j.WaitUntil([&] { return j.Text("lastScore") == "8"; }, "an 8"));
        // The round's last shot: read at once, for the round ends with it.
        Shoot(j, rings.InRing(5), 0.0);
        EXPECT_TRUE(j.WaitUntil([&] { return j.Text("lastScore") == "5"; }, "a 5"))
            << "heard " << heard.Clips().join(",").toStdString();
        EXPECT_TRUE(j.ShowsText("23"));
        // Each shot: the gunshot in its frame, then its score spoken; a readout still waiting when
        // the next shot comes is dropped, the last one is always heard.
        EXPECT_EQ(heard.First(), "gunshot");
        const qsizetype lastShot = heard.Clips().lastIndexOf("gunshot");
        EXPECT_TRUE(j.WaitUntil([&] { return heard.IndexOf("digit_5", lastShot) > lastShot; }, "the last score spoken"))
            << heard.Clips().join(",").toStdString();
        if (round == 0)
            ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("countdown"); }, "the second round's countdown"));
    }
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingHistory"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("summaryPicture"); }, "the first round's picture"));
    EXPECT_TRUE(j.ShowsText("Dot drill"));
    EXPECT_TRUE(j.ShowsText("Carry 9mm"));
    j.Snapshot();
    const StoredRun stored = ReadStoredRun();
    ASSERT_EQ(stored.results.size(), 2u);
    for (const auto& result : stored.results) {
        EXPECT_EQ(result->score, 23);
        ASSERT_EQ(result->sessionHits.size(), 3u);
        EXPECT_EQ(result->sessionHits[0]->score, 10);
        EXPECT_EQ(result->sessionHits[1]->score, 8);
        EXPECT_EQ(result->sessionHits[2]->score, 5);
        EXPECT_TRUE(result->imageURL && !result->imageURL->isEmpty());
    }
    j.Tap("shotBreakdown");
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("breakdownRow2"); }, "a row for each shot"));
    j.Tap("breakdownRow0");
    EXPECT_TRUE(j.WaitUntil([&] { return j.Find("spotlight")->opacity() == 1.0; }, "the spotlight on the first shot"));
    j.Snapshot("breakdown");
    // The stored picture is the camera area, so the spotlight sits where the 10 struck it.
    const QQuickItem* spot = j.Find("spotlight");
    const QQuickItem* shown = j.Find("breakdownPicture");
    EXPECT_NEAR((spot->x() + spot->width() / 2) / shown->width(), centreInArea.x(), 0.02);
    EXPECT_NEAR((spot->y() + spot->height() / 2) / shown->height(), centreInArea.y(), 0.02);
    j.PressBack();
    j.Tap("discardPost");
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("resultPage1"); }, "a result page for each round"));
    j.Snapshot("results");
    j.Tap("backToTrain");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    j.Tap("tabProgress");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Metrics"));
    // Closed with the summary's shot rows made: they go with their screen, and no row is left
    // reading one that has gone.
    j.Quit();
    EXPECT_EQ(j.Faults(), QStringList());

    Journey again({.dataDir = j.DataDir()});
    ASSERT_TRUE(again.Start());
    ASSERT_TRUE(again.WaitForScreen("MenuInterface_TrainingTemplates"));
    EXPECT_TRUE(again.WaitUntil([&] { return ReadStoredRun().results.size() == 2; }, "the run after a restart"));
}

// A shooter who taps "repeat" the moment the summary appears goes on to the next run, and the
// summary they left neither reads that run nor sounds over it.
TEST(Journey, RepeatedTheMomentTheSummaryAppears)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    FireThreeShots(j, "Quick drill");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Tapped in the first frame that shows it.
    ASSERT_TRUE(j.WaitUntil(
        [&] {
            QQuickItem* repeat = j.Find("repeatButton");
            if (!repeat || !repeat->isEnabled())
                return false;
            QTest::mouseClick(j.App().Window(), Qt::LeftButton, Qt::NoModifier,
                              repeat->mapToScene(QPointF(repeat->width() / 2, repeat->height() / 2)).toPoint());
            return true;
        },
        "the summary's repeat"));
    EXPECT_TRUE(j.WaitForScreen("Training-Standard"));
}
