/*
 * Checks how a match between players is scored, ranked, shown and stored. The first tests work on
 * matches built by hand: the helpers below make players and sub-sessions, and the stat parser
 * turns them into standings for the ranking card. The MatchEngineTest cases run a real match
 * engine frame by frame instead: players and templates go into the data hub, the engine is
 * attached to a screen, calibration ends, and the turns follow with countdowns between them until
 * the results are stored. Player indexes there follow the playing order, which a swap changes.
 */
#include "EngineFixture.h"
#include "platform/text/Localisation.h"
#include "session/compete/CompeteCountdownTexts.h"
#include "session/compete/CompetePoints.h"
#include "session/compete/CompeteStatParser.h"
#include "session/compete/FinalCharts.h"
#include "session/compete/PlayerOrder.h"
#include "session/compete/RankingsDisplayController.h"
#include "session/compete/TournamentSessionManager.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<HitInfo> Hit(int score, float time)
{
    auto hit = std::make_shared<HitInfo>();
    hit->score = score;
    hit->time = time;
    return hit;
}

// One sub-session of a player: these scores, each `time` seconds, earning `points` in all.
std::shared_ptr<Compete::MatchPlayerDetails> Details(const std::vector<int>& scores, float time, int points,
                                                     float seconds = 30)
{
    auto details = Compete::MatchPlayerDetails::New();
    for (int score : scores) {
        details->sessionHits.push_back(Hit(score, time));
        details->score += score;
    }
    details->noOfShots = int(scores.size());
    // The points are given apart from the scores, so a test can tie two players on points although
    // their shots differ.
    details->competePoints = points;
    // The elapsed time is not the sum of the hit times either. The average shot time is worked out
    // from it, so the two must not be mixed up.
    details->timeElapsed = seconds;
    return details;
}

// The players start with no details, which is how a match not yet played looks. Tests that need
// results fill them in by player index.
std::shared_ptr<Compete::Match> MatchOf(const QString& a, const QString& b)
{
    auto match = std::make_shared<Compete::Match>();
    for (const QString& name : {a, b}) {
        auto player = std::make_shared<Compete::MatchPlayer>();
        player->name = name;
        match->players.push_back(player);
    }
    return match;
}

} // namespace

TEST(CompetePoints, TheBonusFallsWithTheTimeAndRoundsHalvesToEven)
{
    struct Case {
        int score;
        float time;
        bool timed;
        int points;
    };
    // The expected points follow score + round(5 * (1 - time / 10)). At 1 s the bonus is 4.5,
    // which goes to the even 4, so a 7 earns 11; at 3 s it is 3.5, which also goes to 4, so a 10
    // earns 14. The bonus is rounded before the score is added: 7 + 4.5 rounded as one sum would
    // give 12.
    const Case cases[] = {
        {7, 1.0f, true, 11},   {7, 5.0f, true, 9},   {7, 9.0f, true, 7}, // the worked examples
        {8, 2.0f, true, 12},   {8, 5.0f, true, 10},                      // two shots a FIRE
        {10, 0.0f, true, 15},  {10, 3.0f, true, 14}, {10, 7.0f, true, 12},
        {10, 10.0f, true, 10}, {0, 0.5f, true, 0}, // a miss earns nothing, however fast
        {9, 0.5f, false, 9},                       // without the timer the points are the score
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompetePoints(c.score, c.time, 10.0f, 5, c.timed), c.points) << c.score << " at " << c.time;
}

TEST(CompeteStatParser, StandingsSumTheMatchAndPutTheSecondOfEqualPlayersFirst)
{
    auto match = MatchOf("Ana", "Ben");
    // Ana has 30 + 35 points and Ben 40 + 25, so both reach 65 although Ana shot the higher score,
    // 55 against 51. A higher score does not break the tie.
    match->players[0]->details = {Details({10, 10, 5}, 2, 30), Details({10, 10, 10}, 1, 35)};
    match->players[1]->details = {Details({9, 9, 9}, 3, 40), Details({8, 8, 8}, 4, 25)};
    const auto stats = CompeteStatParser().Parse(*match);
    ASSERT_EQ(stats.size(), 2u);
    // 65 points each: the second player of the match leads.
    EXPECT_EQ(stats[0].name, "Ben");
    EXPECT_EQ(stats[0].player, 1);
    EXPECT_EQ(stats[1].totalPoints, 65);
    EXPECT_EQ(stats[1].totalScore, 55);
    EXPECT_EQ(stats[1].highestBulls, 3) << "the runs of two sub-sessions do not join";
    // The average uses the elapsed time of both sub-sessions, 30 + 30 s. The hit times add up to 9
    // s and would give 1.5.
    EXPECT_FLOAT_EQ(stats[1].avgShotTime, 10.0f); // 60 s over 6 shots
    EXPECT_FLOAT_EQ(stats[1].lowestShotTime, 1.0f);

    // One sub-session: only its own hits.
    const auto first = CompeteStatParser().Parse(*match, 0);
    // Within the first sub-session there is no tie: Ben has 40 points against 30.
    EXPECT_EQ(first[0].name, "Ben");
    EXPECT_EQ(first[1].highestBulls, 2);
    EXPECT_FLOAT_EQ(first[1].lowestShotTime, 2.0f);
}

TEST(CompeteStatParser, APlayerWithoutShotsHasNoFastestShotAndTiedMatchesWinNothing)
{
    PlayerStats runs;
    // The 5 breaks the run, so counting starts again after it: first 2, then 3, and the longest is
    // kept.
    CompeteStatParser::ParseShots({Hit(10, 1), Hit(10, 1), Hit(5, 1), Hit(10, 1), Hit(10, 1), Hit(10, 1)}, runs);
    EXPECT_EQ(runs.highestBulls, 3);

    Compete::Tournament tournament;
    // The pairs are the points of one match. Ana takes the first and Ben the second, while the 15
    // to 15 match gives a win to neither.
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{30, 20}, {10, 25}, {15, 15}}) {
        auto match = MatchOf("Ana", "Ben");
        match->players[0]->details = {Details({5}, 1, a)};
        match->players[1]->details = {Details({5}, 1, b)};
        tournament.matches.push_back(match);
    }
    tournament.matches.push_back(MatchOf("Ana", "Ben")); // not yet played
    const auto stats = CompeteStatParser().Parse(tournament, 2);
    EXPECT_EQ(stats[0].name, "Ben") << "one win each: the second player first";
    EXPECT_EQ(stats[0].wins, 1);
    EXPECT_EQ(stats[1].wins, 1);

    const auto empty = CompeteStatParser().Parse(*MatchOf("Ana", "Ben"));
    EXPECT_FALSE(empty[0].HasShotTime());
    // Without shots the average must be a plain 0. Dividing 0 by 0 would give NaN, which compares
    // unequal to everything and would fail here.
    EXPECT_EQ(empty[0].avgScore, 0.0f);
}

TEST(RankingsDisplay, BadgesGoToWhoEarnedThemAndNobodyIsNamedForAnUnearnedOne)
{
    TestRuntime t;
    t.runtime().Text().SetLanguage("en"); // the unnamed player reads "Guest"
    RankingsDisplayController card;
    auto match = MatchOf("Ana", "");
    match->players[0]->details = {Details({10, 10, 1}, 1.5f, 21, 3)};
    // This player has a sub-session but no hits, so there is no shot time to set against Ana's 1.5
    // s.
    match->players[1]->details = {Details({}, 0, 0, 3)};
    card.ShowStats(CompeteStatParser().Parse(*match));
    const auto rows = card.Rows();
    ASSERT_EQ(rows.size(), 2);
    const auto ana = rows[0].toMap();
    const auto guest = rows[1].toMap();
    EXPECT_EQ(ana["name"].toString(), "Ana");
    EXPECT_EQ(guest["name"].toString(), "Guest");
    EXPECT_EQ(ana["avgScore"].toString(), "7.00");
    EXPECT_TRUE(ana["fastest"].toBool()) << "no hit never beats a real one";
    EXPECT_FALSE(guest["fastest"].toBool());
    EXPECT_TRUE(ana["bulls"].toBool());
    EXPECT_FALSE(guest["bulls"].toBool());

    // An average of one half reads .50 on the card.
    auto half = MatchOf("Ana", "Ben");
    half->players[0]->details = {Details({1, 0}, 1, 1)};
    card.ShowStats(CompeteStatParser().Parse(*half));
    EXPECT_EQ(card.Rows()[0].toMap()["avgScore"].toString(), ".50");

    card.separateBadges = true;
    // Neither player has shot, so both badge names must come back empty instead of falling to
    // whoever is first in the list.
    card.ShowStats(CompeteStatParser().Parse(*MatchOf("Ana", "Ben")));
    EXPECT_EQ(card.FastestShotTimeUser(), "");
    EXPECT_EQ(card.ConsecutiveBullseyesUser(), "");

    // A name that looks like a placeholder is shown as it is, not filled in turn.
    card.nameFormat = QStringLiteral("{0}. {1}");
    // The second name is the telling one. If the name went in first and the number after it, "{0}.
    // {1}" would become "{0}. {0}" and then "2. 2"; both places have to be filled from the format
    // itself.
    card.Setup({Compete::PlayerData::Local("{1}"), Compete::PlayerData::Local("{0}")});
    EXPECT_EQ(card.Rows()[0].toMap()["name"].toString(), "1. {1}");
    EXPECT_EQ(card.Rows()[1].toMap()["name"].toString(), "2. {0}");
}

// The single-target match engine on a guest hub: rings 10, 9 and 8 around (5, 2.5).
class MatchEngineTest : public EngineFixture {
protected:
    // A turn is two shots. With a default-made shot timer the points equal the scores, so a 10 and
    // a 9 are worth 19.
    std::shared_ptr<UserSession> MatchTemplate(Constants::TargetType target = Constants::TargetType::Single)
    {
        auto made = UserSession::New(DataManager::Instance()->UserID());
        made->name = "Duel";
        made->target = target;
        made->sessionType = Constants::SessionType::Shot;
        made->sessionShotCount = 2;
        made->shotTimer = UserSession::ShotTimer{};
        return made;
    }

    // The order of steps matters. The competition gets its players and templates before the engine
    // is attached, because the matches are made from them, and a swap comes before EndCalibration,
    // which sets the first countdown going.
    void OpenMatch(const Json::List<UserSession>& templates, const QStringList& names, bool swap = false)
    {
        // Short waits keep down the number of frames that Until has to step through.
        profile->competeSettings.matchCountdownTime = 2;
        profile->competeSettings.breakTimeBetweenUsersSingleTarget = 2;
        profile->competeSettings.breakTimeBetweenMatches = 2;
        auto* hub = DataManager::Instance();
        Json::List<Compete::PlayerData> players;
        for (const QString& name : names)
            players.push_back(Compete::PlayerData::Local(name));
        hub->NewMatch(templates.front())->SetPlayers(players);
        // NewMatch takes a single template, so the full list is set afterwards. The tests with two
        // templates depend on this line.
        hub->GetCurrentCompetition()->templates = templates;
        order = new PlayerOrder(&screen);
        first = new SingleTargetCompeteCountdown(&screen);
        between = new SingleTargetCompeteCountdown(&screen);
        match = new TournamentSessionManager(&screen);
        match->playerOrder = order;
        match->matchCountdown = first;
        match->matchWithStats = between;
        match->victoryTransitionDelay = 1;
        // The inner ring comes first because the first zone that holds a hit scores it. With the 8
        // in front, a hit in the centre would score 8.
        match->SetZones({{"10", {5, 2.5}, 1}, {"9", {5, 2.5}, 2}, {"8", {5, 2.5}, 3}});
        for (Component* c : std::initializer_list<Component*>{order, first, between, match})
            c->AttachTo(&screen);
        t.Step(kFrame);
        if (swap)
            order->Swap();
        match->EndCalibration();
    }

    void UntilShooting()
    {
        // A failed ASSERT leaves just this helper; the test that called it carries on with its
        // next line.
        ASSERT_TRUE(Until([this] { return match->InSession(); }));
    }
    // The height is fixed at the centre of the rings, so the distance is x - 5: 5 scores 10, 6.5
    // scores 9 and 7.5 scores 8.
    void Fire(float x)
    {
        match->OnShotDetected(QVector3D(x, 2.5f, 0));
        t.Step(kFrame);
    }

    PlayerOrder* order = nullptr;
    SingleTargetCompeteCountdown* first = nullptr;
    SingleTargetCompeteCountdown* between = nullptr;
    TournamentSessionManager* match = nullptr;
};

TEST_F(MatchEngineTest, PlayersTakeTurnsInTheSwappedOrderAndEqualTotalsNameTheSecond)
{
    OpenMatch({MatchTemplate()}, {"Ana", "Ben"}, /*swap=*/true);
    // A dot during the countdown is no shot.
    Fire(5);
    UntilShooting();
    EXPECT_EQ(match->CurrentPlayer(), 0);
    EXPECT_EQ(match->Players()[0]->name, "Ben");
    Fire(5);   // 10
    Fire(6.5); // 9
    ASSERT_TRUE(Until([this] { return match->CountdownUI(); }));
    // The wait between turns names the player who comes next, not the one who has just shot.
    EXPECT_EQ(between->UsernameText(), "Ana");
    UntilShooting();
    EXPECT_EQ(match->CurrentPlayer(), 1);
    Fire(7.5); // 8
    Fire(5);   // 10 -- 18 against 19
    ASSERT_TRUE(Until([this] { return match->VictoryUI(); }));
    // The winner is an index into the playing order, so 0 is Ben after the swap.
    EXPECT_EQ(match->Winner(), 0);
    Fire(5); // nothing during the victory
    ASSERT_TRUE(Until([this] { return match->ResultsUI(); }));

    const auto record = match->tournament()->matches[0];
    EXPECT_EQ(record->players[0]->name, "Ben");
    // A shot counted during the victory would show here as a total 10 too high.
    EXPECT_EQ(CompeteStatParser::TotalPoints(*record->players[0]), 19);
    EXPECT_EQ(CompeteStatParser::TotalPoints(*record->players[1]), 18);
    EXPECT_EQ(record->players[0]->details[0]->sessionHits.size(), 2u);

    // Storing is finished some frames later, so the size from before is kept and the test waits
    // for one more match.
    const size_t before = DataManager::Instance()->CompeteHistory->Value()->matches.size();
    match->FinalResultContinue();
    ASSERT_TRUE(Until([&] { return DataManager::Instance()->CompeteHistory->Value()->matches.size() == before + 1; }));
    EXPECT_FALSE(DataManager::Instance()->GetCurrentCompetition()->active);
}

TEST_F(MatchEngineTest, EqualTotalsNameTheSecondPlayer)
{
    // With the same name twice, the index is what tells the two players apart.
    OpenMatch({MatchTemplate()}, {"Ana", "Ana"});
    UntilShooting();
    Fire(5);
    Fire(5);
    UntilShooting();
    // InSession alone does not say whose turn it is, so the index is awaited as well before the
    // second player shoots.
    ASSERT_TRUE(Until([this] { return match->CurrentPlayer() == 1 && match->InSession(); }));
    Fire(5);
    Fire(5);
    ASSERT_TRUE(Until([this] { return match->VictoryUI(); }));
    EXPECT_EQ(match->Winner(), 1);
}

TEST_F(MatchEngineTest, AnUnnamedPlayerIsStoredAsGuest)
{
    OpenMatch({MatchTemplate()}, {"Ana", ""});
    // The name is filled in when the match is made, before a shot is fired, so the record does not
    // depend on the card that shows it.
    EXPECT_EQ(match->tournament()->matches[0]->players[1]->name, "Guest");
}

TEST_F(MatchEngineTest, AStopStoresNothingAndATemplateNowOnABoardIsLeftOut)
{
    OpenMatch({MatchTemplate(Constants::TargetType::Multi1), MatchTemplate()}, {"Ana", "Ben"});
    // The engine here plays on a single target, so the board template makes no match although it
    // is first in the list.
    EXPECT_EQ(match->MatchCount(), 1);
    EXPECT_EQ(match->tournament()->matches.size(), 1u);
    UntilShooting();
    Fire(5);
    const size_t before = DataManager::Instance()->CompeteHistory->Value()->matches.size();
    // A stop in the middle of a turn drops the match. The frames that follow give a late store the
    // chance to show, and the competition stays active, unlike after a finished match.
    match->StopTraining();
    for (int i = 0; i < 10; ++i)
        t.Step(kFrame);
    EXPECT_EQ(DataManager::Instance()->CompeteHistory->Value()->matches.size(), before);
    EXPECT_TRUE(DataManager::Instance()->GetCurrentCompetition()->active);
}

TEST_F(MatchEngineTest, ARunWithNoMatchForThisTargetIsRefused)
{
    OpenMatch({MatchTemplate(Constants::TargetType::Multi2)}, {"Ana", "Ben"});
    // The one template is for a board, so nothing is left to play. The run reports this and must
    // not go on to a countdown.
    EXPECT_TRUE(match->RunMissing());
    EXPECT_FALSE(match->CountdownUI());
}

TEST_F(MatchEngineTest, ATournamentLeftAfterItsFirstMatchStoresEveryMatchMadeAtTheStart)
{
    OpenMatch({MatchTemplate(), MatchTemplate()}, {"Ana", "Ben"});
    // The flag decides where the results go: a tournament is looked for in the history's
    // tournaments, a lone match in its matches.
    DataManager::Instance()->GetCurrentCompetition()->isTourney = true;
    for (int player = 0; player < 2; ++player) {
        ASSERT_TRUE(Until([&] { return match->CurrentPlayer() == player && match->InSession(); }));
        Fire(5);
        Fire(5);
    }
    ASSERT_TRUE(Until([this] { return match->ResultsUI(); }));
    EXPECT_FALSE(match->LastMatch());
    const size_t before = DataManager::Instance()->CompeteHistory->Value()->tournaments.size();
    match->FinalResultsStop();
    ASSERT_TRUE(
        Until([&] { return DataManager::Instance()->CompeteHistory->Value()->tournaments.size() == before + 1; }));
    const auto stored = DataManager::Instance()->CompeteHistory->Value()->tournaments.back();
    // Both matches were made when the run opened, so the second is stored with its players
    // although nobody shot in it.
    ASSERT_EQ(stored->matches.size(), 2u);
    EXPECT_EQ(stored->matches[0]->players[0]->details.size(), 1u);
    EXPECT_TRUE(stored->matches[1]->players[0]->details.empty()) << "the match not played has no results";
    EXPECT_EQ(stored->matches[1]->players[1]->name, "Ben");
}

TEST(FinalCharts, ABoardTournamentHasOneCardAMatchThenTheWinsWithTheFirstPlayerFirstOnATie)
{
    TestRuntime t;
    t.runtime().Text().SetLanguage("en");
    Compete::Tournament tournament;
    // These points give one win each. On this tie the first player leads, the opposite of the stat
    // parser, which puts the second one first, so the two orders cannot share one rule.
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{30, 20}, {10, 25}, {15, 15}, {0, 0}}) {
        auto match = MatchOf("Ana", "Ben");
        match->players[0]->details = {Details({5}, 1, a)};
        match->players[1]->details = {Details({5}, 1, b)};
        tournament.matches.push_back(match);
    }
    Json::List<Compete::PlayerData> players{Compete::PlayerData::Local("Ana"), Compete::PlayerData::Local("Ben")};
    TournamentResultsChartController wins;
    MultiFinalChartController charts;
    // The wins chart is linked before ShowMatches because that one call fills both the match cards
    // and this chart.
    charts.tournamentResultsChart = &wins;
    charts.ShowMatches(tournament, players);
    ASSERT_EQ(charts.Charts().size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(charts.Charts()[i].toMap()["title"].toString(), QStringLiteral("Match %1 Results").arg(i + 1));
    EXPECT_EQ(wins.ChartTitle(), "Tournament Results");
    ASSERT_EQ(wins.Rows().size(), 2);
    // The number in front is the place in the list, counted from 1 like the match titles.
    EXPECT_EQ(wins.Rows()[0].toMap()["name"].toString(), "1 Ana");
    EXPECT_EQ(wins.Rows()[0].toMap()["wins"].toString(), "1");
    EXPECT_EQ(wins.Rows()[1].toMap()["name"].toString(), "2 Ben");
}
