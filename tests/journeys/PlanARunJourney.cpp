/*
 * Takes templates through creation, editing, renaming, copying and deletion on screen, then opens
 * a second Journey on the first one's data directory to see what was kept. The steps build on each
 * other: the tile numbers used late in the test depend on which templates were made and deleted
 * before. After the deletion the copy is the one template left, and it is what the restarted app
 * must show.
 */
#include "FormSteps.h"

#include <QQuickItem>

#include <gtest/gtest.h>

// A new guest plans a run from nothing: a template with a new firearm and a new drill that saves
// itself once every step is done; then edits, renames, duplicates and deletes templates, and
// finds all of it again after a restart.
TEST(Journey, PlanARun)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    j.Tap("warningConfirm");
    j.Tap("warningAgree");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("emptyState"); }, "the invitation to a first template"));
    j.Snapshot("empty");

    j.Tap("newTemplateFirst");
    j.Type("popupEntry", "Morning draw");
    j.Snapshot("name");
    j.Tap("popupApply");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("editorStart"); }, "the editor"));
    // The name already counts as one task. Firearm, target, length and drill are the other four,
    // which the steps below finish to reach 5 of 5.
    EXPECT_TRUE(j.ShowsText("1 of 5"));
    j.Snapshot("editor");

    j.Tap("editorStart"); // with open tasks: the notice lists them
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("popupConfirm"); }, "the notice of open tasks"));
    j.Snapshot("open_tasks");
    j.Tap("popupConfirm");

    AddThroughDropdown(j, "firearmDropdown", "Carry 9mm");
    EXPECT_TRUE(j.ShowsText("Carry 9mm"));
    j.Tap("targetSingle");
    j.Tap("lengthMinutes");
    // Gives the options time to open before the picture is taken.
    j.Wait(0.5);
    j.Snapshot("length_open");
    j.Tap("option_3");
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("3 min"); }, "the chosen length"));
    j.Snapshot("editor_locked_boards");
    AddThroughDropdown(j, "drillDropdown", "Box drill"); // the last task: saved
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("5 of 5"); }, "every task done"));
    j.Snapshot("editor_done");
    j.Tap("editorClose");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("templateTile_0"); }, "the saved template's tile"));
    EXPECT_TRUE(j.ShowsText("Box drill"));
    j.Snapshot("library");

    j.Tap("templateTile_0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("detailsStart"); }, "the details"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("Carry 9mm"); }, "the firearm's name"));
    j.Snapshot("details");
    j.Tap("detailsStart"); // the run's screen, left again before a shot
    ASSERT_TRUE(j.WaitForScreen("Training-Standard"));
    // The question may or may not come up, so a wait that ends without it is no failure and the
    // run is simply stopped.
    if (j.WaitUntil([&] { return j.IsShown("paperWhite"); }, "the question of the printed paper")) {
        j.Tap("paperWhite");
        j.Tap("paperConfirm");
    }
    j.Tap("stopRun");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));

    j.Tap("templateMenu_0");
    j.Snapshot("menu");
    j.Tap("menuRename");
    j.Type("popupEntry", " & reload");
    // The expected name is read back from the field instead of being composed here, so the checks
    // hold wherever the typed text lands beside the old name.
    const QString renamed = j.Find("popupEntry")->property("text").toString().trimmed(); // stored trimmed
    EXPECT_NE(renamed, "Morning draw");
    j.Tap("popupApply");
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText(renamed); }, "the new name"));

    j.Tap("templateMenu_0");
    j.Tap("menuDuplicate");
    j.Tap("popupApply"); // the proposed copy name
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("templateTile_1"); }, "the copy"));
    const QString copyName = renamed + " copy";
    EXPECT_TRUE(j.ShowsText(copyName));
    j.Snapshot("duplicated");

    j.Tap("templateMenu_1");
    j.Tap("menuEdit");
    j.Tap("popupYes");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("editorStart"); }, "the stored template in the editor"));
    j.Tap("lightNight"); // complete, so written at once
    j.Snapshot("editing");
    j.Tap("editorClose");

    // Tile 0 is the renamed original. Once it is gone the copy moves from tile 1 to tile 0, which
    // is why the wait watches tile 1 disappear.
    j.Tap("templateMenu_0");
    j.Tap("menuDelete");
    j.Snapshot("delete");
    j.Tap("popupYes");
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("templateTile_1"); }, "one tile left"));
    // The copy's name starts with the renamed one, so this check relies on ShowsText comparing
    // whole texts.
    EXPECT_FALSE(j.ShowsText(renamed));
    // The first app is closed before the second one opens the same data directory.
    j.Quit();

    Journey again({.dataDir = j.DataDir()});
    ASSERT_TRUE(again.Start());
    ASSERT_TRUE(again.WaitForScreen("MenuInterface_TrainingTemplates"));
    if (again.IsShown("warningConfirm")) {
        again.Tap("warningConfirm");
        again.Tap("warningAgree");
    }
    ASSERT_TRUE(again.WaitUntil([&] { return again.IsShown("templateTile_0"); }, "the kept template"));
    EXPECT_TRUE(again.ShowsText(copyName));
    EXPECT_FALSE(again.IsShown("templateTile_1"));
    again.Tap("templateTile_0");
    // The firearm was stored apart from the typed names checked above, so the details page must
    // still find it for the copy after the restart.
    EXPECT_TRUE(again.WaitUntil([&] { return again.ShowsText("Carry 9mm"); }, "its firearm"));
    again.Snapshot("after_restart");
}
