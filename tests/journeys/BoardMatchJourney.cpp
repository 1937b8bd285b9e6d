#include "BoardSteps.h"
#include "CompeteSteps.h"
#include "Journey.h"
#include "RunSteps.h"

#include "platform/text/Localisation.h"
#include "vision/targets/BoardDesign.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// The targets of a player's half that the call on that half names: by letter, number or colour.
QStringList Called(Journey& j, int player)
{
    const QString text = j.Text(QStringLiteral("callText_%1").arg(player));
    const QString type = j.Text(QStringLiteral("callType_%1").arg(player));
    const QString colour = j.Text(QStringLiteral("callColour_%1").arg(player));
    const auto is = [&](const char* term) { return type == Localisation::Text(term).toUpper(); };
    QStringList names;
    for (const auto& target : BoardDesign::Circles().targets) {
        if (!CircleHalf(player).contains(target.name) || text.isEmpty())
            continue;
        const bool byLetter = type.isEmpty() || is("BOARD.TYPE_LETTER");
        if ((byLetter && target.name.front() == text.front()) ||
            (is("BOARD.TYPE_NUMBER") && target.name.mid(1) == text.mid(1)) ||
            (is("BOARD.TYPE_COLOR") && colour == Localisation::Text(target.colourTerm)))
            names << target.name;
    }
    return names;
}

QString NotCalled(int player, const QStringList& called)
{
    for (const QString& name : CircleHalf(player))
        if (!called.contains(name))
            return name;
    return {};
}

bool Calls(Journey& j, const QString& word)
{
    return j.Text("callWord_0") == Localisation::Text(word.toUtf8().constData()) &&
           j.Text("callWord_1") == Localisation::Text(word.toUtf8().constData());
}

// A match of two FIRE calls of one shot each, on the circle board in this mode: Ana hits her
// call, then misses it on her own half; Ben hits his call, then his call's 8 ring. A shot at
// Ana's half after her shot of the FIRE is hers and is dropped. Answers the called targets.
void PlayMatch(Journey& j, const QString& mode, const QString& state)
{
    const auto board = AddMatchTemplate(mode, Constants::TargetType::Multi1, [&](UserSession& t) {
        t.gameMode =
            mode == "Callout" ? Constants::GameModeType::TargetCallOut : Constants::GameModeType::CriticalThinking;
        t.sessionShotCount = 2;
        t.shotTimer = UserSession::ShotTimer::Enabled(1, 1, 2);
    });
    ASSERT_TRUE(StartMatchRun(j, board, LocalPlayers({"Ben", "Ana"}), "Training-Multi-Circle"));
    if (j.IsShown("warningConfirm")) {
        j.Tap("warningConfirm");
        j.Tap("warningAgree");
    }
    ASSERT_TRUE(LocateBoard(j, state));
    QStringList names;
    for (const auto& target : BoardDesign::Circles().targets)
        names << target.name;
    const BoardSpots spots = ReadBoard(j, names);
    // Ana takes the left half.
    j.Tap("swapOrder");
    EXPECT_EQ(j.Text("orderName_0"), "Ana");
    j.Snapshot(state + "order");
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("countdown"); }, "the countdown"));
    j.Wait(2);
    j.Snapshot(state + "countdown");

    for (int call = 0; call < 2; ++call) {
        ASSERT_TRUE(j.WaitUntil([&] { return Calls(j, "TRAINING.READY") && !j.Text("callText_1").isEmpty(); },
                                "READY on both halves"));
        if (call == 0)
            j.Snapshot(state + "ready");
        ASSERT_TRUE(j.WaitUntil([&] { return Calls(j, "TRAINING.FIRE"); }, "FIRE"));
        const double fire = j.Clock().Now();
        const QStringList ana = Called(j, 0);
        const QStringList ben = Called(j, 1);
        ASSERT_FALSE(ana.isEmpty()) << j.Text("callText_0").toStdString();
        ASSERT_FALSE(ben.isEmpty()) << j.Text("callText_1").toStdString();
        j.Wait(1.8 - (j.Clock().Now() - fire));
        Shoot(j, OnTarget(spots, call == 0 ? ana.front() : NotCalled(0, ana)), 0.3);
        Shoot(j, OnTarget(spots, ben.front(), call == 0 ? 0.0 : 0.42), 0.3);
        if (call == 0) {
            j.Snapshot(state + "points");
            // Ana has fired this FIRE's shot: another on her half is dropped.
            Shoot(j, OnTarget(spots, ana.front()), 0.3);
        }
    }
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("victory"); }, "the victory"));
    EXPECT_EQ(j.Text("victoryText"), Localisation::Text("COMPETE.VICTORY_FORMAT").replace("{0}", "Ben"));
    j.Snapshot(state + "victory");
    // A single match on a board is stored after its victory.
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Compete"));
}

struct Case {
    QSize window;
    QString language;
    QString prefix; // of the pictures' names
};

class BoardMatch : public ::testing::TestWithParam<Case> {};

} // namespace

// Two players at once on the circle board, in call-out and in critical thinking: each hit is the
// shot of the player who owns the target it struck, judged against that player's own call; the
// stored match says so, with the points worked out by hand.
TEST_P(BoardMatch, EachHitIsTheShotOfTheOwnerOfItsTargetJudgedAgainstTheirOwnCall)
{
    const Case c = GetParam();
    Journey j({.size = c.window, .language = c.language});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(PassFirstLaunchWithBoard(j));
    ASSERT_TRUE(j.WaitUntil([&] { return StoredHistory() != nullptr; }, "the compete history"));

    for (const QString& mode : {QStringLiteral("Callout"), QStringLiteral("Thinking")}) {
        const size_t before = StoredHistory()->matches.size();
        PlayMatch(j, mode, c.prefix + mode.toLower() + ".");
        if (::testing::Test::HasFatalFailure())
            return;
        const auto history = StoredHistory();
        ASSERT_EQ(history->matches.size(), before + 1) << mode.toStdString();
        const auto& match = history->matches.back();
        ASSERT_EQ(match->players.size(), 2u);
        EXPECT_EQ(match->players[0]->name, "Ana");
        EXPECT_EQ(match->players[1]->name, "Ben");
        const std::vector<std::vector<int>> scores{{10, 0}, {10, 8}};
        const std::vector<int> totals{14, 26};
        for (int p = 0; p < 2; ++p) {
            const auto& details = match->players[size_t(p)]->details;
            ASSERT_EQ(details.size(), 1u);
            const auto& hits = details[0]->sessionHits;
            ASSERT_EQ(hits.size(), 2u) << mode.toStdString() << " player " << p;
            int points = 0;
            for (size_t s = 0; s < hits.size(); ++s) {
                EXPECT_TRUE(CircleHalf(p).contains(hits[s]->name.value_or(QString())))
                    << "a hit goes to the owner of its target: " << hits[s]->name.value_or("").toStdString();
                EXPECT_EQ(hits[s]->score, scores[size_t(p)][s]) << mode.toStdString() << " " << p << "/" << s;
                EXPECT_NEAR(hits[s]->time, 2.0, 0.6);
                EXPECT_EQ(hits[s]->competePoints, ExpectedPoints(hits[s]->score, hits[s]->time));
                points += hits[s]->competePoints;
            }
            EXPECT_EQ(points, totals[size_t(p)]) << mode.toStdString() << " player " << p;
            EXPECT_EQ(details[0]->competePoints, points);
        }
    }

    // On the silhouette board, free for all without the timer: each half shows its player's last
    // score. Stopped, the match asks first, then stores nothing.
    const size_t before = StoredHistory()->matches.size();
    const auto again = AddMatchTemplate("Silhouettes", Constants::TargetType::Multi2, [](UserSession& t) {
        t.gameMode = Constants::GameModeType::FreeForAll;
        t.sessionShotCount = 3;
    });
    ASSERT_TRUE(StartMatchRun(j, again, LocalPlayers({"Ana", "Ben"}), "Training-Multi-Humanoid"));
    ASSERT_TRUE(LocateBoard(j, c.prefix + "humanoid."));
    QStringList silhouettes;
    for (const auto& target : BoardDesign::Silhouettes().targets)
        silhouettes << target.name;
    const BoardSpots spots = ReadBoard(j, silhouettes);
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("half_0"); }, "the shooting"));
    // The first silhouette stands on the left half: Ana's.
    Shoot(j, spots.at(silhouettes.front()), 0.5);
    EXPECT_TRUE(j.WaitUntil([&] { return !j.Text("halfScore_0").isEmpty(); }, "Ana's last score"));
    EXPECT_TRUE(j.Text("halfScore_1").isEmpty());
    j.Snapshot(c.prefix + "humanoid.shooting");
    j.Tap("stopRun");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupYes"); }, "the question"));
    j.Snapshot(c.prefix + "stop");
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Compete"));
    EXPECT_EQ(StoredHistory()->matches.size(), before);
}

INSTANTIATE_TEST_SUITE_P(Journey, BoardMatch,
                         ::testing::Values(Case{{390, 844}, QStringLiteral("en"), {}},
                                           Case{{360, 640}, QStringLiteral("es"), QStringLiteral("es.")}));
