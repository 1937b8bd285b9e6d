#include "EditorRig.h"

#include "platform/text/Localisation.h"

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
