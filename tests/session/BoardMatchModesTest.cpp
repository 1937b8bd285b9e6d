/*
 * Drives the two-player game modes directly, with no engine or camera. The fixture gives one
 * manager a timer panel and a shot bubble per player; Plan sets the template, the halves and the
 * seed, and CycleToFire then plays READY until FIRE. After that the tests pass hits to OnShot,
 * which returns the shot's time, writes the points and may set the hit's score to 0. The last test
 * stands apart and checks the figures of the upper panel.
 */
#include "BoardTemplates.h"
#include "TestRuntime.h"

#include "data/records/UserSession.h"
#include "platform/text/Localisation.h"
#include "session/compete/MultiTargetCompeteUpperPanelController.h"
#include "session/compete/TournamentGameModeManager.h"
#include "vision/targets/BoardDesign.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using Mode = Constants::GameModeType;
using Panel = TrainingMultiTargetTimerDisplay::Panel;

namespace {

// Each player's half of the circle board, the first the left one.
std::array<TournamentGameModeManager::TargetInfo, 2> Halves()
{
    std::array<TournamentGameModeManager::TargetInfo, 2> halves;
    for (const auto& target : BoardDesign::Circles().targets) {
        // The three lists of a half grow together, so one index means the same target in each of
        // them. A centre at exactly 0 goes to the right half.
        auto& half = halves[target.centre.x() < 0 ? 0 : 1];
        half.names << target.name;
        half.colors.push_back(target.colour);
        half.colourTerms.push_back(target.colourTerm);
    }
    return halves;
}

} // namespace

// The compete game modes of a shown board screen on a stepped clock, with no sounds.
class BoardMatchModes : public ::testing::Test {
protected:
    BoardMatchModes()
    {
        t.runtime().Text().SetLanguage("en");
        // The manager is handed both panels and both bubbles first, and is also the last to be
        // completed in the loop below.
        modes.SetTimerOne(&one);
        modes.SetTimerTwo(&two);
        modes.SetControlOne(&bubbleOne);
        modes.SetControlTwo(&bubbleTwo);
        for (Component* c : std::initializer_list<Component*>{&one, &two, &bubbleOne, &bubbleTwo, &modes}) {
            c->SetItem(&screen);
            c->componentComplete();
        }
        t.Step();
    }

    void Plan(Mode mode, bool timer, int perFire = 1)
    {
        // Positions matter: Ana is player 0 and gets the left half, Ben is player 1 and gets the
        // right one, as Halves orders them.
        Json::List<Compete::PlayerData> players{Compete::PlayerData::Local("Ana"), Compete::PlayerData::Local("Ben")};
        modes.SetupGameMode(BoardTemplate(mode, timer, perFire), nullptr, players, Halves());
        // A fixed seed makes the drawn calls the same on each run, so a failure can be repeated.
        modes.SetSeed(11);
    }

    bool CycleToFire()
    {
        modes.ShowReady(false);
        // At most 300 steps, so a READY that never ends fails the caller's assertion instead of
        // hanging. A mode without READY skips the loop and the result is true at once.
        for (int frame = 0; frame < 60 * 5 && modes.IsShowingReady(); ++frame)
            t.Step();
        return !modes.IsShowingReady();
    }

    // Declared first, so the runtime exists before the components are constructed and is destroyed
    // after them.
    TestRuntime t;
    QQuickItem screen;
    TournamentMultiTargetTimer one;
    TournamentMultiTargetTimer two;
    CompeteShotTimerControl bubbleOne;
    CompeteShotTimerControl bubbleTwo;
    TournamentGameModeManager modes;
};

TEST_F(BoardMatchModes, EachPlayerIsCalledOnTheirOwnHalfAndOnlyTheirCallScores)
{
    Plan(Mode::TargetCallOut, true);
    const auto halves = Halves();
    EXPECT_EQ(modes.GetPlayerForTarget(halves[0].names.front()), 0);
    EXPECT_EQ(modes.GetPlayerForTarget(halves[1].names.back()), 1);
    // A name on neither half gives -1, not a player.
    EXPECT_EQ(modes.GetPlayerForTarget("Z99"), -1);
    // The target is drawn at random, so a single cycle could land in the right half by luck;
    // twelve make that unlikely.
    for (int cycle = 0; cycle < 12; ++cycle) {
        ASSERT_TRUE(CycleToFire());
        for (int p = 0; p < 2; ++p) {
            ASSERT_EQ(modes.CurrentTargets(p).size(), 1);
            EXPECT_TRUE(halves[size_t(p)].names.contains(modes.CurrentTargets(p).front()));
        }
        // The panel shows only the first letter of the called name.
        EXPECT_EQ(one.TcoDisplay(), modes.CurrentTargets(0).front().left(1));
        t.Run(2.0);
        int points = 0;
        HitInfo right = HitOn(modes.CurrentTargets(1).front(), 8);
        // The time is counted from FIRE, so the two seconds just run come back as the shot's time,
        // give or take a few frames.
        EXPECT_NEAR(modes.OnShot(right, 1, 1, 10, 5, points), 2.0, 0.05);
        // The bonus is 4 here: 8 + 4 = 12.
        EXPECT_EQ(points, 12) << "8 and the bonus of two seconds";
        EXPECT_TRUE(two.PointsShown());
        EXPECT_FALSE(two.Missed());
        // Another target of Ana's own half than her call scores nothing.
        QString other;
        // Ends with the last name in Ana's half that is not her current call.
        for (const QString& name : halves[0].names)
            if (name != modes.CurrentTargets(0).front())
                other = name;
        HitInfo wrong = HitOn(other, 10);
        // `points` still holds 12 from Ben's shot, so the 0 expected below proves that OnShot
        // overwrites it. The hit's own score drops from 10 to 0 as well.
        modes.OnShot(wrong, 0, 1, 10, 5, points);
        EXPECT_EQ(wrong.score, 0);
        EXPECT_EQ(points, 0);
        EXPECT_TRUE(one.Missed());
    }
}

TEST_F(BoardMatchModes, CriticalThinkingNeverTakesTheLetterAndTheNumberFromOneTarget)
{
    Plan(Mode::CriticalThinking, true);
    const auto halves = Halves();
    for (int cycle = 0; cycle < 40; ++cycle) {
        ASSERT_TRUE(CycleToFire());
        for (TournamentMultiTargetTimer* panel : {&one, &two}) {
            const int p = panel == &one ? 0 : 1;
            // The text joins a letter and a number taken from different targets. With A1 and B2 in
            // a half, A2 would be allowed but A1 would not, since it would simply name a target.
            const QString text = panel->CtDisplay();
            // -1 means that no target of this half has that letter or number, which the two
            // assertions below reject.
            int letterFrom = -1, numberFrom = -1;
            for (int i = 0; i < halves[size_t(p)].names.size(); ++i) {
                if (halves[size_t(p)].names[i].front() == text.front())
                    letterFrom = i;
                if (halves[size_t(p)].names[i].mid(1) == text.mid(1))
                    numberFrom = i;
            }
            ASSERT_GE(letterFrom, 0) << text.toStdString();
            ASSERT_GE(numberFrom, 0) << text.toStdString();
            EXPECT_NE(letterFrom, numberFrom) << text.toStdString();
            EXPECT_FALSE(modes.CurrentTargets(p).isEmpty());
        }
    }
}

TEST_F(BoardMatchModes, FreeForAllAndATimedTemplateWithoutModeAreJudgedAlikeAndRapidFireHasNoCycle)
{
    // A timed template with Mode::None must give the same time, points and bubble texts as free
    // for all, so both go through identical checks.
    for (const Mode mode : {Mode::FreeForAll, Mode::None}) {
        Plan(mode, true);
        ASSERT_TRUE(CycleToFire());
        t.Run(1.0);
        int points = 0;
        HitInfo hit = HitOn(Halves()[0].names.front(), 9);
        EXPECT_GT(modes.OnShot(hit, 0, 1, 10, 5, points), 0.9f);
        // 9 and a bonus of 4 make 13, while the bubble shows the bare score of 9.
        EXPECT_EQ(points, 13);
        EXPECT_EQ(bubbleOne.ScoreText(), "9");
        EXPECT_EQ(bubbleOne.TimeText(), "1.0");
    }
    // The loop ends on Mode::None, so that is the template asked about here.
    EXPECT_TRUE(modes.FullFireUI() == false) << "no full-screen call without free for all";

    Plan(Mode::RapidFire, false);
    modes.ShowReady(false);
    EXPECT_FALSE(modes.IsShowingReady());
    // Starts at 5 so that the 0 below can only come from OnShot writing it.
    int points = 5;
    HitInfo hit = HitOn(Halves()[1].names.front(), 7);
    // -1 stands for "no time": without a cycle there is no FIRE to count from.
    EXPECT_EQ(modes.OnShot(hit, 1, 1, 10, 5, points), -1.0f);
    EXPECT_EQ(points, 0);
}

TEST(UpperPanel, ShowsTimeShotsOrRoundsAndIgnoresTheOthers)
{
    TestRuntime t;
    MultiTargetCompeteUpperPanelController panel;
    auto timed = UserSession::New(std::nullopt);
    timed->sessionType = Constants::SessionType::Time;
    // The duration is in minutes, hence 2:00 below, while SetTimeRemaining takes seconds.
    timed->sessionDuration = 2;
    panel.ConfigForSession(timed);
    EXPECT_EQ(panel.Minutes() + ":" + panel.Seconds(), "2:00");
    // 61.5 lies halfway between 61 and 62 and goes to the even 62, which is 1:02; 59.4 below
    // simply rounds down to 59.
    panel.SetTimeRemaining(61.5);
    EXPECT_EQ(panel.Minutes() + ":" + panel.Seconds(), "1:02") << "halves to even";
    panel.SetTimeRemaining(59.4);
    EXPECT_EQ(panel.Minutes() + ":" + panel.Seconds(), "0:59");
    panel.SetShotsRemaining(3, 0);
    EXPECT_EQ(panel.Shots().front(), "0") << "ignored while the time shows";

    auto shots = UserSession::New(std::nullopt);
    shots->sessionType = Constants::SessionType::Shot;
    shots->sessionShotCount = 5;
    panel.ConfigForSession(shots);
    EXPECT_EQ(panel.Shots(), QStringList({"5", "5"}));
    // The second argument is the player's index, so only the second figure falls to 4.
    panel.SetShotsRemaining(4, 1);
    EXPECT_EQ(panel.Shots(), QStringList({"5", "4"}));

    // Rapid fire has no READY or FIRE whatever its timer says: no rounds pass, the shots count down.
    shots->shotTimer = UserSession::ShotTimer::Enabled(1, 2, 4);
    EXPECT_EQ(panel.DeduceState(*shots), MultiTargetCompeteUpperPanelController::PanelState::Rounds);
    shots->gameMode = Mode::RapidFire;
    EXPECT_EQ(panel.DeduceState(*shots), MultiTargetCompeteUpperPanelController::PanelState::Shots);
}
