#include "BoardSteps.h"
#include "Journey.h"
#include "RunSteps.h"

#include "platform/text/Localisation.h"
#include "vision/targets/BoardDesign.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// The targets that a call on the screen names: by letter, by number or by colour.
QStringList Called(Journey& j)
{
    const QString text = j.Text("modeCallText");
    const QString type = j.Text("modeCallType");
    QStringList names;
    for (const auto& target : BoardDesign::Circles().targets) {
        const auto is = [&](const char* term) { return type == Localisation::Text(term).toUpper(); };
        const bool byLetter = type.isEmpty() || is("BOARD.TYPE_LETTER");
        if ((byLetter && target.name.front() == text.front()) ||
            (is("BOARD.TYPE_NUMBER") && target.name.mid(1) == text.mid(1)) ||
            (is("BOARD.TYPE_COLOR") && j.Text("modeCallColour") == Localisation::Text(target.colourTerm)))
            names << target.name;
    }
    return names;
}

QString AnotherThan(const QStringList& called)
{
    for (const auto& target : BoardDesign::Circles().targets)
        if (!called.contains(target.name))
            return target.name;
    return {};
}

// One run of three FIRE calls of three shots: each time the called target's centre, another target's
// centre and the called target's 8 ring. The run ends after the ninth shot.
void ShootCalls(Journey& j, const BoardSpots& spots, const QString& state)
{
    for (int call = 0; call < 3; ++call) {
        ASSERT_TRUE(j.WaitUntil(
            [&] {
                return j.Text("modeCallWord") == Localisation::Text("TRAINING.READY") &&
                       !j.Text("modeCallText").isEmpty();
            },
            "a call"));
        if (call == 0)
            j.Snapshot(state + QStringLiteral("ready"));
        ASSERT_TRUE(j.WaitUntil([&] { return j.Text("modeCallWord") == Localisation::Text("TRAINING.FIRE"); }, "FIRE"));
        const QStringList called = Called(j);
        ASSERT_FALSE(called.isEmpty()) << j.Text("modeCallText").toStdString();
        if (call == 0)
            j.Snapshot(state + QStringLiteral("fire"));
        Shoot(j, OnTarget(spots, called.front()), 1.0);
        EXPECT_TRUE(
            j.WaitUntil([&] { return j.Text("boardLastScore") == QStringLiteral("10"); }, "10 on the called target"));
        if (call == 0)
            j.Snapshot(state + QStringLiteral("points"));
        Shoot(j, OnTarget(spots, AnotherThan(called)), 1.0);
        EXPECT_TRUE(
            j.WaitUntil([&] { return j.Text("boardLastScore") == QStringLiteral("0"); }, "0 on another target"));
        Shoot(j, OnTarget(spots, called.front(), 0.42), 1.0);
        // The last shot ends the run: its score is checked where it is stored.
        if (call < 2)
            EXPECT_TRUE(j.WaitUntil([&] { return j.Text("boardLastScore") == QStringLiteral("8"); },
                                    "8 in the called target's ring"));
    }
}

void RunBoardDrill(Journey& j, Heard& heard, const QString& name, const QString& mode, bool first,
                   const QString& prefix)
{
    if (first) {
        ASSERT_TRUE(PlanBoardDrill(j, name, "targetBoard1", mode, /*timer=*/true, first));
    } else {
        // The first run's editor is still open: closed, and a new template planned.
        if (j.IsShown("editorClose"))
            j.Tap("editorClose");
        ASSERT_TRUE(PlanBoardDrill(j, name, "targetBoard1", mode, /*timer=*/true, first));
    }
    j.Tap("editorStart");
    ASSERT_TRUE(j.WaitForScreen("Training-Multi"));
    const QString state = prefix + name.toLower() + QStringLiteral(".");
    j.Snapshot(state + QStringLiteral("locating"));
    ASSERT_TRUE(LocateBoard(j, state));
    QStringList names;
    for (const auto& target : BoardDesign::Circles().targets)
        names << target.name;
    const BoardSpots spots = ReadBoard(j, names);
    j.Tap("confirmTarget");
    EXPECT_TRUE(j.IsShown("countdown"));
    j.Wait(3);
    j.Snapshot(state + QStringLiteral("countdown"));
    heard.Clear();
    ShootCalls(j, spots, state);
    EXPECT_TRUE(heard.Contains("ready_tone")) << heard.Clips().join(",").toStdString();
    EXPECT_TRUE(heard.Contains("fire_tone"));
    EXPECT_TRUE(heard.Contains("gunshot"));
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingHistory"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("summaryPicture"); }, "the board's picture"));
    EXPECT_TRUE(j.ShowsText(name + QStringLiteral(" drill")));

    const StoredRun stored = ReadStoredRun();
    ASSERT_EQ(stored.results.size(), 1u);
    EXPECT_EQ(stored.run->gameMode,
              first ? Constants::GameModeType::TargetCallOut : Constants::GameModeType::CriticalThinking);
    const auto& hits = stored.results[0]->sessionHits;
    ASSERT_EQ(hits.size(), 9u);
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i]->score, (i % 3 == 0 ? 10 : i % 3 == 1 ? 0 : 8)) << i;
        EXPECT_TRUE(hits[i]->name && !hits[i]->name->isEmpty()) << i;
        EXPECT_GT(hits[i]->time, 0.0f) << "timed from FIRE";
    }
    EXPECT_EQ(stored.results[0]->score, 54);
    j.Snapshot(state + QStringLiteral("summary"));
}

struct Case {
    QSize window;
    QString language;
    QString prefix; // of the pictures' names
};

class CircleBoard : public ::testing::TestWithParam<Case> {};

} // namespace

// A guest with the board kit shoots a target call-out and a critical-thinking run on the circle
// board: each locates the board after a failed try, reads the call from the screen, and scores the
// called target while another one scores 0.
TEST_P(CircleBoard, CallsReadFromTheScreenScoreOnlyOnTheCalledTargets)
{
    const Case c = GetParam();
    Journey j({.size = c.window, .language = c.language});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(PassFirstLaunchWithBoard(j));
    Heard heard(j);
    RunBoardDrill(j, heard, QStringLiteral("Callout"), QStringLiteral("modeCallOut"), true, c.prefix);
    j.Tap("discardPost");
    j.Tap("backToTrain");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    RunBoardDrill(j, heard, QStringLiteral("Thinking"), QStringLiteral("modeThinking"), false, c.prefix);
}

INSTANTIATE_TEST_SUITE_P(Journey, CircleBoard,
                         ::testing::Values(Case{{390, 844}, QStringLiteral("en"), {}},
                                           Case{{360, 640}, QStringLiteral("es"), QStringLiteral("es.")}));
