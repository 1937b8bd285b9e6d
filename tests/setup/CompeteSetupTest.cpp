/*
 * Takes a match or tournament from the choice of opponent and firearms to a running competition.
 * The fixture wires the dropdowns into the selection controller and replaces its openScene with a
 * recorder, so a start leaves a scene name in a list. A test stores a template, activates it,
 * makes its choices and calls MoveToCalibration, then reads the players, firearms and templates
 * back from the hub's current competition. The early dropdowns hold choices made before
 * activation; with an opponent chosen there, Activate starts the run directly.
 */
#include "SetupFixture.h"
#include "setup/compete/PlayerSelectionController.h"
#include "ui/popups/ConfirmationPopupController.h"

// The opponent chooser and the start of a match or tournament, over a guest's real data hub. The
// run screens are watched, not opened.
class MatchStart : public SetupFixture {
protected:
    MatchStart()
    {
        Hub().UserData->AddOneTimeListener(nullptr, [](const auto&) {}); // loaded, as at start-up
        auto profile = Hub().UserData->Value();
        profile->name = QStringLiteral("Dana");
        profile->players.clear(); // as a profile from before any match
        Show(notice, noticeItem);
        selection.notice = &notice;
        auto* normal = selection.NormalSettings();
        normal->p2Profile = &opponent;
        normal->p1Firearm = &gunOne;
        normal->p2Firearm = &gunTwo;
        auto* early = selection.EarlySettings();
        early->p2Profile = &earlyOpponent;
        early->p1Firearm = &earlyOne;
        early->p2Firearm = &earlyTwo;
        // Only this chooser gets the name prompt here. The early one picks from players that
        // already exist, and AddOpponent sets the prompt on whichever chooser it is given.
        opponent.stringPopup = &strings;
        for (Component* c :
             std::initializer_list<Component*>{&opponent, &gunOne, &gunTwo, &earlyOpponent, &earlyOne, &earlyTwo})
            Show(*c, screen);
        // Calls loaded at once, so whatever the controller does after a scene has loaded, such as
        // clearing the choices, is finished when MoveToCalibration or Activate returns.
        selection.openScene = [this](const QString& scene, std::function<void()> loaded) {
            scenes << scene;
            if (loaded)
                loaded();
        };
        // The controller is shown last, when its dropdowns, notice and scene hook are all in
        // place.
        Show(selection, selectionItem);
        pistol = Firearm::New(QStringLiteral("Pistol"));
        rifle = Firearm::New(QStringLiteral("Rifle"));
        Hub().Firearms->Push(pistol);
        Hub().Firearms->Push(rifle);
    }

    // Returns the very object that was put in the match folder, so a test can use its ID in a
    // tournament and compare it by pointer with what the run holds.
    std::shared_ptr<UserSession> Match(const QString& name, Constants::TargetType target)
    {
        auto match = UserSession::New(Hub().UserID());
        match->name = name;
        match->target = target;
        Library()->GetMatchTemplates()->templates.push_back(match);
        Hub().Templates->WriteChanges();
        return match;
    }
    // An opponent added through the name prompt, as the user adds one.
    void AddOpponent(PlayerSelectionDropdown& chooser, const QString& name)
    {
        chooser.stringPopup = &strings;
        // Choosing the add entry is what opens the prompt, so it has to come before the name is
        // entered and confirmed.
        chooser.Dropdown()->Choose(chooser.AddIndex());
        strings.SetEntry(name);
        strings.ConfirmEntry();
    }
    QStringList Options(PlayerSelectionDropdown& chooser) const { return chooser.Dropdown()->Options(); }

    // Declared before the controllers shown on them, so they are destroyed after them.
    QQuickItem noticeItem, selectionItem;
    ConfirmationPopupController notice;
    PlayerSelectionDropdown opponent, earlyOpponent;
    FirearmDropdown gunOne, gunTwo, earlyOne, earlyTwo;
    PlayerSelectionController selection;
    std::shared_ptr<Firearm> pistol, rifle;
    QStringList scenes;
};

TEST_F(MatchStart, TheChooserOffersEveryoneButTheUserAndAddsANewPlayerByName)
{
    // A profile without players gets the user's own entry first, written at once.
    const auto profile = Hub().UserData->Value();
    ASSERT_EQ(profile->players.size(), 1u);
    EXPECT_EQ(profile->players[0]->name, "Dana");
    // The user's own entry is not local; players added by name are, as checked below for the
    // second Alex.
    EXPECT_FALSE(profile->players[0]->isLocal());
    EXPECT_EQ(Options(opponent),
              (QStringList{Localisation::Text("COMPETE.NO_OPPONENT"), Localisation::Text("COMPETE.ADD_PLAYER")}));

    QSignalSpy selected(&opponent, &PlayerSelectionDropdown::playerSelected);
    AddOpponent(opponent, "  Alex  ");
    AddOpponent(opponent, "Alex"); // the same name: a second player, told apart by place
    ASSERT_EQ(profile->players.size(), 3u);
    // The name was typed with two spaces on either side and is stored without them.
    EXPECT_EQ(profile->players[1]->name, "Alex");
    EXPECT_NE(profile->players[1]->ID(), profile->players[2]->ID());
    EXPECT_TRUE(profile->players[2]->isLocal());
    // No opponent, two players called Alex and the add entry make four. The profile holds three
    // players, but the user's own is not offered.
    EXPECT_EQ(Options(opponent).size(), 4);
    // Index 0 is no opponent, so the two added players sit at 1 and 2. That matches their places
    // in the profile, where the user has place 0.
    EXPECT_EQ(opponent.Dropdown()->CurrentIndex(), 2);
    EXPECT_EQ(opponent.SelectedPlayer(), profile->players[2]);
    // A lower bound, because adding one player may select more than once on the way.
    EXPECT_GE(selected.count(), 2);

    opponent.Dropdown()->Choose(1);
    EXPECT_EQ(opponent.SelectedPlayer(), profile->players[1]);
    // Cancelling the prompt leaves no opponent chosen.
    opponent.Dropdown()->Choose(opponent.AddIndex());
    // The former choice is gone as soon as the add entry is chosen, before the prompt is closed,
    // so cancelling does not bring it back.
    EXPECT_FALSE(opponent.HasSelection());
    EXPECT_EQ(opponent.Dropdown()->CurrentIndex(), 0);
    strings.Hide();
    EXPECT_EQ(profile->players.size(), 3u);
    // Kept for a restart.
    EXPECT_EQ(t.runtime().Preferences().GetString(Constants::Tables::Profiles).count("\"Alex\""), 2);
}

TEST_F(MatchStart, EachTargetOpensItsSceneWithTheUserAndTheOpponentAndTheirFirearms)
{
    struct Case {
        Constants::TargetType target;
        bool tournament;
        QString scene;
    };
    // Added once for all the cases, so Sam is at index 1 in every pass even though each start
    // clears the selection.
    AddOpponent(opponent, "Sam");
    const auto sam = opponent.SelectedPlayer();
    for (const Case& c : {Case{Constants::TargetType::Single, false, "Compete-Standard"},
                          Case{Constants::TargetType::Multi1, false, "Training-Multi-Circle"},
                          Case{Constants::TargetType::Multi2, true, "Training-Multi-Humanoid"},
                          Case{Constants::TargetType::Single, true, "Compete-Standard"}}) {
        SCOPED_TRACE(c.scene.toStdString() + (c.tournament ? " tournament" : " match"));
        scenes.clear();
        const auto match = Match("Duel", c.target);
        if (c.tournament) {
            auto tournament = Compete::TournamentTemplate::New(QStringLiteral("Cup"));
            tournament->target = c.target;
            // The same match listed twice counts twice, which is why the run below has two
            // templates.
            tournament->matchTemplateIDs = {match->ID(), match->ID()};
            Library()->tournaments.push_back(tournament);
            selection.Activate(tournament);
        } else {
            selection.Activate(match);
        }
        ASSERT_TRUE(selection.IsShown());
        EXPECT_FALSE(opponent.HasSelection()); // every start begins from nothing
        EXPECT_FALSE(selection.CanStart());
        selection.MoveToCalibration(); // not yet: nothing happens
        EXPECT_TRUE(scenes.isEmpty());

        opponent.Dropdown()->Choose(1);
        gunOne.SetValue(pistol);
        // An opponent and the user's firearm are not enough; on this screen the opponent's firearm
        // is required too.
        EXPECT_FALSE(selection.CanStart());
        gunTwo.SetValue(rifle);
        EXPECT_TRUE(selection.CanStart());
        selection.MoveToCalibration();
        ASSERT_EQ(scenes, QStringList{c.scene});
        const auto run = Hub().GetCurrentCompetition();
        ASSERT_TRUE(run);
        EXPECT_EQ(run->IsTourney(), c.tournament);
        ASSERT_EQ(run->GetPlayers().size(), 2u);
        EXPECT_EQ(run->GetPlayers()[0]->name, "Dana");
        // Compared by pointer: the run holds the profile's own player object, not another one with
        // the same name.
        EXPECT_EQ(run->GetPlayers()[1], sam);
        ASSERT_EQ(run->GetFirearms().size(), 2u);
        EXPECT_EQ(run->GetFirearms()[0], pistol);
        EXPECT_EQ(run->GetFirearms()[1], rifle);
        EXPECT_EQ(run->GetTemplates().size(), c.tournament ? 2u : 1u);
        // Loaded: the choices are cleared and the selection goes.
        EXPECT_FALSE(opponent.HasSelection());
        EXPECT_FALSE(gunOne.Value());
        EXPECT_FALSE(selection.IsShown());
        // Ends this run before the next case starts one, so the cases do not overlap.
        run->SetActive(false);
    }
}

TEST_F(MatchStart, BackingOutStartsNothingAndAnOpponentChosenInTheEditorStartsAtOnce)
{
    const auto match = Match("Duel", Constants::TargetType::Single);
    AddOpponent(opponent, "Sam");
    selection.Activate(match);
    opponent.Dropdown()->Choose(1);
    gunOne.SetValue(pistol);
    // The opponent and one firearm were chosen by now, yet closing leaves neither a competition
    // nor a scene behind.
    selection.Close();
    EXPECT_FALSE(selection.IsShown());
    EXPECT_FALSE(Hub().GetCurrentCompetition());
    EXPECT_TRUE(scenes.isEmpty());

    // Chosen in the match editor: no selection screen, and a firearm not chosen there is none.
    earlyOpponent.Dropdown()->Choose(1);
    earlyOne.SetValue(rifle);
    selection.Activate(match);
    EXPECT_FALSE(selection.IsShown());
    ASSERT_EQ(scenes, QStringList{"Compete-Standard"});
    const auto run = Hub().GetCurrentCompetition();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->GetPlayers()[1]->name, "Sam");
    EXPECT_EQ(run->GetFirearms()[0], rifle);
    // The early start needs only the opponent, so the unset firearm arrives in the run as null at
    // its own place and the list keeps two entries.
    EXPECT_FALSE(run->GetFirearms()[1]);
    EXPECT_FALSE(earlyOpponent.HasSelection()); // not reused by the next start
}

TEST_F(MatchStart, ATournamentWithoutMatchesIsRefusedAndMatchesMovedToAnotherTargetAreLeftOut)
{
    auto tournament = Compete::TournamentTemplate::New(QStringLiteral("Cup"));
    tournament->target = Constants::TargetType::Multi1;
    // Neither ID belongs to a stored match, so the tournament has entries but nothing to play.
    // Activate then shows a notice and no selection.
    tournament->matchTemplateIDs = {QStringLiteral("deleted-1"), QStringLiteral("deleted-2")};
    Library()->tournaments.push_back(tournament);
    selection.Activate(tournament);
    EXPECT_FALSE(selection.IsShown());
    EXPECT_TRUE(notice.IsShown());
    EXPECT_EQ(notice.title, Localisation::Text("COMPETE.NO_MATCHES_TITLE"));
    EXPECT_FALSE(Hub().GetCurrentCompetition());
    notice.Accept();

    const auto board = Match("Board duel", Constants::TargetType::Multi1);
    const auto moved = Match("Moved duel", Constants::TargetType::Single); // edited since to the single target
    // Of these three, one match has the wrong target and one ID finds nothing, which leaves only
    // the board match. One usable match is enough to go on.
    tournament->matchTemplateIDs = {moved->ID(), board->ID(), QStringLiteral("deleted-1")};
    selection.Activate(tournament);
    ASSERT_TRUE(selection.IsShown());
    EXPECT_EQ(selection.MatchNames(), QStringList{"Board duel"});
    // The match that still exists is named to the user, so its absence from the list is explained.
    EXPECT_TRUE(selection.LeftOutNotice().contains("Moved duel"));
    AddOpponent(opponent, "Sam");
    gunOne.SetValue(pistol);
    // Both players may use the same firearm.
    gunTwo.SetValue(pistol);
    selection.MoveToCalibration();
    ASSERT_EQ(scenes, QStringList{"Training-Multi-Circle"});
    const auto run = Hub().GetCurrentCompetition();
    ASSERT_TRUE(run);
    ASSERT_EQ(run->GetTemplates().size(), 1u);
    // The run gets the filtered list and not the tournament's own three IDs, while the
    // tournament's ID is kept with it.
    EXPECT_EQ(run->GetTemplates()[0], board);
    EXPECT_EQ(run->GetTournament()->templateID, tournament->ID());
}
