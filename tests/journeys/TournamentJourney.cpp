#include "CompeteSteps.h"

#include <QQuickItem>
#include <QQuickWindow>

using competeSteps::MatchTemplate;
using competeSteps::OpenCompete;

namespace {

QStringList RowNames(Journey& j)
{
    QStringList names;
    for (int i = 0; j.IsShown(QStringLiteral("tournamentRowName_%1").arg(i)); ++i)
        names << TextOf(j, QStringLiteral("tournamentRowName_%1").arg(i));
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
    EXPECT_TRUE(j.WaitUntil([&] { return TextOf(j, "editorProgress") == "7 of 7"; }, "every task done"));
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
    EXPECT_EQ(TextOf(j, "tournamentCount"), "3 of 6 matches");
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
    EXPECT_EQ(TextOf(j, "tournamentDetailsMatches"), "Speed duel\nHead shots duel");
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
