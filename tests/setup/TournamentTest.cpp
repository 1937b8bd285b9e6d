/*
 * Drives the tournament list, a tile, the popups and the editor by the calls their screens would
 * make, then checks the rows shown and the guest's template library. One popup container links the
 * controllers, so a call on one of them opens another and the test answers the prompt itself.
 * Picks and drags live in the editor until ApplyChanges stores them, while a close with changes
 * asks first. A drag runs as BeginDrag, then DragOver for the rows passed, then EndDrag. Records
 * put into the library by hand need WriteChanges before the views are read.
 */
#include "SetupFixture.h"
#include "setup/tournament/TournamentEditor.h"
#include "setup/tournament/TournamentLibrary.h"

// The tournament list, its popups and the editor with its drag-and-drop rows, over a guest's
// match templates.
class Tournaments : public SetupFixture {
protected:
    // The base constructor has run by now, so the shared prompts are set up and the library is
    // loaded before matches are pushed into it.
    Tournaments()
    {
        editor.boolPrompt = &question;
        Show(editor, editorItem);
        Show(deleter, deleterItem);
        Show(tournamentDetails, detailsItem2);
        Show(tournamentMenu, menuItem2);
        popups.tournamentEditor = &editor;
        popups.tournamentDetails = &tournamentDetails;
        popups.tournamentEditPopup = &tournamentMenu;
        list.popups = &popups;
        Show(list, listItem);
        // The position here is the index for Id: 0 Duel, 1 Speed, 2 Board, 3 Head. Board alone has
        // another target, so a single pick shows whether the editor filters by it.
        for (auto [name, target] : std::initializer_list<std::pair<const char*, Constants::TargetType>>{
                 {"Duel", Constants::TargetType::Single},
                 {"Speed", Constants::TargetType::Single},
                 {"Board", Constants::TargetType::Multi2},
                 {"Head", Constants::TargetType::Single}}) {
            auto match = UserSession::New(Hub().UserID());
            match->name = QString::fromLatin1(name);
            match->target = target;
            Library()->GetMatchTemplates()->templates.push_back(match);
            // The same object sits in the library and here, so Id gives the ID the library knows.
            matches.push_back(match);
        }
        Hub().Templates->WriteChanges();
    }
    // Reads the rows in their present order, so one comparison checks both which matches are in
    // and where they stand. Each item has to be a TournamentMatchEntry.
    QStringList Names() const
    {
        QStringList names;
        for (const QVariant& row : editor.MatchParent()->Items())
            names << qobject_cast<TournamentMatchEntry*>(row.value<QObject*>())->Name();
        return names;
    }
    // Goes by the present position: after a move or a removal the same index gives another row.
    // Keep the pointer to follow one row through a drag.
    DraggableObject* Row(int i) const { return editor.MatchParent()->At(i); }
    QString Id(int i) const { return matches[size_t(i)]->ID(); }

    // Declared before the controllers, so the items outlive them: members are destroyed in reverse
    // order.
    QQuickItem editorItem, deleterItem, detailsItem2, menuItem2, listItem;
    TournamentEditorController editor;
    DraggableObjectDeleter deleter;
    TournamentDetailsPopupController tournamentDetails;
    TournamentEditPopupController tournamentMenu;
    TournamentFolderController list;
    std::vector<std::shared_ptr<UserSession>> matches;
};

TEST_F(Tournaments, TheFirstPickSetsTheTargetAndTheLastRowGoneOffersEveryMatchAgain)
{
    editor.ActivateNew("Club night");
    ASSERT_TRUE(editor.IsShown());
    EXPECT_EQ(editor.SelectableIds().size(), 4);
    // A name alone does not make a tournament that can be saved; it needs a match.
    EXPECT_FALSE(editor.CanSave());
    editor.AddMatch(Id(2)); // the humanoid board
    // The picked match stays on offer, as it may be added again, while the three single-target
    // ones drop out.
    EXPECT_EQ(editor.SelectableIds(), QStringList{Id(2)});
    editor.AddMatch(Id(0)); // another target: refused
    EXPECT_EQ(Names(), QStringList{"Board"});
    Row(0)->DestroySelf();
    EXPECT_EQ(editor.SelectableIds().size(), 4);
    EXPECT_FALSE(editor.Target().has_value());

    // Six at most; the same match may come twice.
    for (int i = 0; i < 7; ++i)
        editor.AddMatch(Id(i % 2 == 0 ? 0 : 1));
    // The seven calls alternate Duel and Speed; the seventh, Duel at i = 6, finds six rows and
    // adds nothing.
    EXPECT_EQ(editor.MatchParent()->Count(), 6);
    EXPECT_TRUE(editor.Full());
    EXPECT_TRUE(editor.CanSave());
}

TEST_F(Tournaments, RowsAreReorderedByDraggingAndRemovedByADropOnTheDeleteArea)
{
    editor.ActivateNew("Club night");
    for (int i : {0, 1, 3})
        editor.AddMatch(Id(i));
    QSignalSpy highlighted(&deleter, &DraggableObjectDeleter::highlightedChanged);

    // The last over the first: 3, 1, 2, and it answers 0.
    DraggableObject* last = Row(2);
    // The rows are Duel, Speed, Head, so the one being dragged is Head.
    ASSERT_TRUE(last->BeginDrag());
    EXPECT_TRUE(deleter.Highlighted());
    last->DragOver(1);
    last->DragOver(0);
    EXPECT_EQ(last->GetSiblingIndex(), 0); // its slot holds the place while it floats
    last->EndDrag(false);
    EXPECT_FALSE(deleter.Highlighted());
    // One change when the drag begins and one when it ends; the rows passed in between cause none.
    EXPECT_EQ(highlighted.count(), 2);
    EXPECT_EQ(Names(), (QStringList{"Head", "Duel", "Speed"}));
    EXPECT_EQ(last->GetSiblingIndex(), 0);

    // Let go outside the window, or over no row: it stays in its slot, and a release after the
    // end does nothing more.
    DraggableObject* first = Row(0);
    ASSERT_TRUE(first->BeginDrag());
    first->DragOver(-1);
    first->EndDrag(false);
    // True means a drop on the delete area, so this call would remove the row if the drag were
    // still on.
    first->EndDrag(true);
    EXPECT_EQ(Names(), (QStringList{"Head", "Duel", "Speed"}));

    // A fixed row neither moves nor is passed over; made fixed while floating, its drag ends.
    Row(1)->SetInteractable(false);
    EXPECT_FALSE(Row(1)->BeginDrag());
    ASSERT_TRUE(Row(2)->BeginDrag());
    Row(2)->DragOver(1);
    EXPECT_EQ(Names(), (QStringList{"Head", "Duel", "Speed"}));
    Row(2)->SetInteractable(false);
    Row(2)->DragOver(0);
    // Ending the drag from within has to clear the delete area too, since no EndDrag follows here.
    EXPECT_FALSE(Row(2)->IsFloating());
    EXPECT_FALSE(deleter.Highlighted());
    // Both rows are freed again, because a fixed Row(1) would refuse the next drag.
    Row(1)->SetInteractable(true);
    Row(2)->SetInteractable(true);

    // Dropped on the delete area, the middle one goes.
    ASSERT_TRUE(Row(1)->BeginDrag());
    Row(1)->EndDrag(true);
    // Gives the removal a step to go through before the rows are read.
    t.Step();
    EXPECT_EQ(Names(), (QStringList{"Head", "Speed"}));

    editor.ApplyChanges();
    ASSERT_EQ(Library()->tournaments.size(), 1u);
    const auto stored = Library()->tournaments[0];
    // Saved in row order, not in the order of picking: Head is Id(3) and Speed is Id(1).
    EXPECT_EQ(stored->matchTemplateIDs, (std::vector<QString>{Id(3), Id(1)}));
    // The target came from Duel, the first pick. It holds although that row is gone, because other
    // rows remain.
    EXPECT_EQ(stored->target, Constants::TargetType::Single);
    EXPECT_FALSE(editor.IsShown());
    EXPECT_TRUE(Stored().contains("Club night"));
    EXPECT_EQ(list.TournamentIds(), QStringList{stored->ID()});
}

TEST_F(Tournaments, ClosingWithChangesAsksAndAMoveBackToItsPlaceIsNoChange)
{
    auto stored = Compete::TournamentTemplate::New(QStringLiteral("Cup"));
    // The middle ID belongs to no match in the library, so the record holds three IDs where the
    // editor can show two rows.
    stored->matchTemplateIDs = {Id(0), QStringLiteral("deleted"), Id(1)};
    Library()->tournaments.push_back(stored);
    Hub().Templates->WriteChanges();

    editor.Activate(stored->ID());
    EXPECT_EQ(Names(), (QStringList{"Duel", "Speed"}));                    // the deleted match is gone from the rows
    EXPECT_EQ(editor.SelectableIds(), (QStringList{Id(0), Id(1), Id(3)})); // its target only
    ASSERT_TRUE(Row(0)->BeginDrag());
    Row(0)->DragOver(1);
    Row(0)->DragOver(0);
    Row(0)->EndDrag(false);
    // What counts is the order reached, not that a drag took place. The ID without a match does
    // not count as a change either, although the rows are one short of the record.
    EXPECT_FALSE(editor.Unsaved());
    editor.Close();
    EXPECT_FALSE(editor.IsShown());
    EXPECT_FALSE(question.IsShown());

    editor.Activate(stored->ID());
    editor.AddMatch(Id(3));
    editor.Close();
    ASSERT_TRUE(question.IsShown());
    question.Reject(); // back to the editor
    EXPECT_TRUE(editor.IsShown());
    // Rejecting kept the added row, so closing asks a second time and there is a question to
    // accept.
    editor.Close();
    question.Accept();
    EXPECT_FALSE(editor.IsShown());
    // Neither the added Head nor the loss of the unknown ID has reached the record.
    EXPECT_EQ(stored->matchTemplateIDs.size(), 3u); // dropped: the stored one is as it was

    // A new tournament closed unsaved adds nothing.
    editor.ActivateNew("Never");
    editor.AddMatch(Id(0));
    editor.Close();
    question.Accept();
    EXPECT_EQ(Library()->tournaments.size(), 1u);
}

TEST_F(Tournaments, TheListTheTileAndTheMenuFollowTheStoredTournaments)
{
    auto cup = Compete::TournamentTemplate::New(QStringLiteral("Cup"));
    cup->target = Constants::TargetType::Single;
    cup->matchTemplateIDs = {Id(1), QStringLiteral("deleted"), Id(0)};
    Library()->tournaments.push_back(cup);
    Hub().Templates->WriteChanges();
    ASSERT_EQ(list.TournamentIds(), QStringList{cup->ID()});
    EXPECT_EQ(list.CountText(), "(1)");

    TournamentFolderEntry tile;
    tile.popups = &popups;
    tile.SetFolderView(&list);
    tile.SetTournamentId(cup->ID());
    EXPECT_EQ(tile.Name(), "Cup");
    // Numbers are given after the missing match is skipped, so Duel is 2 although it is third in
    // the record.
    EXPECT_EQ(tile.Previews(), (QStringList{"1. Speed", "2. Duel"}));

    tile.Details();
    ASSERT_TRUE(tournamentDetails.IsShown());
    EXPECT_EQ(tournamentDetails.MatchList(), "Speed\nDuel\n");
    QVariant started;
    // The handler writes to a local by reference, so the signal must not be emitted once the test
    // body has ended.
    QObject::connect(&tournamentDetails, &TournamentDetailsPopupController::calibrate,
                     [&](const QVariant& t) { started = t; });
    tournamentDetails.Calibrate();
    EXPECT_FALSE(tournamentDetails.IsShown());
    EXPECT_EQ(started.value<TournamentTemplatePtr>(), cup);

    tile.Settings();
    tournamentMenu.Duplicate();
    strings.SetEntry("  Cup again ");
    strings.ConfirmEntry();
    ASSERT_EQ(Library()->tournaments.size(), 2u);
    EXPECT_EQ(Library()->tournaments[1]->name, "Cup again");
    // The copy takes the ID list as it stands, the one without a match included.
    EXPECT_EQ(Library()->tournaments[1]->matchTemplateIDs, cup->matchTemplateIDs);
    EXPECT_NE(Library()->tournaments[1]->ID(), cup->ID());

    tile.Settings();
    tournamentMenu.Delete();
    // Delete waits for this answer; the tournament goes once it is accepted.
    question.Accept();
    EXPECT_EQ(list.TournamentIds().size(), 1);
    EXPECT_EQ(Library()->GetMatchTemplates()->templates.size(), 4u); // its matches stay
}

TEST_F(Tournaments, ANewTournamentIsNamedInThePromptAndOpensInTheEditor)
{
    list.CreateNewTemplate();
    ASSERT_TRUE(strings.IsShown());
    EXPECT_FALSE(strings.CanApply()); // a blank name is refused
    strings.SetEntry("  Club night ");
    listItem.setVisible(false); // the list went meanwhile: the confirmed name still opens
    strings.ConfirmEntry();
    ASSERT_TRUE(editor.IsShown());
    EXPECT_TRUE(editor.IsNew());
    EXPECT_EQ(editor.Name(), "Club night");
    EXPECT_TRUE(Library()->tournaments.empty()); // stored only when saved
}
