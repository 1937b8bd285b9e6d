/*
 * Exercises the list of folders, the folder popup, the placing of tiles in two columns and the
 * match editor. The fixture counts the deliveries of the template library, which tells a change
 * made only in memory from one that was written and announced. Controllers get their popups and
 * neighbours first and are shown afterwards. The editor tests build on the same fixture and add
 * one settings row and a notice, since the editor decides from the row's tasks and the record's
 * length whether a match may be filed and started.
 */
#include "SetupFixture.h"
#include "setup/editor/CompeteEditorController.h"
#include "setup/library/TemplateFolderList.h"
#include "ui/popups/ConfirmationPopupController.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

// Takes the editor openings of the library.
class NewProbe : public QObject {
    Q_OBJECT
public:
    QStringList calls;
    // The object's name is put in front, so two probes standing for different editors can be told
    // apart.
    Q_INVOKABLE void OpenNew(const QString& name) { calls << objectName() + ":" + name; }
};

// A row with a fixed number of tasks.
class TaskRow : public TemplateSetting {
public:
    // One task, not done: the row starts out unfinished, and a test completes it by setting done
    // to 1.
    int total = 1, done = 0;
    int TotalTasks() const override { return total; }
    int DoneTasks() const override { return done; }
};

} // namespace

class OlderLibrary : public SetupFixture {
protected:
    OlderLibrary()
    {
        Show(folderMenu, folderMenuItem);
        popups.folderEdit = &folderMenu;
        Hub().Templates->AddListener(nullptr, [this](const auto&) { ++deliveries; });
        // Cleared after subscribing, so that a delivery made while the listener was being added is
        // not counted.
        deliveries = 0;
    }
    void ShowList()
    {
        list.popups = &popups;
        Show(list, listItem);
    }
    // Appends and writes, so it adds to the delivery count. The returned pointer is the library's
    // own record, which lets tests compare folders by identity.
    std::shared_ptr<TemplateFolder> AddFolder(const QString& name)
    {
        Library()->folders.push_back(TemplateFolder::New(name));
        Hub().Templates->WriteChanges();
        return Library()->folders.back();
    }

    // The items come before the controllers shown on them and are therefore destroyed after them.
    QQuickItem folderMenuItem, listItem;
    FolderEditPopupController folderMenu;
    TemplateFolderListController list;
    int deliveries = 0;
};

TEST_F(OlderLibrary, TheListShowsEveryFolderAndMakesOneInMemoryWhenThereIsNone)
{
    // Removes whatever the fixture left, so the list has to deal with an empty library.
    Library()->folders.clear();
    ShowList();
    ASSERT_EQ(Library()->folders.size(), 1u);
    EXPECT_EQ(Library()->folders[0]->name.value_or(""), "My folder");
    EXPECT_EQ(list.FolderIds(), QStringList{*Library()->folders[0]->folderId});
    EXPECT_FALSE(Stored().contains("My folder")); // kept until the next write
    // Making the default folder announces nothing; if showing a list wrote the library, simply
    // opening the screen would change the stored data.
    EXPECT_EQ(deliveries, 0);

    // The new-folder button waits for the stored data, then appends the trimmed name.
    QQuickItem buttonItem;
    CreateTemplateFolderButton button;
    button.nameEntry = &strings;
    Show(button, buttonItem);
    button.ClickHandler();
    strings.SetEntry("  Steel  ");
    strings.ConfirmEntry();
    ASSERT_EQ(Library()->folders.size(), 2u);
    EXPECT_EQ(Library()->folders[1]->name.value_or(""), "Steel");
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(list.FolderIds().size(), 2); // rebuilt once, a view per folder
    // A write stores the whole library, so the default folder that was only in memory is stored
    // together with "Steel".
    EXPECT_TRUE(Stored().contains("My folder"));
}

TEST_F(OlderLibrary, AListedViewKeepsItsOwnFolderThroughLaterDeliveries)
{
    Library()->GetMatchTemplates(); // the two slots first
    // This folder lands at index 2, behind the training and match slots. A view that fell back to
    // the slot of its mode would show another folder and fail below.
    const auto third = AddFolder("Steel");
    third->templates.push_back(UserSession::New(Hub().UserID()));
    Hub().Templates->WriteChanges();
    QQuickItem item;
    TemplateFolderController view;
    view.SetFolderId(*third->folderId); // as the list's delegate sets it, before the view runs
    Show(view, item);
    // Compared as pointers: the view must hold the library's record, not an equal one.
    EXPECT_EQ(view.Folder(), third);
    EXPECT_EQ(view.Count(), 1);
    AddTemplate("Training"); // a write of the library: the view stays on its folder
    EXPECT_EQ(view.Folder(), third);
    EXPECT_EQ(view.FolderName(), "Steel");

    view.popups = &popups;
    view.ShowEditPopup();
    ASSERT_TRUE(folderMenu.IsShown());
    EXPECT_EQ(folderMenu.FolderName(), "Steel");
}

TEST_F(OlderLibrary, TheFolderPopupRenamesAddsAndDeletesWithoutShiftingTheSlots)
{
    // The order of these calls fixes the indexes: training 0, matches 1, then "Steel" 2 and "Last"
    // 3, four folders in all.
    const auto training = Library()->GetTrainingTemplates();
    const auto matches = Library()->GetMatchTemplates();
    AddTemplate("Draw");
    const auto steel = AddFolder("Steel");
    const auto last = AddFolder("Last");

    folderMenu.Activate(steel, &popups);
    folderMenu.RenameFolder();
    EXPECT_FALSE(folderMenu.IsShown());
    EXPECT_EQ(strings.Entry(), "Steel");
    strings.SetEntry("  Plates ");
    strings.ConfirmEntry();
    EXPECT_EQ(steel->name.value_or(""), "Plates");
    // The quotes are part of the search, so the stored name must be exactly the trimmed one; with
    // spaces left inside the quotes it would not match.
    EXPECT_TRUE(Stored().contains("\"Plates\""));

    NewProbe editor, matchEditor;
    editor.setObjectName("editor");
    matchEditor.setObjectName("match");
    popups.templateDetailEdit = &editor;
    popups.matchEdit = &matchEditor;
    folderMenu.Activate(steel, &popups);
    // One confirmed name goes to both editors, and each of them receives it trimmed.
    folderMenu.AddTemplate();
    strings.SetEntry(" Ten shots ");
    strings.ConfirmEntry();
    EXPECT_EQ(editor.calls, QStringList{"editor:Ten shots"});
    EXPECT_EQ(matchEditor.calls, QStringList{"match:Ten shots"});

    struct Case {
        const char* what;
        std::shared_ptr<TemplateFolder> folder;
        bool accept;
        // The cases run in order on one library, so the counts build on each other: 4 after the
        // "no", 3 once "Last" is gone, and still 3 after training, which loses its templates but
        // keeps its place.
        size_t foldersAfter;
    };
    for (const Case& c : {Case{"'no' keeps it", last, false, 4}, Case{"a later folder goes", last, true, 3},
                          Case{"the training slot is emptied in place", training, true, 3}}) {
        SCOPED_TRACE(c.what);
        folderMenu.Activate(c.folder, &popups);
        folderMenu.DeleteFolder();
        ASSERT_TRUE(question.IsShown());
        c.accept ? question.Accept() : question.Reject();
        EXPECT_EQ(Library()->folders.size(), c.foldersAfter);
    }
    // Still the same object at index 0. Removing it would move the matches to index 0 and "Plates"
    // into the match slot.
    EXPECT_EQ(Library()->folders[0], training);
    EXPECT_TRUE(training->templates.empty());
    EXPECT_EQ(Library()->folders[1], matches); // nothing slid into the match slot
    EXPECT_FALSE(Stored().contains("Draw"));
}

TEST_F(OlderLibrary, ThePlacerFillsTwoColumnsAndGrowsTheBackdropWithEachNewRow)
{
    // The engine is declared first so that it outlives the component and the tiles created with
    // it.
    QQmlEngine engine;
    QQmlComponent tileShape(&engine);
    tileShape.setData("import QtQuick\nItem { width: 50; height: 40 }", QUrl());
    ASSERT_TRUE(tileShape.isReady()) << tileShape.errorString().toStdString();
    QQuickItem own, parent, left, right, backdrop, addButton;
    // The two side items mark where each column starts: x 0 and x 60, both at y 30.
    left.setPosition({0, 30});
    right.setPosition({60, 30});
    // Equal to the column start plus one tile, 30 + 40, so the first row fits and the backdrop
    // need not grow for it.
    backdrop.setHeight(70);
    // The parent already has a child when the first tile is asked for, yet that tile must land at
    // the start of the left column.
    addButton.setParentItem(&parent); // counted with the tiles
    TemplatePlacement placement;
    placement.tile = &tileShape;
    placement.leftSide = &left;
    placement.rightSide = &right;
    placement.background = &backdrop;
    placement.templatesParent = &parent;
    Show(placement, own);

    struct Expected {
        QPointF position;
        double backdrop;
    };
    // n = 1, 2: the first row; n = 3 begins row 1: one tile height plus the spacing - 1 lower.
    for (const Expected& e : {Expected{{0, 30}, 70}, Expected{{60, 30}, 70}, Expected{{0, 30 + 40 + 10 - 1}, 120},
                              Expected{{60, 30 + 40 + 10}, 120}}) {
        QQuickItem* tile = placement.GetNewTemplate();
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->position(), e.position);
        EXPECT_EQ(backdrop.height(), e.backdrop);
    }
    // The placer's own item ends up as high as the backdrop.
    EXPECT_EQ(own.height(), 120);
}

class OlderEditor : public OlderLibrary {
protected:
    // The row and the notice are shown and handed over before the editor is shown, so it has both
    // from its first run.
    OlderEditor()
    {
        Show(row, rowItem);
        Show(notice, noticeItem);
        // Cast first, so that the variant holds a QObject pointer and not a pointer to this test's
        // own type.
        editor.SetSettings({QVariant::fromValue(static_cast<QObject*>(&row))});
        editor.confirmUnfinishedPopup = &notice;
        Show(editor, editorItem);
    }
    // Asking for the match folder can create the slots in memory, but that is no write and leaves
    // the delivery count alone.
    std::shared_ptr<TemplateFolder> Matches() { return Library()->GetMatchTemplates(); }

    QQuickItem rowItem, noticeItem, editorItem;
    TaskRow row;
    ConfirmationPopupController notice;
    CompeteEditorController editor;
};

TEST_F(OlderEditor, TheCountComesTwoFramesAfterItIsAskedFor)
{
    editor.OpenNew("Duel", nullptr);
    row.done = 1;
    editor.UpdateSettingTracking(false);
    // With zero of zero tasks the progress reads as full, so the share has a value even before
    // anything is counted.
    EXPECT_EQ(editor.Progress(), 1.0); // nothing counted yet: no tasks known
    EXPECT_EQ(editor.ProgressLabel(), Localisation::Format(Localisation::Text("EDITOR.PROGRESS"), {"0", "0"}));
    // After one frame the old count still stands; the new one appears with the second. Code that
    // reads the label right after asking sees the previous numbers.
    t.Step();
    EXPECT_EQ(editor.ProgressLabel(), Localisation::Format(Localisation::Text("EDITOR.PROGRESS"), {"0", "0"}));
    t.Step();
    EXPECT_EQ(editor.ProgressLabel(), Localisation::Format(Localisation::Text("EDITOR.PROGRESS"), {"1", "1"}));
}

TEST_F(OlderEditor, AMatchWithoutALengthIsNeitherFiledNorStarted)
{
    QSignalSpy started(&editor, &CompeteEditorController::calibrate);
    editor.OpenNew("Duel", nullptr);
    // The row is complete, so the missing length is the only thing left that can hold the match
    // back.
    row.done = 1;
    editor.UpdateSettingTracking(true);
    t.Step();
    t.Step();
    editor.Calibrate();
    EXPECT_TRUE(Matches()->templates.empty());
    EXPECT_EQ(started.count(), 0);
    ASSERT_TRUE(notice.IsShown());
    // Only the end is compared: the name of the missing setting, on a line of its own.
    EXPECT_TRUE(notice.message.endsWith("\n" + Localisation::Text("EDITOR.LENGTH"))) << notice.message.toStdString();
    EXPECT_EQ(deliveries, 0);
}

TEST_F(OlderEditor, AStartFilesTheRecordItWasOpenedWithAndLaterSavesReplaceIt)
{
    QSignalSpy started(&editor, &CompeteEditorController::calibrate);
    editor.OpenNew("Duel", nullptr);
    const UserSessionPtr opened = editor.Template();
    // Set through the shared pointer, so the editor's own record now has a length.
    opened->sessionDuration = 2; // the record as another piece of the screen set it
    row.done = 0;
    editor.Calibrate(); // an open row: the notice, nothing filed
    EXPECT_TRUE(notice.IsShown());
    EXPECT_TRUE(Matches()->templates.empty());
    notice.Hide();

    row.done = 1;
    // No frame passes between finishing the row and this call, so the start must look at the row
    // as it is now and not at an earlier count.
    editor.Calibrate();
    ASSERT_EQ(Matches()->templates.size(), 1u);
    // The filed entry and the one sent with the signal are both the very record the editor was
    // opened with.
    EXPECT_EQ(Matches()->templates[0], opened);
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started[0][0].value<UserSessionPtr>(), opened);
    // From here on the editor treats the record as filed, which is why the next start replaces the
    // entry instead of adding a second.
    EXPECT_EQ(editor.State(), int(CompeteEditorController::TemplateState::Existing));

    const QString id = opened->ID();
    editor.Calibrate();
    ASSERT_EQ(Matches()->templates.size(), 1u); // the same entry, the same id
    EXPECT_EQ(Matches()->templates[0]->ID(), id);
}

#include "OlderLibraryTest.moc"
