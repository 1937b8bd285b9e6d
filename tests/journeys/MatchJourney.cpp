#include "CompeteSteps.h"
#include "Journey.h"
#include "RunSteps.h"

#include "data/records/UserProfile.h"
#include "platform/text/Localisation.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// One shot a FIRE, `delay` seconds after it, at the given rings.
void ShootTurn(Journey& j, const Rings& rings, const std::vector<std::pair<int, double>>& shots)
{
    for (const auto& [score, delay] : shots) {
        const double fire = WhenCalled(j, Localisation::Text("TRAINING.FIRE"));
        ASSERT_GE(fire, 0);
        j.Wait(delay - (j.Clock().Now() - fire));
        Shoot(j, score == 10 ? rings.centre : rings.InRing(score), 0.5);
    }
}

struct Expected {
    QString name;
    std::vector<int> scores;
};

struct Case {
    QSize window;
    QString language;
    QString prefix; // of the pictures' names
};

class Match : public ::testing::TestWithParam<Case> {};

} // namespace

// Two players on one target: the second one picked shoots first after the order is swapped; each
// takes a turn of three FIRE calls; the points carry the time bonus; the winner, the standings and
// the stored match agree with the points worked out by hand. A stopped match stores nothing.
TEST_P(Match, TurnsPointsWinnerAndTheStoredMatchAgreeWithTheHandWorkedFigures)
{
    const Case c = GetParam();
    Journey j({.size = c.window, .language = c.language});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    ASSERT_TRUE(j.WaitUntil([&] { return StoredHistory() != nullptr; }, "the compete history"));
    const size_t matchesBefore = StoredHistory()->matches.size();

    const auto duel = AddMatchTemplate("Duel", Constants::TargetType::Single, [](UserSession& t) {
        t.sessionShotCount = 3;
        t.shotTimer = UserSession::ShotTimer::Enabled(1, 1, 2);
    });
    // The start as a shooter makes it: the match's tile, a new opponent and two firearms.
    competeSteps::OpenCompete(j);
    j.Tap("templateTile_0");
    j.Tap("detailsStart");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("selectionStart"); }, "the player selection"));
    AddThroughDropdown(j, "selectionOpponent", "Ben");
    AddThroughDropdown(j, "selectionFirearmOne", "Carry 9mm");
    AddThroughDropdown(j, "selectionFirearmTwo", "Range .22");
    ASSERT_TRUE(j.WaitUntil([&] { return j.Find("selectionStart")->isEnabled(); }, "start allowed"));
    j.Tap("selectionStart");
    ASSERT_TRUE(j.WaitForScreen("Compete-Standard"));
    // The user is always the first player, under the profile's name, which the screens show as a
    // guest's in the app's language.
    const QString stored =
        DataManager::Instance()->GetCurrentCompetition()->GetPlayers().at(0)->name.value_or(QString());
    const QString me = UserProfile::ShownName(stored);
    ASSERT_FALSE(me.isEmpty());
    j.Wait(0.5);
    j.Snapshot(c.prefix + "warning");
    ASSERT_TRUE(PlaceTarget(j));
    const Rings rings = ReadRings(j);
    EXPECT_EQ(j.Text("orderName_0"), me);
    j.Tap("swapOrder");
    EXPECT_EQ(j.Text("orderName_0"), "Ben");
    j.Snapshot(c.prefix + "order");
    j.Tap("confirmTarget");

    // The first countdown names the one who shoots first; a dot during it is no shot.
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("countdown"); }, "the first countdown"));
    EXPECT_EQ(j.Text("countdownPlayer"), "Ben");
    j.Wait(2);
    j.Snapshot(c.prefix + "countdown");
    Shoot(j, rings.centre, 0.5);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("turnBanner"); }, "Ben's turn"));
    EXPECT_EQ(j.Text("turnName"), "Ben");
    EXPECT_EQ(j.Text("livePoints_0"), "0");

    // Shots about 2 s after FIRE earn 4 more; about 6 s after, 2 more.
    ShootTurn(j, rings, {{10, 1.8}, {10, 1.8}});
    j.Snapshot(c.prefix + "turn");
    ShootTurn(j, rings, {{9, 5.8}});

    // Between the turns: the user is next, with the standings so far.
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("countdown"); }, "the break between players"));
    EXPECT_EQ(j.Text("countdownPlayer"), me);
    EXPECT_EQ(j.Text("countdownStandings.name0"), "Ben");
    j.Snapshot(c.prefix + "between");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("turnBanner"); }, "the user's turn"));
    EXPECT_EQ(j.Text("turnName"), me);
    ShootTurn(j, rings, {{8, 1.8}, {8, 1.8}, {8, 5.8}});

    // Victory: a dot now changes nothing.
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("victory"); }, "the victory"));
    EXPECT_EQ(j.Text("victoryText"), Term("COMPETE.VICTORY_FORMAT", "Ben"));
    j.Snapshot(c.prefix + "victory");
    Shoot(j, rings.centre, 0.5);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("results"); }, "the results"));
    EXPECT_EQ(j.Text("finalStandings.name0"), "Ben");
    EXPECT_EQ(j.Text("finalStandings.value0"), Term("COMPETE.STATS.TOTAL_POINTS_FORMAT_LARGE", "39"));
    EXPECT_EQ(j.Text("finalStandings.value1"), Term("COMPETE.STATS.TOTAL_POINTS_FORMAT_LARGE", "34"));
    j.Snapshot(c.prefix + "results");
    j.Tap("resultsContinue");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Compete"));

    // The stored match: Ben first, each hit's points its score and the bonus of its time.
    const auto history = StoredHistory();
    ASSERT_EQ(history->matches.size(), matchesBefore + 1);
    const auto& match = history->matches.back();
    EXPECT_EQ(match->templateID, duel->id);
    ASSERT_EQ(match->players.size(), 2u);
    const std::vector<Expected> expected{{"Ben", {10, 10, 9}}, {stored, {8, 8, 8}}};
    const std::vector<int> totals{39, 34};
    for (size_t p = 0; p < 2; ++p) {
        const auto& player = match->players[p];
        EXPECT_EQ(player->name, expected[p].name);
        ASSERT_EQ(player->details.size(), 1u);
        const auto& details = *player->details[0];
        ASSERT_EQ(details.sessionHits.size(), 3u) << "the dots of the countdown and the victory are no shots";
        int points = 0;
        for (size_t s = 0; s < 3; ++s) {
            const auto& hit = *details.sessionHits[s];
            EXPECT_EQ(hit.score, expected[p].scores[s]) << p << "/" << s;
            EXPECT_NEAR(hit.time, s == 2 ? 6.0 : 2.0, 0.6) << p << "/" << s;
            EXPECT_EQ(hit.competePoints, ExpectedPoints(hit.score, hit.time)) << p << "/" << s;
            points += hit.competePoints;
        }
        EXPECT_EQ(details.competePoints, points);
        EXPECT_EQ(points, totals[p]);
        EXPECT_EQ(details.noOfShots, 3);
    }

    // The statistics and records of the Compete tab say the same.
    j.Tap("statsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("lastMatchCard"); }, "the latest match"));
    EXPECT_EQ(j.Text("lastMatchCard.name0"), "Ben");
    EXPECT_EQ(j.Text("lastMatchCard.value0"), Term("COMPETE.STATS.TOTAL_POINTS_FORMAT_LARGE", "39"));
    EXPECT_EQ(j.Text("lastMatchCard.name1"), me);
    EXPECT_EQ(j.Text("lastMatchCard.value1"), Term("COMPETE.STATS.TOTAL_POINTS_FORMAT_LARGE", "34"));
    j.Snapshot(c.prefix + "stats");
    j.Tap("recordsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tensPlayer_0"); }, "the records"));
    EXPECT_EQ(j.Text("tensPlayer_0"), "Ben");
    EXPECT_EQ(j.Text("tensValue_0"), Term("COMPETE.RECORDS.TENS_FORMAT", "2"));
    j.Tap("matchesPage");

    // A second match, two players of one very long name, stopped after a turn began: it asks
    // first, then stores nothing.
    const QString longName = QStringLiteral("Maximiliana Constantinopla de la Vega y Montenegro");
    ASSERT_TRUE(StartMatchRun(j, duel, LocalPlayers({longName, longName}), "Compete-Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    j.Snapshot(c.prefix + "longNames");
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("turnBanner"); }, "the first turn"));
    j.Snapshot(c.prefix + "longNamesTurn");
    j.Tap("stopRun");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupYes"); }, "the question"));
    j.Snapshot(c.prefix + "stop");
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Compete"));
    EXPECT_EQ(StoredHistory()->matches.size(), matchesBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Journey, Match,
                         ::testing::Values(Case{{390, 844}, QStringLiteral("en"), {}},
                                           Case{{360, 640}, QStringLiteral("es"), QStringLiteral("es.")}));
