#include "CompeteRecords.h"
#include "CompeteSteps.h"

#include <QQuickItem>

using compete::Match;
using compete::Player;
using compete::Result;
using compete::Tournament;
using competeSteps::MatchTemplate;
using competeSteps::OpenCompete;

namespace {

// Matches and a tournament between Dana (the user) and her friends, as the engines store them,
// with figures worked out by hand in the comments. Riley has since gone from the profile, two
// friends share the name Alex, and an aborted tournament holds no match.
void SeedHistory()
{
    auto* hub = DataManager::Instance();
    auto profile = hub->UserData->Value();
    profile->name = QStringLiteral("Dana");
    auto dana = Compete::PlayerData::Registered(*profile);
    auto sam = Compete::PlayerData::Local(QStringLiteral("Sam"));
    auto alex = Compete::PlayerData::Local(QStringLiteral("Alex"));
    auto otherAlex = Compete::PlayerData::Local(QStringLiteral("Alex"));
    profile->players = {dana, sam, alex, otherAlex};
    hub->UserData->WriteChanges();
    const QString me = dana->ID();

    competeSteps::StoreMatchTemplates({MatchTemplate("t-duel", "Duel"), MatchTemplate("t-speed", "Speed")});
    auto club = Compete::TournamentTemplate::New(QStringLiteral("Club night"));
    club->matchTemplateIDs = {"t-duel", "t-speed"};
    hub->Templates->Value()->tournaments.push_back(club);
    auto old = Compete::TournamentTemplate::New(QStringLiteral("Old cup")); // its matches deleted since
    old->matchTemplateIDs = {"t-deleted-1", "t-deleted-2"};
    hub->Templates->Value()->tournaments.push_back(old);
    hub->Templates->WriteChanges();

    auto history = hub->CompeteHistory->Value();
    // Duel: Dana 12+12+10 = 34 points, 31 over 3 shots (10.33), 12 s / 3 = 4.00 s; Sam 8+13 = 21.
    history->matches.push_back(
        Match("t-duel", {Player(me, "Dana", {Result({{10, 0.8f, 12}, {10, 0.9f, 12}, {9, 1.1f, 10}}, 12)}),
                         Player(sam->ID(), "Sam", {Result({{8, 1.0f}, {10, 0.6f, 13}}, 10)})}));
    // Speed: Alex's three tens in a row, 38 points, beat Dana's 7.
    history->matches.push_back(
        Match("t-speed", {Player(me, "Dana", {Result({{7, 2.0f}}, 5)}),
                          Player(alex->ID(), "Alex", {Result({{10, 0.5f, 13}, {10, 0.7f, 13}, {10, 0.9f, 12}}, 6)})}));
    // Duel again, against Riley, no longer in the profile and without a shot: 9 points to 0.
    history->matches.push_back(
        Match("t-duel", {Player(me, "Dana", {Result({{9, 1.2f}}, 4)}), Player("p-riley", "Riley", {Result({}, 30)})}));
    // The club night: one match each, so Sam, second on the tie, leads with one win.
    history->tournaments.push_back(Tournament(
        club->ID(), {Match("t-duel", {Player(me, "Dana", {Result({{10, 0.4f, 14}}, 3)}),
                                      Player(sam->ID(), "Sam", {Result({{6, 1.5f}}, 3)})}),
                     Match("t-speed", {Player(me, "Dana", {Result({{5, 2.0f}}, 3)}),
                                       Player(sam->ID(), "Sam", {Result({{10, 1.0f, 11}, {10, 1.1f, 11}}, 4)})})}));
    history->tournaments.push_back(Tournament(club->ID(), {}));
    // A very long name, against Sam in a later duel that Sam wins.
    history->tournaments.push_back(Tournament(
        club->ID(), {Match("t-duel", {Player("p-long", "Maximiliano Alejandro de la Fuente-Rodríguez Tercero",
                                             {Result({{6, 3.0f}}, 3)}),
                                      Player(sam->ID(), "Sam", {Result({{8, 2.5f}}, 3)})})}));
    hub->CompeteHistory->WriteChanges();
}

} // namespace

// The statistics and records of seeded matches agree with figures worked out by hand; then a
// match is started against a new opponent, up to the opening of its run screen.
TEST(Journey, CompeteStats)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    OpenCompete(j);
    j.Tap("statsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("statsEmpty"); }, "no results yet"));
    j.Snapshot("stats_empty");
    SeedHistory();

    // The latest match: Dana 9 points over Riley, named as stored.
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("lastMatchCard"); }, "the latest match"));
    EXPECT_EQ(j.Text("lastMatchCard.name0"), "Dana");
    EXPECT_EQ(j.Text("lastMatchCard.value0"), "9 pts");
    EXPECT_EQ(j.Text("lastMatchCard.name1"), "Riley");
    EXPECT_EQ(j.Text("lastMatchCard.value1"), "0 pts");
    EXPECT_EQ(j.Text("lastMatchCard.avgScore1"), "Avg .00");
    EXPECT_EQ(j.Text("lastMatchCard.avgTime1"), ".00 s a shot");
    EXPECT_TRUE(j.IsShown("lastMatchCard.fastest0"));
    EXPECT_FALSE(j.IsShown("lastMatchCard.fastest1")); // no hit, no fastest shot
    // The latest tournament: Sam's one win over the long name, which fits its row.
    EXPECT_EQ(j.Text("lastTournamentCard.name0"), "Sam");
    EXPECT_EQ(j.Text("lastTournamentCard.value0"), "1");
    EXPECT_EQ(j.Text("lastTournamentCard.value1"), "0");
    const QQuickItem* longName = j.Find("lastTournamentCard.name1");
    ASSERT_TRUE(longName);
    EXPECT_TRUE(longName->property("truncated").toBool());
    // A card per template, in the order first played, each with its latest run.
    EXPECT_EQ(j.Text("matchCard_0.name1"), "Riley");
    EXPECT_EQ(j.Text("matchCard_1.name0"), "Alex");
    EXPECT_EQ(j.Text("matchCard_1.value0"), "38 pts");
    EXPECT_EQ(j.Text("matchCard_1.avgScore0"), "Avg 10.00");
    EXPECT_EQ(j.Text("matchCard_1.avgTime0"), "2.00 s a shot");
    EXPECT_TRUE(j.IsShown("matchCard_1.bulls0"));
    EXPECT_TRUE(j.IsShown("tournamentCard_0"));
    EXPECT_FALSE(j.IsShown("tournamentCard_1")); // the empty tournament shares its template
    j.Snapshot("stats");

    j.Tap("recordsPage");
    // Runs of tens: Alex 3; Dana and Sam 2 in either order; then Riley and the long name with none.
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("tensPlayer_0") == "Alex"; }, "the tens table"));
    EXPECT_EQ(j.Text("tensValue_0"), "3 in a row");
    EXPECT_EQ(QSet<QString>({j.Text("tensPlayer_1"), j.Text("tensPlayer_2")}), QSet<QString>({"Dana", "Sam"}));
    EXPECT_EQ(j.Text("tensValue_2"), "2 in a row");
    EXPECT_EQ(j.Text("tensValue_3"), "0 in a row");
    // Fastest shots: Dana 0.4, Alex 0.5, Sam 0.6, the long name 3; Riley never hit and has no row.
    EXPECT_EQ(j.Text("fastestPlayer_0"), "Dana");
    EXPECT_EQ(j.Text("fastestValue_0"), "0.4 s");
    EXPECT_EQ(j.Text("fastestPlayer_1"), "Alex");
    EXPECT_EQ(j.Text("fastestValue_1"), "0.5 s");
    EXPECT_EQ(j.Text("fastestPlayer_2"), "Sam");
    EXPECT_EQ(j.Text("fastestValue_2"), "0.6 s");
    EXPECT_EQ(j.Text("fastestValue_3"), "3 s");
    EXPECT_FALSE(j.ShowsText("Riley"));
    j.Snapshot("records");

    // The compete preferences: kept at once.
    j.Tap("competePreferences");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("competeTurnBreak"); }, "the compete preferences"));
    Choose(j, "competeTurnBreak", 1);
    EXPECT_EQ(DataManager::Instance()->UserData->Value()->competeSettings.breakTimeBetweenUsersSingleTarget, 10);
    j.Snapshot("preferences");
    j.PressBack();
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("competeTurnBreak"); }, "the preferences to close"));

    // A tournament none of whose matches is left cannot start, and says so.
    j.Tap("tournamentsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentTile_1"); }, "both tournaments"));
    EXPECT_TRUE(j.ShowsText("None of its matches exists any more"));
    j.Snapshot("tournaments");
    j.Tap("tournamentTile_1");
    j.Tap("tournamentDetailsStart");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupConfirm"); }, "the refusal"));
    EXPECT_FALSE(j.IsShown("playerSelection"));
    j.Snapshot("tournament_refused");
    j.Tap("popupConfirm");
    EXPECT_FALSE(DataManager::Instance()->GetCurrentCompetition());

    // A match against a new opponent: both Alexes are offered, told apart by their place.
    j.Tap("matchesPage");
    j.Tap("templateTile_0");
    j.Tap("detailsStart");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("selectionStart"); }, "the player selection"));
    EXPECT_EQ(j.Text("selectionRunName"), "Duel");
    EXPECT_FALSE(j.Find("selectionStart")->isEnabled());
    EXPECT_EQ(j.Find("selectionOpponent")->property("count").toInt(), 5); // none, Sam, Alex, Alex, add
    j.Snapshot("selection_empty");
    AddThroughDropdown(j, "selectionOpponent", "Jordan");
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("Jordan's firearm"); }, "Jordan chosen"));
    AddThroughDropdown(j, "selectionFirearmOne", "Carry 9mm");
    AddThroughDropdown(j, "selectionFirearmTwo", "Range .22"); // the first keeps its choice
    EXPECT_EQ(j.Find("selectionFirearmOne")->property("currentIndex").toInt(), 1);
    ASSERT_TRUE(j.WaitUntil([&] { return j.Find("selectionStart")->isEnabled(); }, "start allowed"));
    j.Snapshot("selection");

    j.Tap("selectionStart");
    ASSERT_TRUE(j.WaitForScreen("Compete-Standard"));
    const auto run = DataManager::Instance()->GetCurrentCompetition();
    ASSERT_TRUE(run);
    ASSERT_EQ(run->GetPlayers().size(), 2u);
    EXPECT_EQ(run->GetPlayers()[0]->name, "Dana");
    EXPECT_EQ(run->GetPlayers()[1]->name, "Jordan");
    ASSERT_EQ(run->GetFirearms().size(), 2u);
    EXPECT_EQ(run->GetFirearms()[0]->name, "Carry 9mm");
    EXPECT_EQ(run->GetFirearms()[1]->name, "Range .22");
    EXPECT_EQ(run->GetTemplates().front()->name, "Duel");
    EXPECT_EQ(DataManager::Instance()->UserData->Value()->players.back()->name, "Jordan"); // kept for next time
}

// The smallest phone, in Spanish: the pages, the statistics, the records, the tournament editor and
// the player selection keep their layout.
TEST(Journey, CompeteSmallSpanish)
{
    Journey j({.size = QSize(360, 640), .language = QStringLiteral("es")});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    OpenCompete(j);
    SeedHistory();
    j.Tap("statsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("lastMatchCard"); }, "the latest match"));
    j.Snapshot("es-small-stats");
    j.Tap("recordsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tensPlayer_0"); }, "the records"));
    j.Snapshot("es-small-records");

    j.Tap("tournamentsPage");
    j.Tap("tournamentMenu_0");
    j.Tap("tournamentMenuEdit");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentRow_1"); }, "the tournament's rows"));
    j.Snapshot("es-small-tournament");
    j.Tap("tournamentClose");

    j.Tap("matchesPage");
    j.Tap("templateTile_0");
    j.Tap("detailsStart");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("selectionStart"); }, "the player selection"));
    Choose(j, "selectionOpponent", 1);
    j.Snapshot("es-small-selection");
}
