/*
 * Feeds hand-built match records to CompeteStatParser and checks the figures it returns. Result
 * makes one sub-session from its hits and the seconds it ran, Player gathers a player's
 * sub-sessions, and Match and Tournament wrap those up. Parse then takes a whole match, one
 * sub-session of it or a tournament, and returns its players ranked, so an index into the result
 * is a rank and not the player's place in the record. The static helpers that group by template
 * and award badges are tested on their own.
 */
#include "CompeteRecords.h"
#include "session/compete/CompeteStatParser.h"

#include <gtest/gtest.h>

using compete::Match;
using compete::Player;
using compete::Result;
using compete::Tournament;

// The figures of matches, sub-sessions and tournaments that the standings, the statistics and the
// records are drawn from.
TEST(CompeteStats, AMatchAddsUpEachPlayersSubSessionsAndListsTheLeaderFirst)
{
    // A hit is score, time and, optionally, points; without points the score counts instead. Ana
    // therefore has 12 + 8 + 9 = 29 points but a score of 10 + 8 + 9 = 27.
    const auto match =
        Match("t", {Player("a", "Ana", {Result({{10, 1.5f, 12}, {8, 2.5f}}, 30), Result({{9, 0.9f}}, 30)}),
                    Player("b", "Ben", {Result({{10, 0.5f, 14}, {10, 0.7f, 13}}, 20), Result({}, 10)})});
    const auto stats = CompeteStatParser().Parse(*match);
    ASSERT_EQ(stats.size(), 2u);
    // Ben 27 points against Ana's 29: Ana leads.
    EXPECT_EQ(stats[0].name, "Ana");
    EXPECT_EQ(stats[0].totalPoints, 29);
    EXPECT_EQ(stats[0].totalScore, 27);
    EXPECT_EQ(stats[0].totalShots, 3);
    EXPECT_FLOAT_EQ(stats[0].avgShotTime, 20.0f); // 60 s over 3 shots
    EXPECT_FLOAT_EQ(stats[0].avgScore, 9.0f);
    EXPECT_FLOAT_EQ(stats[0].avgPoints, 29.0f / 3);
    EXPECT_FLOAT_EQ(stats[0].lowestShotTime, 0.9f);
    // A single ten is already a run of one.
    EXPECT_EQ(stats[0].highestBulls, 1);
    EXPECT_EQ(stats[1].name, "Ben");
    // 14 + 13 = 27 points, against a score of only 20.
    EXPECT_EQ(stats[1].totalPoints, 27);
    // Ben's empty second sub-session still adds its 10 s: 30 s over 2 shots.
    EXPECT_FLOAT_EQ(stats[1].avgShotTime, 15.0f);
    EXPECT_FLOAT_EQ(stats[1].lowestShotTime, 0.5f);
    EXPECT_EQ(stats[1].highestBulls, 2);
}

TEST(CompeteStats, APlayerWithoutShotsHasNoAveragesNoFastestShotAndNoRun)
{
    // Ana's sub-session ran 40 s without a shot, so dividing by her shots would be dividing by
    // zero; the averages must be 0 instead.
    const auto match = Match("t", {Player("a", "Ana", {Result({}, 40)}), Player("b", "Ben", {Result({{7, 1}}, 5)})});
    const auto stats = CompeteStatParser().Parse(*match);
    ASSERT_EQ(stats.size(), 2u);
    // Ben's 7 points put him first, which leaves Ana at index 1.
    const PlayerStats& ana = stats[1];
    EXPECT_EQ(ana.name, "Ana");
    EXPECT_EQ(ana.avgShotTime, 0);
    EXPECT_EQ(ana.avgScore, 0);
    EXPECT_EQ(ana.avgPoints, 0);
    // A marker value rather than 0, which would look like the fastest shot possible; HasShotTime
    // tells the two apart.
    EXPECT_EQ(ana.lowestShotTime, PlayerStats::NoShotTime);
    EXPECT_FALSE(ana.HasShotTime());
    EXPECT_EQ(ana.highestBulls, 0);
    EXPECT_TRUE(stats[0].HasShotTime());
}

TEST(CompeteStats, EqualPointsListTheSecondPlayerFirst)
{
    const auto match =
        Match("t", {Player("a", "Ana", {Result({{9, 1}}, 5)}), Player("b", "Ben", {Result({{9, 2}}, 5)})});
    const auto stats = CompeteStatParser().Parse(*match);
    EXPECT_EQ(stats[0].name, "Ben");
    EXPECT_EQ(stats[1].name, "Ana");
}

TEST(CompeteStats, RunsOfTensAreCountedWithinOneSubSessionOnly)
{
    struct Case {
        const char* what;
        // One inner list of scores per sub-session.
        std::vector<std::vector<int>> rounds;
        int longest;
    };
    // In the second row the tens would make a run of 5 if the rounds were joined; counted apart
    // they give 2 and 3, so 3 is expected.
    const Case cases[] = {
        {"interrupted by a five", {{10, 10, 5, 10, 10, 10}}, 3},
        {"two rounds meeting at tens", {{5, 10, 10}, {10, 10, 10, 4}}, 3},
        {"no ten", {{9, 8}}, 0},
        {"all tens", {{10, 10, 10, 10}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<Compete::MatchPlayerDetails>> results;
        for (const auto& round : c.rounds) {
            auto r = Result({}, 10);
            for (int score : round) {
                auto hit = std::make_shared<HitInfo>();
                hit->score = score;
                // The same time for each hit, as only the scores matter to a run.
                hit->time = 1;
                r->sessionHits.push_back(hit);
            }
            results.push_back(r);
        }
        const auto match = Match("t", {Player("a", "Ana", results), Player("b", "Ben", {})});
        const auto stats = CompeteStatParser().Parse(*match);
        // Looked up by name, because the rank depends on the points and these change from row to
        // row.
        const auto& ana = stats[0].name == "Ana" ? stats[0] : stats[1];
        EXPECT_EQ(ana.highestBulls, c.longest);
    }
}

TEST(CompeteStats, ASubSessionUsesOnlyItsOwnResultAndHits)
{
    const auto match = Match("t", {Player("a", "Ana", {Result({{10, 0.4f}, {10, 0.6f}}, 10), Result({{6, 3.0f}}, 12)}),
                                   Player("b", "Ben", {Result({{5, 2.0f}}, 8), Result({{9, 1.0f, 11}}, 4)})});
    // Sub-sessions are counted from 0, so 1 is the second.
    const auto second = CompeteStatParser().Parse(*match, 1);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].name, "Ben");
    // The 11 points of Ben's second round alone; his 5 from the first are left out.
    EXPECT_EQ(second[0].totalPoints, 11);
    // 4 s over one shot, using the length of this round only.
    EXPECT_FLOAT_EQ(second[0].avgShotTime, 4.0f);
    EXPECT_EQ(second[1].name, "Ana");
    EXPECT_FLOAT_EQ(second[1].lowestShotTime, 3.0f); // not the 0.4 of the first round
    // Ana's two tens were in the first round, so no run is left here.
    EXPECT_EQ(second[1].highestBulls, 0);
    // A sub-session a player has no result for counts as one without shots.
    const auto third = CompeteStatParser().Parse(*match, 2);
    EXPECT_EQ(third[0].totalShots + third[1].totalShots, 0);
}

TEST(CompeteStats, ATournamentCountsWinsAndATieWinsForNobody)
{
    // Ana wins this match 10 to 5, Ben wins the next 9 to 4, and the third is a tie at 7, where
    // Ana's faster shot does not earn her a win.
    auto m1 = Match("m", {Player("a", "Ana", {Result({{10, 1}}, 10)}), Player("b", "Ben", {Result({{5, 1}}, 10)})});
    auto m2 =
        Match("m", {Player("a", "Ana renamed", {Result({{4, 1}}, 10)}), Player("b", "Ben", {Result({{9, 1}}, 10)})});
    auto m3 = Match("m", {Player("a", "Ana", {Result({{7, 2}}, 10)}), Player("b", "Ben", {Result({{7, 3}}, 10)})});
    const auto stats = CompeteStatParser().Parse(*Tournament("tt", {m1, m2, m3}), 2);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].wins, 1);
    EXPECT_EQ(stats[1].wins, 1);
    EXPECT_EQ(stats[0].name, "Ben"); // equal wins: the second player first
    EXPECT_EQ(stats[1].name, "Ana"); // named as in the first match
    // 10 + 4 + 7 = 21: the match under her changed name still counts for the same player.
    EXPECT_EQ(stats[1].totalScore, 21);
    EXPECT_EQ(stats[1].totalShots, 3);
    // Three matches of 10 s each over 3 shots.
    EXPECT_FLOAT_EQ(stats[1].avgShotTime, 10.0f);
    EXPECT_FLOAT_EQ(stats[0].lowestShotTime, 1.0f);
}

TEST(CompeteStats, AverageShotTimeIsTheTimeTheRoundsRanOverTheShots)
{
    std::vector<std::shared_ptr<Compete::MatchPlayerDetails>> rounds;
    for (int round = 0; round < 2; ++round) {
        // Each hit has a time of 1 s, but 2 rounds of 30 s over 12 shots give 5 s; averaging the
        // hit times would give 1.
        auto r = Result({{8, 1}, {8, 1}, {8, 1}, {8, 1}, {8, 1}, {8, 1}}, 30);
        rounds.push_back(r);
    }
    const auto match = Match("t", {Player("a", "Ana", rounds), Player("b", "Ben", {})});
    EXPECT_FLOAT_EQ(CompeteStatParser().Parse(*match)[0].avgShotTime, 5.0f);
}

TEST(CompeteStats, RunsAreGroupedByTemplateInOrderOfFirstAppearance)
{
    // The second T1 comes after T2, so grouping neighbours alone would not be enough. It joins the
    // first group and keeps its place behind a1.
    const auto a1 = Match("T1", {}), b = Match("T2", {}), a2 = Match("T1", {}), c = Match("T3", {});
    const auto groups = CompeteStatParser::DivideByTemplate(Json::List<Compete::Match>{a1, b, a2, c});
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].first, "T1");
    EXPECT_EQ(groups[0].second, (Json::List<Compete::Match>{a1, a2}));
    EXPECT_EQ(groups[1].first, "T2");
    EXPECT_EQ(groups[2].first, "T3");

    const auto t1 = Tournament("X", {}), t2 = Tournament("Y", {}), t3 = Tournament("X", {});
    // Tournaments are grouped by the same rule: t3 joins t1 although t2 lies between them.
    const auto tournaments = CompeteStatParser::DivideByTemplate(Json::List<Compete::Tournament>{t1, t2, t3});
    ASSERT_EQ(tournaments.size(), 2u);
    EXPECT_EQ(tournaments[0].second, (Json::List<Compete::Tournament>{t1, t3}));
}

TEST(CompeteStats, BadgesGoToTheFasterAndTheLongerRunBothOnATieAndNeverWithoutAHit)
{
    // Sets just the three figures the badges are judged by; the rest stay at their defaults.
    auto stats = [](int score, float fastest, int tens) {
        PlayerStats s;
        s.totalScore = score;
        s.SetLowestShotTime(fastest);
        s.SetHighestBulls(tens);
        return s;
    };
    // `quick` and `slow` differ in time but share a longest run of 2, so one pair serves for both
    // a clear win and a tie.
    const PlayerStats quick = stats(30, 0.4f, 2), slow = stats(25, 0.9f, 2),
                      none = stats(0, PlayerStats::NoShotTime, 0),
                      miss = stats(0, 1.5f, 0); // a recorded miss: a time, but no score
    EXPECT_TRUE(CompeteStatParser::EarnsFastestShot(quick, slow));
    EXPECT_FALSE(CompeteStatParser::EarnsFastestShot(slow, quick));
    EXPECT_TRUE(CompeteStatParser::EarnsFastestShot(quick, stats(20, 0.4f, 0))); // equal: both
    // An opponent without any shot time cannot take the badge from a player who has one.
    EXPECT_TRUE(CompeteStatParser::EarnsFastestShot(slow, none));
    EXPECT_FALSE(CompeteStatParser::EarnsFastestShot(none, none));
    // `miss` has the only time of the two, but its total score of 0 keeps it from the badge.
    EXPECT_FALSE(CompeteStatParser::EarnsFastestShot(miss, none));
    EXPECT_TRUE(CompeteStatParser::EarnsMostTens(quick, slow));
    // Runs of 2 and 2 tie, so the badge is earned whichever player is asked about first.
    EXPECT_TRUE(CompeteStatParser::EarnsMostTens(slow, quick));
    EXPECT_FALSE(CompeteStatParser::EarnsMostTens(none, none)); // nobody earned it: nobody holds it
}
