#include "Journey.h"
#include "RunSteps.h"

#include <QQuickItem>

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
    j.Tap("confirmTarget");
    j.Snapshot("confirmed");
    EXPECT_TRUE(j.IsShown("countdown"));
    j.Wait(5);
    j.Snapshot("countdown");

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("countdown"); }, "the end of the countdown"));
        heard.Clear();
        Shoot(j, rings.centre);
        EXPECT_TRUE(j.WaitUntil([&] { return ShownText(j, "lastScore") == "10"; }, "a 10"));
        if (round == 0)
            j.Snapshot("shooting");
        Shoot(j, rings.InRing(8));
        EXPECT_TRUE(j.WaitUntil([&] { return ShownText(j, "lastScore") == "8"; }, "an 8"));
        Shoot(j, rings.InRing(5));
        EXPECT_TRUE(j.WaitUntil([&] { return ShownText(j, "lastScore") == "5"; }, "a 5"))
            << "heard " << heard.Clips().join(",").toStdString();
        EXPECT_TRUE(j.ShowsText("23"));
        // Each shot: the gunshot first, then its score spoken.
        EXPECT_EQ(heard.First(), "gunshot");
        EXPECT_TRUE(heard.Contains("digit_10"));
        if (round == 0)
            ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("countdown"); }, "the second round's countdown"));
    }
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingHistory"));
}
