#include "BoardSteps.h"
#include "CompeteSteps.h"

#include "data/records/UserProfile.h"
#include "vision/targets/BoardDesign.h"

#include <QQuickItem>
#include <QQuickWindow>

using competeSteps::MatchTemplate;
using competeSteps::OpenCompete;

namespace {

QStringList RowNames(Journey& j)
{
    QStringList names;
    for (int i = 0; j.IsShown(QStringLiteral("tournamentRowName_%1").arg(i)); ++i)
        names << j.Text(QStringLiteral("tournamentRowName_%1").arg(i));
    return names;
}

} // namespace

// A shooter makes a match in the match editor, then a tournament of three matches: picked from
// the match list, put in order by dragging, one dropped on the delete strip; a drag let go
// outside the window changes nothing. The tournament is kept and shown again after a restart.
TEST(Journey, Tournament)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    OpenCompete(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("emptyState"); }, "the invitation to a first match"));
    j.Snapshot("empty");

    // A new match: the opponent and both firearms are asked for, and count as tasks.
    j.Tap("newMatchFirst");
    j.Type("popupEntry", "Bill drill duel");
    j.Tap("popupApply");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("editorStart"); }, "the match editor"));
    EXPECT_TRUE(j.IsShown("editorOpponent"));
    EXPECT_FALSE(j.IsShown("firearmDropdown")); // the training firearm has no place in a match
    j.Snapshot("match_editor");
    AddThroughDropdown(j, "editorOpponent", "Sam");
    AddThroughDropdown(j, "editorFirearmOne", "Carry 9mm");
    Choose(j, "editorFirearmTwo", 1);
    j.Tap("targetSingle");
    Choose(j, "lengthMinutes", 3);
    AddThroughDropdown(j, "drillDropdown", "Box drill");
    EXPECT_TRUE(j.WaitUntil([&] { return j.Text("editorProgress") == "7 of 7"; }, "every task done"));
    j.Snapshot("match_editor_done");
    // Chosen in the editor, the players need no selection screen: the match opens at once.
    j.Tap("editorStart");
    ASSERT_TRUE(j.WaitForScreen("Compete-Standard"));
    const auto run = DataManager::Instance()->GetCurrentCompetition();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->GetPlayers().at(1)->name, "Sam");
    EXPECT_EQ(run->GetFirearms().at(0)->name, "Carry 9mm");
    EXPECT_EQ(run->GetTemplates().at(0)->name, "Bill drill duel");
    ASSERT_TRUE(competeSteps::LeaveMatchScreen(j));
    EXPECT_FALSE(j.IsShown("playerSelection"));

    // Three more matches, one of them on a board.
    competeSteps::StoreMatchTemplates({MatchTemplate("m-head", "Head shots duel"),
                                       MatchTemplate("m-speed", "Speed duel"),
                                       MatchTemplate("m-board", "Board duel", Constants::TargetType::Multi1)});
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("templateTile_3"); }, "four matches"));
    j.Snapshot("matches");

    j.Tap("tournamentsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentsEmpty"); }, "no tournament yet"));
    j.Snapshot("no_tournaments");
    j.Tap("newTournamentFirst");
    j.Type("popupEntry", "Club night");
    j.Tap("popupApply");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentSave"); }, "the tournament editor"));
    EXPECT_TRUE(j.IsShown("templateTile_3")); // every target is offered until the first pick
    j.Snapshot("tournament_empty");

    j.Tap("templateTile_0");
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("templateTile_3"); }, "the board match filtered out"));
    j.Tap("templateTile_1");
    j.Tap("templateTile_2");
    ASSERT_EQ(RowNames(j), (QStringList{"Bill drill duel", "Head shots duel", "Speed duel"}));
    EXPECT_EQ(j.Text("tournamentCount"), "3 of 6 matches");
    j.Snapshot("tournament_picked");

    // The third onto the first: it leads.
    j.Drag("tournamentRow_2", "tournamentRow_0", [&] { j.Snapshot("tournament_dragging"); });
    EXPECT_EQ(RowNames(j), (QStringList{"Speed duel", "Bill drill duel", "Head shots duel"}));

    // Let go outside the window: the row goes back to its place.
    const QQuickItem* first = j.Find("tournamentRow_0");
    ASSERT_TRUE(first);
    const QPointF top = first->mapToScene(QPointF(first->width() / 2, 0));
    j.Drag("tournamentRow_0", QPointF(top.x(), -60));
    EXPECT_EQ(RowNames(j), (QStringList{"Speed duel", "Bill drill duel", "Head shots duel"}));

    // The middle one dropped on the delete strip.
    j.Drag("tournamentRow_1", "tournamentDeleteArea", [&] { j.Snapshot("tournament_delete"); });
    EXPECT_TRUE(j.WaitUntil([&] { return RowNames(j).size() == 2; }, "two rows left"));
    EXPECT_EQ(RowNames(j), (QStringList{"Speed duel", "Head shots duel"}));
    j.Tap("tournamentSave");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentTile_0"); }, "the tournament's tile"));
    EXPECT_TRUE(j.ShowsText("1. Speed duel"));
    EXPECT_TRUE(j.ShowsText("2. Head shots duel"));
    j.Snapshot("tournaments");

    j.Tap("tournamentTile_0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentDetailsStart"); }, "the details"));
    EXPECT_EQ(j.Text("tournamentDetailsMatches"), "Speed duel\nHead shots duel");
    j.Snapshot("tournament_details");
    j.PressBack();
    j.Quit();

    Journey again({.dataDir = j.DataDir()});
    ASSERT_TRUE(again.Start());
    ASSERT_TRUE(again.WaitForScreen("MenuInterface_TrainingTemplates"));
    OpenCompete(again);
    again.Tap("tournamentsPage");
    ASSERT_TRUE(again.WaitUntil([&] { return again.IsShown("tournamentTile_0"); }, "the kept tournament"));
    EXPECT_TRUE(again.ShowsText("Club night"));
    EXPECT_TRUE(again.ShowsText("1. Speed duel"));
    EXPECT_TRUE(again.ShowsText("2. Head shots duel"));
    EXPECT_FALSE(again.ShowsText("3. Bill drill duel"));
    again.Snapshot("after_restart");
}

// A tournament of board matches started from the Compete tab: the match since moved to the single
// target is left out, and the player selection names it; the two others are played on the circle
// board, both players at once, each on their own half, to the closing charts, which give each
// match's standings and the wins. The stored tournament holds every hit with its points.
TEST(Journey, TournamentOnABoardIsPlayedToTheClosingCharts)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(PassFirstLaunchWithBoard(j));
    ASSERT_TRUE(j.WaitUntil([&] { return StoredHistory() != nullptr; }, "the compete history"));
    const size_t before = StoredHistory()->tournaments.size();
    const auto freeForAll = [](UserSession& t) {
        t.gameMode = Constants::GameModeType::FreeForAll;
        t.sessionShotCount = 2;
    };
    const auto duel = AddMatchTemplate("Board duel", Constants::TargetType::Multi1, freeForAll);
    const auto sprint = AddMatchTemplate("Board sprint", Constants::TargetType::Multi1, freeForAll);
    const auto moved = AddMatchTemplate("Moved duel", Constants::TargetType::Multi1, freeForAll);

    OpenCompete(j);
    j.Tap("tournamentsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentsEmpty"); }, "no tournament yet"));
    j.Tap("newTournamentFirst");
    j.Type("popupEntry", "Board night");
    j.Tap("popupApply");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentSave"); }, "the tournament editor"));
    for (int tile = 0; tile < 3; ++tile)
        j.Tap(QStringLiteral("templateTile_%1").arg(tile));
    ASSERT_EQ(RowNames(j), (QStringList{"Board duel", "Board sprint", "Moved duel"}));
    j.Tap("tournamentSave");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentTile_0"); }, "the tournament's tile"));
    const auto tournament = DataManager::Instance()->Templates->Value()->tournaments.back();
    ASSERT_TRUE(tournament);

    // Edited since to the single target, one match cannot be shot on the board.
    moved->target = Constants::TargetType::Single;
    DataManager::Instance()->Templates->WriteChanges();
    j.Tap("tournamentTile_0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("tournamentDetailsStart"); }, "the details"));
    j.Tap("tournamentDetailsStart");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("selectionStart"); }, "the player selection"));
    EXPECT_EQ(j.Text("selectionLeftOut"), Term("COMPETE.LEFT_OUT", "Moved duel"));
    AddThroughDropdown(j, "selectionOpponent", "Sam");
    AddThroughDropdown(j, "selectionFirearmOne", "Carry 9mm");
    AddThroughDropdown(j, "selectionFirearmTwo", "Range .22");
    ASSERT_TRUE(j.WaitUntil([&] { return j.Find("selectionStart")->isEnabled(); }, "start allowed"));
    j.Snapshot("board_selection");
    j.Tap("selectionStart");

    ASSERT_TRUE(j.WaitForScreen("Training-Multi-Circle"));
    // The user's name as the screens show it: a guest's reads in the app's language.
    const QString me = UserProfile::ShownName(
        DataManager::Instance()->GetCurrentCompetition()->GetPlayers().at(0)->name.value_or(QString()));
    ASSERT_FALSE(me.isEmpty());
    if (j.IsShown("warningConfirm")) {
        j.Tap("warningConfirm");
        j.Tap("warningAgree");
    }
    ASSERT_TRUE(LocateBoard(j, "tournament."));
    QStringList names;
    for (const auto& target : BoardDesign::Circles().targets)
        names << target.name;
    const BoardSpots spots = ReadBoard(j, names);
    EXPECT_EQ(j.Text("orderName_0"), me); // the user on the left half
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("countdown"); }, "the first countdown"));
    j.Wait(1);
    j.Snapshot("board_countdown");

    // Sam wins both: 20 to 18, then 18 to 16; without the shot timer a hit's points are its score.
    PlayBoardMatch(j, spots, {{0, 0.0}, {1, 0.0}, {0, 0.42}, {1, 0.0}});
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("victory"); }, "the first match's victory"));
    EXPECT_EQ(j.Text("victoryText"), Term("COMPETE.VICTORY_FORMAT", "Sam"));
    j.Snapshot("board_victory");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("countdown"); }, "the break between matches"));
    j.Wait(1);
    EXPECT_TRUE(j.IsShown("countdownWins"));
    j.Snapshot("board_between_matches");
    PlayBoardMatch(j, spots, {{1, 0.0}, {0, 0.42}, {1, 0.42}, {0, 0.42}});
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("finalCharts"); }, "the closing charts"));
    // The wins table numbers its lines itself.
    EXPECT_EQ(j.Text("winsName_0"), "1 Sam");
    EXPECT_EQ(j.Text("wins_0"), Term("COMPETE.WINS_FORMAT", "2"));
    EXPECT_EQ(j.Text("winsName_1"), "2 " + me);
    EXPECT_EQ(j.Text("wins_1"), Term("COMPETE.WINS_FORMAT", "0"));
    const std::vector<std::pair<QString, QString>> leaders{{"20", "18"}, {"18", "16"}};
    for (int m = 0; m < 2; ++m) {
        const QString chart = QStringLiteral("matchChart_%1").arg(m);
        EXPECT_EQ(j.Text(chart + ".name0"), "Sam") << m;
        EXPECT_EQ(j.Text(chart + ".value0"), Term("COMPETE.STATS.TOTAL_POINTS_FORMAT_LARGE", leaders[size_t(m)].first));
        EXPECT_EQ(j.Text(chart + ".name1"), me) << m;
        EXPECT_EQ(j.Text(chart + ".value1"),
                  Term("COMPETE.STATS.TOTAL_POINTS_FORMAT_LARGE", leaders[size_t(m)].second));
    }
    j.Snapshot("board_closing_charts");
    j.Tap("endTournament");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Compete"));

    const auto history = StoredHistory();
    ASSERT_EQ(history->tournaments.size(), before + 1);
    const auto& stored = history->tournaments.back();
    EXPECT_EQ(stored->templateID, tournament->ID());
    ASSERT_EQ(stored->matches.size(), 2u) << "the moved match is not played";
    const std::vector<QString> templates{duel->ID(), sprint->ID()};
    const std::vector<std::vector<std::vector<int>>> scores{{{10, 8}, {10, 10}}, {{8, 8}, {10, 8}}};
    for (size_t m = 0; m < 2; ++m) {
        const auto& match = stored->matches[m];
        EXPECT_EQ(match->templateID, templates[m]);
        ASSERT_EQ(match->players.size(), 2u);
        EXPECT_EQ(match->players[0]->name, me);
        EXPECT_EQ(match->players[1]->name, "Sam");
        for (size_t p = 0; p < 2; ++p) {
            ASSERT_EQ(match->players[p]->details.size(), 1u);
            const auto& hits = match->players[p]->details[0]->sessionHits;
            ASSERT_EQ(hits.size(), 2u) << "match " << m << " player " << p;
            for (size_t s = 0; s < 2; ++s) {
                EXPECT_TRUE(CircleHalf(int(p)).contains(hits[s]->name.value_or(QString())));
                EXPECT_EQ(hits[s]->score, scores[m][p][s]) << m << "/" << p << "/" << s;
                EXPECT_EQ(hits[s]->competePoints, hits[s]->score);
            }
        }
    }

    // The statistics count the tournament: two wins for Sam.
    j.Tap("statsPage");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("lastTournamentCard"); }, "the latest tournament"));
    EXPECT_EQ(j.Text("lastTournamentCard.name0"), "Sam");
    EXPECT_EQ(j.Text("lastTournamentCard.value0"), "2");
    j.Snapshot("board_stats");
}
