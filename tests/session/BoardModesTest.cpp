/*
 * Checks the single-player board modes through their manager and its one timer panel, and then the
 * statistics panel. Plan sets up a mode on one of the two boards, CycleToFire plays READY until
 * FIRE, and hits named after targets go to OnShot, which returns the time since FIRE and sets the
 * score of a wrong hit to 0. What should score is worked out from the board design and what the
 * panel displays, then compared with the manager's own target list. The statistics test leaves the
 * manager alone and needs the data services registered first.
 */
#include "BoardTemplates.h"
#include "TestRuntime.h"
#include "backend/embedded/EmbeddedClient.h"
#include "data/hub/DataManager.h"

#include "data/records/MatchPlayerDetails.h"
#include "data/records/UserSession.h"
#include "platform/text/Localisation.h"
#include "session/board/TrainingGameModeManager.h"
#include "session/board/TrainingMultiTargetTimerDisplay.h"
#include "session/displays/MultiTargetSessionStatsController.h"
#include "session/engine/SessionEngine.h"
#include "vision/targets/BoardDesign.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using Mode = Constants::GameModeType;
using Panel = TrainingMultiTargetTimerDisplay::Panel;

namespace {

TrainingGameModeManager::TargetInfo Targets(BoardDesign::Kind kind)
{
    TrainingGameModeManager::TargetInfo info;
    for (const auto& target : BoardDesign::Get(kind).targets) {
        // Names, colours and colour terms are filled in step, so an index picks the same target in
        // each list, in the order of the board design.
        info.names << target.name;
        info.colors.push_back(target.colour);
        info.colourTerms.push_back(target.colourTerm);
    }
    return info;
}

} // namespace

// The game-mode manager of a shown board screen on a stepped clock, with no sounds.
class BoardModes : public ::testing::Test {
protected:
    BoardModes()
    {
        t.runtime().Text().SetLanguage("en");
        modes.timerUI = &panel;
        // The panel is completed before the manager that drives it.
        for (Component* c : std::initializer_list<Component*>{&panel, &modes}) {
            c->SetItem(&screen);
            c->componentComplete();
        }
        t.Step();
    }

    void Plan(Mode mode, bool timer, BoardDesign::Kind kind = BoardDesign::Kind::Circles)
    {
        modes.SetupGameMode(BoardTemplate(mode, timer), nullptr, Targets(kind));
        // Seeded after each setup, so the same plan draws the same calls whichever tests ran
        // before.
        modes.SetSeed(7);
    }

    // One READY/FIRE cycle played to FIRE; false when it never got there. `ready` tells whether
    // READY held from the cycle's very start.
    bool CycleToFire(bool* ready = nullptr)
    {
        modes.ShowReady(false);
        // Read before any step is taken, so a READY that only began a frame later would show up as
        // false.
        if (ready)
            *ready = modes.IsShowingReady();
        for (int frame = 0; frame < 60 * 5 && modes.IsShowingReady(); ++frame)
            t.Step();
        // Also true for a mode that never shows READY, because the loop above ends at once; only
        // `ready` tells the two cases apart.
        return !modes.IsShowingReady();
    }

    TestRuntime t;
    QQuickItem screen;
    TrainingMultiTargetTimerDisplay panel;
    TrainingGameModeManager modes;
};

TEST_F(BoardModes, ACallOutNamesOneTargetThatAloneScoresAndEveryShotIsTimedFromFire)
{
    Plan(Mode::TargetCallOut, true);
    const auto& targets = BoardDesign::Circles().targets;
    // Collects the distinct names called, to show at the end that the draw really varies.
    QSet<QString> called;
    for (int cycle = 0; cycle < 24; ++cycle) {
        bool ready = false;
        ASSERT_TRUE(CycleToFire(&ready));
        EXPECT_TRUE(ready) << "hits are dropped from the start of the cycle";
        ASSERT_EQ(modes.CurrentTargets().size(), 1);
        const QString name = modes.CurrentTargets().front();
        called << name;
        EXPECT_EQ(panel.Shown(), Panel::CallOut);
        // The letter on the screen belongs to this target only.
        int sharing = 0;
        for (const auto& target : targets)
            sharing += target.name.front() == panel.TcoDisplay().front();
        EXPECT_EQ(sharing, 1);
        EXPECT_EQ(panel.TcoDisplay(), name.left(1));

        t.Run(0.5);
        HitInfo right = HitOn(name, 9);
        // Half a second has passed since FIRE, and that is the time returned; a right hit also
        // keeps its score of 9.
        EXPECT_NEAR(modes.OnShot(right), 0.5, 0.02);
        EXPECT_EQ(right.score, 9);
        // Takes the first target, or the second when the first is the one called, so it is wrong
        // in every cycle.
        HitInfo wrong = HitOn(name == targets[0].name ? targets[1].name : targets[0].name, 10);
        EXPECT_GT(modes.OnShot(wrong), 0.0f) << "a wrong target's shot is still timed";
        EXPECT_EQ(wrong.score, 0);
        EXPECT_EQ(panel.Score(), QStringLiteral("0"));
        // The empty name is then removed altogether: this hit belongs to no target, and OnShot has
        // to cope with a name that is absent.
        HitInfo nowhere = HitOn({}, 0);
        nowhere.name.reset();
        modes.OnShot(nowhere);
        EXPECT_EQ(nowhere.score, 0);
    }
    // Seven or more different names must turn up in 24 cycles; a draw stuck on a few targets would
    // fail.
    EXPECT_GT(called.size(), 6) << "the call is drawn among the targets";
}

TEST_F(BoardModes, CriticalThinkingScoresTheTargetThatTheLetterNumberOrColourNames)
{
    for (const auto kind : {BoardDesign::Kind::Circles, BoardDesign::Kind::Silhouettes}) {
        SCOPED_TRACE(kind == BoardDesign::Kind::Circles ? "circles" : "silhouettes");
        // Planning again replaces the targets of the previous board and restarts the draw from the
        // same seed.
        Plan(Mode::CriticalThinking, true, kind);
        const auto& targets = BoardDesign::Get(kind).targets;
        // Gathers the kinds of question seen; over 40 cycles all three must appear.
        QSet<QString> kinds;
        for (int cycle = 0; cycle < 40; ++cycle) {
            ASSERT_TRUE(CycleToFire());
            EXPECT_EQ(panel.Shown(), Panel::CriticalThinking);
            const QString text = panel.CtDisplay();
            const QString type = panel.Type();
            kinds << type;
            // The answer is worked out afresh from the panel: a letter is compared with the first
            // character of each name, a number with the rest of the name, and a colour with the
            // target's colour, whatever the text says.
            QStringList expected;
            for (const auto& target : targets) {
                if ((type == Localisation::Text("BOARD.TYPE_LETTER") && target.name.front() == text.front()) ||
                    (type == Localisation::Text("BOARD.TYPE_NUMBER") && target.name.mid(1) == text.mid(1)) ||
                    (type == Localisation::Text("BOARD.TYPE_COLOR") && target.colour == panel.CtColor()))
                    expected << target.name;
            }
            ASSERT_FALSE(expected.isEmpty()) << type.toStdString() << " " << text.toStdString();
            // Letters and numbers are unique on a board, but several targets may share a colour,
            // so only the first two kinds must name exactly one.
            if (type != Localisation::Text("BOARD.TYPE_COLOR"))
                EXPECT_EQ(expected.size(), 1) << "a letter or a number names one target";
            else
                EXPECT_FALSE(panel.CtColorName().isEmpty()) << "the colour is also said in words";
            QStringList current = modes.CurrentTargets();
            // Both lists are sorted because only the set of targets matters, not the order the
            // manager keeps.
            current.sort();
            expected.sort();
            EXPECT_EQ(current, expected);
            // All targets are hit within one cycle: a shot does not use up the question, so each
            // hit is judged by itself and keeps its 7 or drops to 0.
            for (const auto& target : targets) {
                HitInfo hit = HitOn(target.name, 7);
                modes.OnShot(hit);
                EXPECT_EQ(hit.score, expected.contains(target.name) ? 7 : 0) << target.name.toStdString();
            }
        }
        EXPECT_EQ(kinds.size(), 3) << "letter, number and colour are all drawn";
    }
}

// What each mode does with a cycle and a shot. A template with no game mode but with the timer is
// timed as free for all; rapid fire has no cycle and gives no time, whatever its timer says.
TEST_F(BoardModes, EachModeRunsItsCycleAndJudgesItsShots)
{
    // One row per template: `cycle` says whether READY must show, `timed` whether a shot gets a
    // time.
    struct Case {
        Mode mode;
        bool timer;
        bool cycle;
        std::optional<Panel> atFire; // none: whatever the panel's state shows
        bool timed;
    };
    const Case cases[] = {
        {Mode::FreeForAll, true, true, Panel::FreeForAll, true},
        {Mode::None, true, true, std::nullopt, true},
        {Mode::RapidFire, true, false, Panel::Nothing, false},
        {Mode::RapidFire, false, false, Panel::Nothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " timer " << c.timer);
        Plan(c.mode, c.timer);
        // Clears what the previous row left on the panel, so that a stale display cannot pass for
        // this row's.
        panel.ClearUI();
        bool ready = false;
        ASSERT_TRUE(CycleToFire(&ready));
        // CycleToFire succeeds for rapid fire too, so this is the check that no READY was shown
        // there.
        EXPECT_EQ(ready, c.cycle);
        if (c.atFire)
            EXPECT_EQ(panel.Shown(), *c.atFire);
        // The mode is looked at before the timer: rapid fire has its own state even when its
        // template has the timer on.
        EXPECT_EQ(panel.GetState(), c.mode == Mode::RapidFire ? TrainingMultiTargetTimerDisplay::State::RapidFire
                                    : c.timer                 ? TrainingMultiTargetTimerDisplay::State::Common
                                                              : TrainingMultiTargetTimerDisplay::State::None);
        t.Run(0.75);
        // Any target would do here, as these modes call none; the score of 8 must come back
        // unchanged.
        HitInfo hit = HitOn(BoardDesign::Circles().targets[3].name, 8);
        const float time = modes.OnShot(hit);
        EXPECT_EQ(hit.score, 8) << "every target counts";
        if (c.timed)
            EXPECT_NEAR(time, 0.75, 0.02);
        else
            EXPECT_EQ(time, -1.0f);
    }
}

TEST_F(BoardModes, CancellingACycleStopsItBeforeFire)
{
    Plan(Mode::TargetCallOut, true);
    modes.ShowReady(false);
    // One frame into READY, so the cancel meets a cycle that is already running.
    t.Step();
    ASSERT_TRUE(modes.IsShowingReady());
    modes.CancelReady();
    EXPECT_FALSE(modes.IsShowingReady());
    // Taken after the cancel, so whatever the cancel itself changes on the panel is not counted
    // against it.
    const Panel before = panel.Shown();
    // A FIRE still pending would get its chance to replace the panel during these three seconds.
    t.Run(3);
    EXPECT_EQ(panel.Shown(), before) << "no FIRE after a cancel";
}

// The board panel's figures: totals, averages of score and time, the clock counting up or down, the
// last score, and the top bar's round count, which is 1/1 without rounds whatever count is stored.
TEST_F(BoardModes, ThePanelShowsTheRoundsFigures)
{
    const QString dir = t.dataDir();
    // The services are registered before the controller is created and completed. The factory
    // keeps its own copy of the directory path.
    RegisterDataServices(t.runtime(), [dir] { return Backend::MakeEmbeddedClient({dir}); });
    MultiTargetSessionStatsController stats;
    stats.SetItem(&screen);
    stats.componentComplete();
    t.Step();
    // Finds a figure by its key rather than its position. A missing key is reported as a failure
    // and yields an empty text, so the remaining checks still run.
    const auto figure = [&](const QString& key) {
        for (const QVariant& label : stats.Labels()) {
            const QVariantMap map = label.toMap();
            if (map.value(QStringLiteral("key")).toString() == key)
                return map.value(QStringLiteral("value")).toString();
        }
        ADD_FAILURE() << "no figure " << key.toStdString();
        return QString();
    };
    auto result = std::make_shared<MatchPlayerDetails>();
    // Scores 10 + 0 + 8 make 18, or 6 on average over 3 shots: the miss counts as a shot. The
    // times add up to 3 s, hence an average of 1 s.
    for (const auto& [score, time] : std::vector<std::pair<int, float>>{{10, 1.5f}, {0, 0.5f}, {8, 1.0f}}) {
        auto hit = std::make_shared<HitInfo>();
        hit->score = score;
        hit->time = time;
        result->sessionHits.push_back(hit);
    }
    // 75 s reads 1:15 when counting up; with two minutes on the clock, 120 - 75 leaves 0:45. The
    // average time above comes from the hits and not from this figure.
    result->secondsElapsed = 75;

    struct Case {
        Constants::SessionType type;
        bool rounds;
        int count;
        QString clock, session;
    };
    // The first row stores a count of 4 with rounds switched off, which must still read 1/1.
    const Case cases[] = {
        {Constants::SessionType::Shot, false, 4, "1:15", "Session 1/1"},
        {Constants::SessionType::Time, true, 3, "0:45", "Session 1/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.session.toStdString());
        auto session = BoardTemplate(Mode::FreeForAll, true);
        session->sessionType = c.type;
        session->sessionDuration = 2;
        session->multiSession = c.rounds;
        session->multiSessionCount = c.count;
        session->distanceLowerBound = 5;
        session->distanceUpperBound = 15;
        // One controller serves both rows, so the setup has to replace the previous session before
        // the same result is shown again.
        stats.OnSetupTraining(session);
        stats.OnUpdateUI(result);
        EXPECT_EQ(stats.Session(), c.session);
        EXPECT_EQ(figure("shots"), "3");
        EXPECT_EQ(figure("total"), "18");
        EXPECT_EQ(figure("averageScore"), "6");
        EXPECT_EQ(figure("averageTime"), "1 s");
        EXPECT_EQ(figure("clock"), c.clock);
        EXPECT_EQ(figure("distance"), "5 - 15");
        // The last hit in the list, not the best one.
        EXPECT_EQ(stats.LastScore(), "8");
    }
}
