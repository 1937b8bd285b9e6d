#include "EditorRig.h"

#include "platform/text/Localisation.h"
#include "setup/compete/PlayerSelectionSetting.h"

using G = Constants::GameModeType;

class Editor : public EditorFixture {};

TEST_F(Editor, ANewTemplateSavesItselfOnTheChangeThatCompletesItAndThenUpdatesTheSameEntry)
{
    editor.OpenNew("Morning draw");
    ASSERT_TRUE(editor.IsShown());
    EXPECT_FALSE(gameMode.IsShown()); // only a board target has game modes
    int done = 0, total = 0;
    editor.ComputeTaskListState(done, total);
    EXPECT_EQ(total, 5); // firearm, drill, target, session length, name
    EXPECT_EQ(done, 1);  // the name was given
    EXPECT_EQ(editor.ProgressLabel(),
              Localisation::Format(Localisation::Text("EDITOR.PROGRESS"), {QString::number(1), QString::number(5)}));
    EXPECT_EQ(firearm.Header(), "1. " + Localisation::Text("SETUP.FIREARM"));
    EXPECT_EQ(sessionType.Header(), "7. " + Localisation::Text("EDITOR.LENGTH")); // the game-mode row is skipped

    CompleteAllButDrill();
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(Training()->templates.empty());
    drills.AddAndSelectDrill("Box drill"); // a new drill, completing the last task
    ASSERT_EQ(Training()->templates.size(), 1u);
    EXPECT_EQ(writes, 1);
    const auto stored = Training()->templates[0];
    EXPECT_EQ(stored->name, "Morning draw");
    EXPECT_EQ(stored->drill, "Box drill");
    EXPECT_EQ(stored->firearmID, firearms.Value()->ID());
    EXPECT_EQ(stored->sessionType, Constants::SessionType::Time);
    EXPECT_EQ(stored->sessionDuration, 5.f);
    EXPECT_EQ(editor.State(), 1);
    EXPECT_NE(editor.Template(), stored); // later edits go to a copy

    lights[1].Click(); // still complete: written into the same entry
    EXPECT_EQ(Training()->templates.size(), 1u);
    EXPECT_EQ(stored->lighting, Constants::Environment::Night);
    EXPECT_EQ(writes, 2);
    const QString id = stored->ID();
    timerToggles[0].Click(); // the timer's two choices are open: not written
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(stored->shotTimer.enabled());
    shots.SetValue(2);
    delays.SetValue(QPoint(2, 4));
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(stored->shotTimer, UserSession::ShotTimer::Enabled(2, 2, 4));
    EXPECT_EQ(stored->ID(), id);
    EXPECT_TRUE(Stored().contains("Box drill"));
}

TEST_F(Editor, GameModesLockTheShotTimerAndTheSingleTargetFreesIt)
{
    editor.OpenNew("Boards");
    targets[1].Click();
    EXPECT_TRUE(gameMode.IsShown());
    struct Case {
        int toggle;
        bool locked, on;
    };
    for (const Case& c : {Case{2, true, false}, Case{0, true, true}, Case{3, false, true}, Case{1, true, true}}) {
        SCOPED_TRACE(c.toggle);
        modes[c.toggle].Click();
        EXPECT_EQ(shotTimer.EnabledControlInteractable(), !c.locked);
        EXPECT_EQ(shotTimer.On(), c.on);
        EXPECT_EQ(shotTimer.TotalTasks(), c.on ? 2 : 0);
        EXPECT_EQ(editor.Template()->shotTimer.enabled(), c.on);
    }
    targets[0].Click(); // back to the single target
    EXPECT_FALSE(gameMode.IsShown());
    EXPECT_EQ(editor.Template()->gameMode, G::None);
    EXPECT_TRUE(shotTimer.EnabledControlInteractable());
    EXPECT_TRUE(shotTimer.On()); // its state stays
}

TEST_F(Editor, ARowSwitchedOffResetsItsChoicesAndReportsNothingChosen)
{
    editor.OpenNew("Rows");
    timerToggles[0].Click();
    shots.SetValue(2);
    delays.SetValue(QPoint(2, 4));
    EXPECT_EQ(shotTimer.DoneTasks(), 2);
    timerToggles[1].Click();
    EXPECT_TRUE(shots.IsDefault());
    EXPECT_TRUE(delays.IsDefault());
    EXPECT_EQ(shotTimer.TotalTasks(), 0);
    timerToggles[0].Click(); // on again: both choices open
    EXPECT_EQ(shotTimer.TotalTasks(), 2);
    EXPECT_EQ(shotTimer.DoneTasks(), 0);

    std::tuple<bool, int, int> rounds{true, -1, -1};
    QObject::connect(&multiSession, &MultiSessionSetting::valueChanged, [&](bool on, int count, int pause) {
        rounds = {on, count, pause};
    });
    multiToggles[0].Click();
    EXPECT_EQ(multiSession.DoneTasks(), 0);
    counts.SetValue(3);
    breaks.SetValue(2);
    EXPECT_EQ(rounds, std::make_tuple(true, 3, 2));
    multiToggles[1].Click();
    EXPECT_EQ(rounds, std::make_tuple(false, 0, 0));

    types[0].Click(); // by time
    minutes.SetValue(5);
    types[1].Click(); // by shots: the minutes are no longer counted
    EXPECT_EQ(sessionType.Minutes(), 0);
    EXPECT_EQ(editor.Template()->sessionDuration, 0.f);
    EXPECT_FALSE(sessionType.HasValidSelection());

    slider.MoveTo(3);
    slider.SetValueWithoutNotify(QPoint(5, 7)); // not one of the five
    EXPECT_EQ(slider.Position(), 0);
    EXPECT_EQ(slider.Value(), QPoint(0, 20));
}

TEST_F(Editor, OpeningAStoredTemplateSavesNothingAppliesItsLockAndKeepsAGoneFirearmOpen)
{
    auto stored = AddTemplate("Rapid boards");
    stored->target = Constants::TargetType::Multi2;
    stored->gameMode = G::RapidFire;
    stored->shotTimer = UserSession::ShotTimer::Disabled();
    stored->firearmID = "a firearm that was deleted";
    stored->drill = Constants::Drills::Drill1;
    stored->sessionType = Constants::SessionType::Shot;
    stored->sessionShotCount = 10;
    stored->top3ShotTimes = {1.5f};
    const qint64 created = stored->createdAt;
    writes = 0;
    editor.OpenExisting(stored->ID());
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(shotTimer.EnabledControlInteractable()); // rapid fire runs without the timer
    EXPECT_FALSE(shotTimer.On());
    EXPECT_EQ(firearm.DoneTasks(), 0);
    EXPECT_EQ(editor.State(), 1);

    editor.Calibrate();
    EXPECT_TRUE(unfinished.IsShown());
    EXPECT_TRUE(unfinished.message.contains("1. " + Localisation::Text("SETUP.FIREARM")));
    EXPECT_TRUE(started.empty());
    unfinished.Accept();

    auto gun = Firearm::New(QStringLiteral("Revolver"));
    Hub().Firearms->Push(gun);
    firearms.SetValue(gun);
    EXPECT_EQ(writes, 1);
    ASSERT_EQ(Training()->templates.size(), 1u);
    EXPECT_EQ(stored->firearmID, gun->ID());
    EXPECT_EQ(stored->createdAt, created);
    EXPECT_EQ(stored->top3ShotTimes, std::vector<float>{1.5f}); // its records stay

    editor.Calibrate();
    editor.Calibrate(); // a double tap
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], stored);
    // Handed over, it closes as it stands: no question, no second write.
    const int before = writes;
    editor.Close();
    EXPECT_FALSE(editor.IsShown());
    EXPECT_FALSE(quit.IsShown());
    EXPECT_EQ(writes, before);
    EXPECT_EQ(Training()->templates.size(), 1u);
}

TEST_F(Editor, ClosingAnUnfinishedTemplateAsksAndDropsIt)
{
    editor.OpenNew("Half done");
    editor.Close();
    ASSERT_TRUE(quit.IsShown());
    EXPECT_EQ(quit.title, Localisation::Text("EDITOR.QUIT_TITLE_DISCARD"));
    EXPECT_TRUE(quit.message.contains("2. " + Localisation::Text("SETUP.DRILL")));
    quit.Reject();
    EXPECT_TRUE(editor.IsShown());
    editor.Close();
    quit.Accept();
    EXPECT_FALSE(editor.IsShown());
    EXPECT_TRUE(Training()->templates.empty());
    EXPECT_EQ(writes, 0);
}

TEST_F(Editor, AOneTimeRunIsHandedOverUnstoredAndABlankNameStillCounts)
{
    editor.OpenOneTime();
    EXPECT_EQ(save.TotalTasks(), 0);
    CompleteAllButDrill();
    drills.SetValue(Constants::Drills::Drill2);
    editor.Calibrate();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->name, "My Template");
    EXPECT_TRUE(Training()->templates.empty());

    editor.OpenNew("x");
    save.SetTemplateName("   "); // spaces are a name, stored as typed
    EXPECT_EQ(save.DoneTasks(), 1);
    save.SetTemplateName("");
    EXPECT_EQ(save.DoneTasks(), 0);
}

// The match editor: the same rows without the training firearm, filed in the match folder, and
// for a new match the opponent and both players' firearms, which count as tasks but are never
// stored and never save by themselves.
class MatchEditor : public EditorFixture {
protected:
    MatchEditor()
    {
        Hub().UserData->AddOneTimeListener(nullptr, [](const auto&) {}); // loaded, as at start-up
        Hub().UserData->Value()->standardSystem = Hub().UserData->Value()->proSystem = true;
        player.SetDropdown(&opponents);
        opponents.stringPopup = &strings;
        gun1.dropdown = &firearms1;
        gun2.dropdown = &firearms2;
        for (auto [row, term] : std::initializer_list<std::pair<TemplateSetting*, const char*>>{
                 {&player, "COMPETE.OPPONENT"}, {&gun1, "COMPETE.YOUR_FIREARM"}, {&gun2, "COMPETE.OPPONENT_FIREARM"}})
            row->headerTextTerm = row->readableName = term;
        for (Component* c :
             std::initializer_list<Component*>{&opponents, &firearms1, &firearms2, &player, &gun1, &gun2})
            Show(*c, screen);
        QVariantList compete{QVariant::fromValue(static_cast<QObject*>(&player)),
                             QVariant::fromValue(static_cast<QObject*>(&gun1)),
                             QVariant::fromValue(static_cast<QObject*>(&gun2))};
        compete.append(rows.mid(1)); // every row but the training firearm
        editor.SetSettings(compete);
        editor.isCompete = true;
        editor.firearm = nullptr;
        editor.player = &player;
        editor.firearm1 = &gun1;
        editor.firearm2 = &gun2;
        gun = Firearm::New(QStringLiteral("Pistol"));
        Hub().Firearms->Push(gun);
    }
    std::shared_ptr<TemplateFolder> Matches() { return Library()->GetMatchTemplates(); }
    void ChooseOpponent(const QString& name)
    {
        opponents.Dropdown()->Choose(opponents.AddIndex());
        strings.SetEntry(name);
        strings.ConfirmEntry();
    }

    PlayerSelectionDropdown opponents;
    FirearmDropdown firearms1, firearms2;
    PlayerSelectionSetting player;
    FirearmSetting gun1, gun2;
    std::shared_ptr<Firearm> gun;
};

TEST_F(MatchEditor, TheOpponentAndFirearmsAreTasksOfANewMatchThatNeverSaveAndGoWhenItCloses)
{
    editor.OpenNew("Duel");
    int done = 0, total = 0;
    editor.ComputeTaskListState(done, total);
    EXPECT_EQ(total, 7); // opponent, two firearms, drill, target, length, name
    EXPECT_EQ(done, 1);
    EXPECT_EQ(player.Header(), "1. " + Localisation::Text("COMPETE.OPPONENT"));
    EXPECT_EQ(drill.Header(), "4. " + Localisation::Text("SETUP.DRILL"));

    ChooseOpponent("Sam");
    firearms1.SetValue(gun);
    firearms2.SetValue(gun);
    targets[0].Click();
    minutes.SetValue(5);
    EXPECT_EQ(writes, 0);
    drills.AddAndSelectDrill("Box drill"); // the last task: saved into the match folder
    ASSERT_EQ(Matches()->templates.size(), 1u);
    EXPECT_TRUE(Training()->templates.empty());
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Matches()->templates[0]->firearmID.value_or(""), ""); // the players' firearms are not the template's

    // Complete already: a new choice of opponent or firearm is no reason to write.
    firearms2.SetValue(nullptr);
    firearms2.SetValue(gun);
    opponents.Dropdown()->Choose(0);
    opponents.Dropdown()->Choose(1);
    EXPECT_EQ(writes, 1);

    editor.Close();
    EXPECT_FALSE(editor.IsShown());
    EXPECT_FALSE(opponents.HasSelection());
    EXPECT_FALSE(firearms1.Value());
    EXPECT_FALSE(firearms2.Value());

    // A stored match is started from the library, which asks for the players: no compete rows.
    editor.OpenExisting(Matches()->templates[0]->ID());
    EXPECT_FALSE(player.IsShown());
    EXPECT_FALSE(gun1.IsShown());
    editor.ComputeTaskListState(done, total);
    EXPECT_EQ(done, total);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(drill.Header(), "1. " + Localisation::Text("SETUP.DRILL"));
}

TEST_F(MatchEditor, StartingHandsOverTheStoredMatchWithTheChoicesStillThere)
{
    editor.OpenNew("Duel");
    targets[0].Click();
    minutes.SetValue(5);
    drills.AddAndSelectDrill("Box drill");
    editor.Calibrate(); // the opponent is still open
    EXPECT_TRUE(unfinished.IsShown());
    EXPECT_TRUE(unfinished.message.contains("1. " + Localisation::Text("COMPETE.OPPONENT")));
    EXPECT_TRUE(started.empty());
    unfinished.Accept();

    ChooseOpponent("Sam");
    firearms1.SetValue(gun);
    firearms2.SetValue(gun);
    editor.Calibrate();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], Matches()->templates[0]);
    EXPECT_EQ(opponents.SelectedName(), "Sam"); // read by the match start before the editor closes
}
