/*
 * Drives the template folder view, its tiles, the menu and details popups and the details text as
 * a user would, over a real library of templates. A test puts templates in the library, shows a
 * controller on an item, and then works through the shared popups: the menu or details hand over
 * to the name entry or the yes/no question, and confirming there makes the change. Results are
 * checked both on the live records and in the stored text, because a change could reach one
 * without the other.
 */
#include "SetupFixture.h"

#include "data/text/StringConversions.h"
#include "platform/text/Localisation.h"

// A stand-in for the template editor: it takes the calls the library makes.
class EditorProbe : public QObject {
    Q_OBJECT
public:
    // One list for both kinds of opening, with the kind as prefix, so a single comparison checks
    // which calls came, with which argument and in which order.
    QStringList calls;
    Q_INVOKABLE void OpenNew(const QString& name) { calls << "new:" + name; }
    Q_INVOKABLE void OpenExisting(const QString& id) { calls << "existing:" + id; }
};

class Library : public SetupFixture {
protected:
    // The mode and the popups are set before Show, so the view knows its folder from its first
    // run.
    void ShowFolder(Constants::TemplateType mode)
    {
        view.SetMode(int(mode));
        view.popups = &popups;
        Show(view, viewItem);
    }
    // Declared before the view, so it is destroyed after it and the view does not outlive the item
    // it was shown on.
    QQuickItem viewItem;
    TemplateFolderController view;
};

TEST_F(Library, AStandaloneViewMakesTheSlotOfItsKindAndWritesIt)
{
    // The mode's number is also the index of its folder in the library. In the first case "kept 0"
    // fills index 0, so the match folder has to be added at index 1 and "kept 0" must stay. In the
    // last case two folders exist, but the one without an id does not count as a slot and has to
    // come out renamed and with an id.
    struct Case {
        const char* what;
        int foldersBefore;
        bool emptyId;
        Constants::TemplateType mode;
        QString expectedName;
    };
    for (const Case& c : {Case{"matches over one folder", 1, false, Constants::TemplateType::Matches, "My Matches"},
                          Case{"templates over none", 0, false, Constants::TemplateType::Templates, "My Templates"},
                          Case{"a slot without an id", 2, true, Constants::TemplateType::Templates, "My Templates"}}) {
        SCOPED_TRACE(c.what);
        auto library = std::make_shared<UserTemplates>();
        for (int i = 0; i < c.foldersBefore; ++i)
            library->folders.push_back(TemplateFolder::New(QStringLiteral("kept %1").arg(i)));
        if (c.emptyId)
            library->folders[0]->folderId = QString();
        Hub().Templates->SetValue(library);
        // A new view for each case, with no folder id given: the mode alone has to lead it to its
        // slot.
        TemplateFolderController folderView;
        QQuickItem item;
        folderView.SetMode(int(c.mode));
        Show(folderView, item);
        const auto slot = size_t(c.mode);
        // Asserted rather than expected, since the lines below index the vector and would read
        // past its end.
        ASSERT_GT(library->folders.size(), slot);
        ASSERT_TRUE(library->folders[slot]);
        EXPECT_EQ(library->folders[slot]->name, c.expectedName);
        // The id is optional, so an absent one is turned into an empty one and both fail here.
        EXPECT_FALSE(library->folders[slot]->folderId.value_or("").isEmpty());
        EXPECT_EQ(folderView.Folder(), library->folders[slot]);
        EXPECT_TRUE(folderView.Loaded());
        EXPECT_EQ(folderView.CountText(), "(0)");
        EXPECT_TRUE(Stored().contains(c.expectedName)); // written, so it survives a restart
        if (slot == 1 && c.foldersBefore == 1)
            EXPECT_EQ(library->folders[0]->name, "kept 0");
    }
}

TEST_F(Library, TilesFollowTheFolderThroughRenameDuplicateAndDelete)
{
    auto first = AddTemplate("First");
    auto second = AddTemplate("Second");
    ShowFolder(Constants::TemplateType::Templates);
    // The ids come in the order the templates were added; the later checks on the copy and the
    // deletion rely on this order.
    ASSERT_EQ(view.TemplateIds(), (QStringList{first->ID(), second->ID()}));
    EXPECT_EQ(view.CountText(), "(2)");

    TemplateFolderEntry tile;
    tile.SetFolderView(&view);
    tile.popups = &popups;
    tile.SetTemplateId(first->ID());
    EXPECT_EQ(tile.Display()->Name(), "First");

    tile.Edit();
    ASSERT_TRUE(menu.IsShown());
    // The menu closes itself before the name entry takes over, and the entry starts with the
    // current name.
    menu.Rename();
    EXPECT_FALSE(menu.IsShown());
    EXPECT_EQ(strings.Entry(), "First");
    strings.SetEntry("  Draw practice  ");
    strings.ConfirmEntry();
    EXPECT_EQ(first->name, "Draw practice");            // trimmed
    EXPECT_EQ(tile.Display()->Name(), "Draw practice"); // the tile follows the write
    menu.Rename();                                      // a second tap on the closed menu does nothing
    EXPECT_FALSE(strings.IsShown());

    tile.SetTemplateId(first->ID());
    tile.Edit();
    menu.Duplicate();
    EXPECT_EQ(strings.Entry(), Localisation::Format(Localisation::Text("SETUP.DUPLICATE_NAME"), {"Draw practice"}));
    strings.SetEntry("  Copy  ");
    strings.ConfirmEntry();
    ASSERT_EQ(view.Count(), 3);
    // A duplicate is appended, so its id is the last one in the view.
    const auto copy = view.Find(view.TemplateIds().back());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "  Copy  "); // a duplicate's name is kept as entered
    // The copy is a record of its own with a new id; copiedFrom is its only link back to the
    // source.
    EXPECT_NE(copy->ID(), first->ID());
    EXPECT_EQ(copy->copiedFrom, first->ID());
    EXPECT_TRUE(Stored().contains("  Copy  "));

    tile.SetTemplateId(second->ID());
    tile.Edit();
    menu.Delete();
    question.Reject(); // "no" keeps it
    EXPECT_EQ(view.Count(), 3);
    // After a "no" the menu has to be opened again from the tile, and the question is asked anew.
    tile.Edit();
    menu.Delete();
    question.Accept();
    // The middle entry goes and the other two keep their order.
    EXPECT_EQ(view.TemplateIds(), (QStringList{first->ID(), copy->ID()}));
    // The id is looked for instead of the name, as it identifies this one record in the text.
    EXPECT_FALSE(Stored().contains(second->ID()));
}

TEST_F(Library, TheEditorOpensOnlyAfterTheQuestionAndANewNameIsTrimmed)
{
    EditorProbe editor;
    popups.templateDetailEdit = &editor;
    auto stored = AddTemplate("Stored");
    ShowFolder(Constants::TemplateType::Templates);

    view.CreateNewTemplate();
    EXPECT_FALSE(strings.CanApply()); // a blank name is refused
    // Spaces alone count as blank, because nothing is left of them after trimming.
    strings.SetEntry("   ");
    EXPECT_FALSE(strings.CanApply());
    strings.SetEntry(" Plates ");
    strings.ConfirmEntry();

    details.Activate(stored, &popups);
    details.Edit();
    EXPECT_FALSE(details.IsShown());
    ASSERT_TRUE(question.IsShown());
    // The log still holds just the first opening: Edit has closed the details and asked, but the
    // editor is not called before the answer is yes.
    EXPECT_EQ(editor.calls, QStringList{"new:Plates"});
    question.Accept();
    EXPECT_EQ(editor.calls, (QStringList{"new:Plates", "existing:" + stored->ID()}));
}

TEST_F(Library, StartingFromTheDetailsHandsOverTheStoredTemplateOnce)
{
    auto stored = AddTemplate("Stored");
    std::vector<UserSessionPtr> started;
    // The lambda writes to a local vector, so the signal may only be emitted while this test body
    // runs.
    QObject::connect(&details, &TemplateDetailsPopupController::calibrate,
                     [&](const UserSessionPtr& session) { started.push_back(session); });
    details.Activate(stored, &popups);
    details.Calibrate();
    details.Calibrate(); // a double tap
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], stored); // the stored record itself, not a copy
    EXPECT_FALSE(details.IsShown());
}

TEST_F(Library, DetailsTextShowsTheSettingsInTheProfilesUnit)
{
    // The profile uses feet and the template yards, so the range text reveals which of the two
    // units was taken.
    Hub().UserData->Value()->distanceMetric = Constants::DistanceType::Feet;
    UserSession session;
    // Markup and a right-to-left override character: the name must come back character for
    // character, neither stripped nor escaped.
    session.name = "<b>Bold</b> \u202Eright";
    session.distanceUnit = Constants::DistanceType::Yards;
    session.SetDistanceRange({21, 40});
    session.shotTimer = UserSession::ShotTimer::Enabled(2, 1, 4);
    // An id that no firearm in the list has, which leads to the "none selected" text below.
    session.firearmID = "gone";
    session.target = Constants::TargetType::Multi1;
    session.gameMode = Constants::GameModeType::RapidFire;
    DisplayTemplateDetails display;
    display.Show(session);
    EXPECT_EQ(display.Name(), session.name); // as typed
    EXPECT_EQ(display.Range(), StringConversions::GetDistanceString({21, 40}, Constants::DistanceType::Feet));
    EXPECT_EQ(display.Timer(), session.shotTimer.ToString(false));
    EXPECT_TRUE(display.Timer().contains("/"));
    EXPECT_EQ(display.Target(), Localisation::Text("CONSTANTS.TARGET_TYPE.MULTI_1"));
    EXPECT_EQ(display.Game(), Localisation::Text("CONSTANTS.GAME_MODE.RAPID_FIRE"));
    Hub().Firearms->WriteChanges(); // the firearm list is delivered
    EXPECT_EQ(display.FireArm(), Localisation::Text("NO.FIREARM.SELECTED"));

    session.shotTimer = UserSession::ShotTimer::Disabled();
    // Showing again on the same display must replace the earlier timer text.
    display.Show(session);
    EXPECT_EQ(display.Timer(), session.shotTimer.ToString(false));
}

#include "LibraryTest.moc"
