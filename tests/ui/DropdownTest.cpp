/*
 * Exercises the dropdown widgets from their option lists to the typed value they report, and the
 * tweener that animates an opening list. Each test shows a widget on a screen item and then acts
 * through the typed setters or, as a user would, through Choose on the inner dropdown, while a
 * signal spy records the reports. Drill and firearm dropdowns also read and write preferences or
 * the hub's firearm list, so a change made through one widget can be seen in another.
 */
#include "WidgetFixture.h"

#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"
#include "ui/widgets/DrillDropdown.h"
#include "ui/widgets/DropdownTweener.h"
#include "ui/widgets/Dropdowns.h"
#include "ui/widgets/FirearmDropdown.h"
#include "ui/widgets/OptionLists.h"

namespace {
// Collects the first argument of each recorded emission in order, so that a whole sequence of
// reports can be compared at once. The signal must have at least one argument.
std::vector<QVariant> Args(const QSignalSpy& spy)
{
    std::vector<QVariant> args;
    for (const QList<QVariant>& call : spy)
        args.push_back(call.at(0));
    return args;
}
} // namespace

using Dropdowns = WidgetFixture;

TEST_F(Dropdowns, AFreshIntDropdownListsTenTwentyThirtyWithTheFirstTinted)
{
    IntDropdown shots;
    Show(shots, screen);
    EXPECT_EQ(shots.Dropdown()->Options(), (QStringList{"10", "20", "30"}));
    EXPECT_EQ(shots.Dropdown()->FirstOptionColor(), QColor(Qt::white));
    EXPECT_TRUE(shots.IsDefault());
    EXPECT_EQ(shots.Value(), 10);

    shots.SetFirstEntryColor(QColor("#A3ABB9"));
    EXPECT_EQ(shots.Dropdown()->FirstOptionColor(), QColor("#A3ABB9"));
}

TEST_F(Dropdowns, WritingAValueReportsWhatIsSelectedAfterwards)
{
    IntDropdown shots;
    Show(shots, screen);
    QSignalSpy reported(&shots, &IntDropdown::valueChanged);
    shots.SetValue(20);
    shots.SetValue(99); // not listed: a warning, and 20 stays
    // The refused 99 reports too, but with the value still selected, hence 20 twice.
    EXPECT_EQ(Args(reported), (std::vector<QVariant>{20, 20}));
    EXPECT_EQ(shots.Dropdown()->CurrentIndex(), 1);

    shots.SetValueWithoutNotify(30);
    EXPECT_EQ(shots.Value(), 30);
    // New entries discard the selected 30 and go back to the first entry. The value fills the
    // placeholder, so 5 becomes "5 shots".
    shots.SetEntries({{5, "{0} shots", ""}, {15, "{0} shots", ""}});
    EXPECT_EQ(reported.count(), 2); // neither raises
    EXPECT_TRUE(shots.IsDefault());
    EXPECT_EQ(shots.Dropdown()->Options(), (QStringList{"5 shots", "15 shots"}));
}

TEST_F(Dropdowns, UserChoicesAreTypedFromTheFirstFrameOn)
{
    IntDropdown shots;
    // Set up by hand without a step, so that the first choice really falls before the first frame.
    shots.SetItem(&screen);
    shots.componentComplete();
    QSignalSpy reported(&shots, &IntDropdown::valueChanged);
    shots.Dropdown()->Choose(1); // before the first frame: selected, but nothing typed
    EXPECT_EQ(shots.Value(), 20);
    EXPECT_EQ(reported.count(), 0);
    t.Step();
    shots.Dropdown()->Choose(2);
    shots.Dropdown()->Choose(2); // no change, no event
    EXPECT_EQ(Args(reported), (std::vector<QVariant>{30}));
}

TEST_F(Dropdowns, OptionTextsComeFromTheirTermsInTheCurrentLanguage)
{
    struct Case {
        const char* language;
        QStringList sounds;
        QStringList delays;
    };
    const Case cases[] = {
        {"en", {"None", "Gun shot", "Steel"}, {"Choose", "1 - 2 s", "1 - 3 s"}},
        {"es", {"Ninguno", "Disparo", "Acero"}, {"Elegir", "1 - 2 s", "1 - 3 s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the widgets are built, and they are built anew in each pass,
        // so their texts are made in that language.
        t.runtime().Text().SetLanguage(c.language);
        GunshotSoundDropdown sounds;
        Vector2IntDropdown delays;
        delays.SetEntriesVariant(OptionLists::DelayRanges());
        Show(sounds, screen);
        Show(delays, screen);
        EXPECT_EQ(sounds.Dropdown()->Options(), c.sounds);
        EXPECT_EQ(delays.Dropdown()->Options().mid(0, 3), c.delays);
    }
}

TEST_F(Dropdowns, RangesShowBothEndsAndAnUnknownTermFallsBackToTheLabel)
{
    Vector2IntDropdown delays;
    delays.SetEntries({{QPoint(2, 5), "", ""}, {QPoint(5, 10), "{0} to {1}", "NO.SUCH.TERM"}});
    // Without this the second entry would keep its own label format and read "5 to 10" instead of
    // "5 - 10".
    delays.Regenerate(); // the default format for every entry
    Show(delays, screen);
    EXPECT_EQ(delays.Dropdown()->Options(), (QStringList{"2 - 5", "5 - 10"}));

    SoundModeDropdown modes;
    modes.SetEntries({{Constants::SoundModeType::Voice, "{0} feedback", "NO.SUCH.TERM"}});
    Show(modes, screen);
    EXPECT_EQ(modes.Dropdown()->Options(), (QStringList{"Voice feedback"}));
}

class Drills : public WidgetFixture {
protected:
    // Keys count up from drill0 without gaps. A second call starts at drill0 again and overwrites
    // the earlier names.
    void Store(std::initializer_list<QString> names)
    {
        int i = 0;
        for (const QString& name : names)
            t.runtime().Preferences().SetString("drill" + QString::number(i++), name);
    }
    void Make(DrillDropdown& drills)
    {
        // The dropdown holds just a pointer. The popup belongs to the fixture and so outlives the
        // dropdowns that the tests create locally.
        drills.stringPopup = &popup;
        popup.AttachTo(&popupPanel);
        Show(drills, screen);
    }
    // Declared before popup and therefore destroyed after it, so the controller never outlives the
    // panel it is attached to.
    QQuickItem popupPanel;
    StringPopupController popup;
};

TEST_F(Drills, OwnDrillsFollowTheBuiltInOnesAndANewOneIsReadBack)
{
    Store({"Mozambique", "El Presidente"});
    {
        DrillDropdown drills;
        Make(drills);
        // Index 3 is the last built-in drill; the stored names follow it in the order of their
        // keys.
        EXPECT_EQ(drills.AllDrills().mid(3), (QStringList{"Turn & Fire", "Mozambique", "El Presidente"}));
        EXPECT_EQ(drills.Dropdown()->Options().first(), "Choose a drill");
        EXPECT_EQ(drills.Dropdown()->Options().last(), "Add a drill…");
        QSignalSpy reported(&drills, &DrillDropdown::valueChanged);
        drills.AddAndSelectDrill("<b>Bill</b> \"drill\" 🎯");
        EXPECT_EQ(drills.Value(), "<b>Bill</b> \"drill\" 🎯"); // as typed
        EXPECT_EQ(reported.count(), 1);
        // drill0 and drill1 are taken by the stored names, so the new one goes to drill2, with
        // markup, quotes and emoji unchanged.
        EXPECT_EQ(t.runtime().Preferences().GetString("drill2"), "<b>Bill</b> \"drill\" 🎯");
    }
    // A second dropdown has only the preferences to read from, so finding three drills shows that
    // the added one was saved and not just held by the first widget.
    DrillDropdown again;
    Make(again);
    EXPECT_EQ(again.CustomDrills().size(), 3);
    EXPECT_EQ(again.Loaded(), 3);
    again.SetValueWithoutNotify(QString("Draw Drill"));
    EXPECT_EQ(again.Dropdown()->CurrentIndex(), 2);
    again.SetValueWithoutNotify(QString("Unknown"));
    // A name that is not listed selects the placeholder at index 0, which stands for no value.
    EXPECT_TRUE(again.Dropdown()->CurrentIndex() == 0 && !again.Value());
}

TEST_F(Drills, TheReadEndsAtTheMarkerAndAtTwentyWhereAddingStops)
{
    Store({"One", "%^2", "Three"});
    DrillDropdown marked;
    Make(marked);
    // The marker sits under drill1 and ends the read there, so "Three" under drill2 is not listed.
    EXPECT_EQ(marked.CustomDrills(), QStringList{"One"});
    marked.AddAndSelectDrill("%^2"); // it would hide every drill after it
    marked.AddAndSelectDrill("   ");
    EXPECT_EQ(marked.CustomDrills(), QStringList{"One"});

    // Clears the marker and the names around it; otherwise they would mix with the twenty written
    // next under drill0 to drill19.
    t.runtime().Preferences().DeleteAll();
    for (int i = 0; i < 20; ++i)
        t.runtime().Preferences().SetString("drill" + QString::number(i), "Drill " + QString::number(i));
    t.runtime().Preferences().SetString("drill20", "Never read");
    DrillDropdown full;
    Make(full);
    EXPECT_EQ(full.CustomDrills().size(), 20);
    const int add = full.AddIndex();
    EXPECT_FALSE(full.Dropdown()->IsOptionEnabled(add));
    EXPECT_EQ(full.Dropdown()->Options().at(add), "You have 20 drills of your own, the most there can be");
    // Choosing the disabled entry has no effect: the placeholder stays selected and no popup
    // opens.
    full.Dropdown()->Choose(add);
    EXPECT_EQ(full.Dropdown()->CurrentIndex(), 0);
    EXPECT_FALSE(popup.IsShown());
    full.AddAndSelectDrill("Twenty-first");
    EXPECT_EQ(full.CustomDrills().size(), 20);
    // The refused name would have gone to drill20, so the old text there shows that nothing was
    // written.
    EXPECT_EQ(t.runtime().Preferences().GetString("drill20"), "Never read");
}

TEST_F(Drills, ChoosingAddReportsNoneTwiceAndAsksForAName)
{
    DrillDropdown drills;
    Make(drills);
    QSignalSpy reported(&drills, &DrillDropdown::valueChanged);
    drills.Dropdown()->Choose(2);
    EXPECT_EQ(Args(reported).back().toString(), "Draw Drill");
    reported.clear();

    drills.Dropdown()->Choose(drills.AddIndex());
    EXPECT_EQ(drills.Dropdown()->CurrentIndex(), 0);
    // The add entry never stays selected. The selection drops from "Draw Drill" to the placeholder
    // and valueChanged is raised twice with a null value, before a name has been typed, so
    // listeners must accept null.
    ASSERT_EQ(reported.count(), 2);
    EXPECT_TRUE(reported.at(0).at(0).isNull() && reported.at(1).at(0).isNull());
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.Entry(), "");
    EXPECT_FALSE(popup.CanApply());
    EXPECT_EQ(popup.title, "New drill");

    popup.SetEntry(" Unload & Reload  "); // the name of a built-in drill, with spaces around it
    popup.ConfirmEntry();
    // The entry is trimmed first and then matches a listed drill, so that drill is selected at its
    // own index.
    EXPECT_EQ(drills.Dropdown()->CurrentIndex(), 3); // the built-in entry
    EXPECT_EQ(Args(reported).back().toString(), "Unload & Reload");
}

class Firearms : public WidgetFixture {
protected:
    std::shared_ptr<Firearm> Add(const QString& name)
    {
        auto firearm = Firearm::New(name);
        Hub().Firearms->Push(firearm);
        return firearm;
    }
};

TEST_F(Firearms, TheChosenFirearmStaysChosenWhileTheListChanges)
{
    auto first = Add("Glock 19");
    auto twin = Add("Glock 19"); // the same name, told apart by id
    auto third = Add("Revolver");
    FirearmDropdown dropdown;
    Show(dropdown, screen);
    EXPECT_EQ(dropdown.Dropdown()->Options(),
              (QStringList{"Choose a firearm", "Glock 19", "Glock 19", "Revolver", "Add a firearm…"}));
    dropdown.SetValueWithoutNotify(twin);
    EXPECT_EQ(dropdown.Dropdown()->CurrentIndex(), 2);

    auto list = Hub().Firearms->Value();
    // The dropdown hears of the change at WriteChanges, not at the erase. The twin moves from
    // index 2 to 1 and is found again by its id; keeping index 2 would have selected the Revolver.
    list->erase(list->begin()); // changed in place, under the dropdown
    Hub().Firearms->WriteChanges();
    ASSERT_TRUE(dropdown.Value());
    EXPECT_EQ(dropdown.Value()->ID(), twin->ID());
    EXPECT_EQ(dropdown.Dropdown()->CurrentIndex(), 1);

    list->erase(list->begin()); // the chosen one goes
    Hub().Firearms->WriteChanges();
    EXPECT_EQ(dropdown.Value(), nullptr);
    EXPECT_EQ(dropdown.Dropdown()->CurrentIndex(), 0);
}

TEST_F(Firearms, AddingOneStoresItSelectsItAndEveryDropdownListsIt)
{
    QQuickItem panel;
    StringPopupController popup;
    popup.AttachTo(&panel);
    // Only the editor gets a popup. The other dropdown has no part in the adding and learns of the
    // new firearm through the shared list.
    FirearmDropdown editor, other;
    editor.stringPopup = &popup;
    Show(editor, screen);
    Show(other, screen);
    QSignalSpy reported(&editor, &FirearmDropdown::valueChanged);

    editor.Dropdown()->Choose(editor.AddIndex());
    ASSERT_EQ(reported.count(), 2);
    EXPECT_TRUE(reported.at(0).at(0).isNull() && reported.at(1).at(0).isNull());
    ASSERT_TRUE(popup.IsShown());
    popup.SetEntry("  <i>CZ</i> 75 ");
    popup.ConfirmEntry();

    ASSERT_TRUE(editor.Value());
    EXPECT_EQ(editor.Value()->name, "<i>CZ</i> 75");
    // The signal carries the firearm's id as text, not its name, since names may repeat.
    EXPECT_EQ(reported.back().at(0).toString(), editor.Value()->ID());
    EXPECT_EQ(other.Dropdown()->Options().at(1), "<i>CZ</i> 75");
    EXPECT_TRUE(t.runtime().Preferences().GetString("v2/UserFirearms").contains(editor.Value()->ID()));

    {
        FirearmDropdown gone;
        Show(gone, screen);
    }
    Add("After the screen closed"); // the gone dropdown's listener is not called
    // The placeholder, the two firearms added in this test and the add entry make four.
    EXPECT_EQ(other.Dropdown()->Count(), 4);
}

TEST_F(Dropdowns, TheListGrowsToItsContentsOnEachOpening)
{
    QQuickItem list, contents;
    contents.setHeight(900);
    DropdownTweener tween;
    tween.mainDropdown = &list;
    tween.contents = &contents;
    tween.SetItem(&list);
    tween.componentComplete(); // shown: it opens now
    t.Run(0.1);
    // The contents want 900 but the target is capped at 600, and half of that is reached after 0.1
    // s. The tolerance leaves room for the frame steps.
    EXPECT_NEAR(list.height(), 300, 10);
    t.Run(0.15);
    EXPECT_EQ(list.height(), 600); // at most maxHeight

    contents.setHeight(120);
    // Once the opening has finished, a new content height is taken over at once, with no
    // animation.
    EXPECT_EQ(list.height(), 120); // open: it follows its contents
    list.setVisible(false);
    list.setVisible(true);
    // Each showing starts again from zero, not from the last height of 120, so 0.1 s later the
    // list is about half way, at 60.
    EXPECT_EQ(list.height(), 0);
    t.Run(0.1);
    EXPECT_NEAR(list.height(), 60, 3);
}
