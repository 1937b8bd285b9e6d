/*
 * Checks how toggles are locked by the kits a profile owns and how group widgets turn clicks into
 * reported values. A Row owns the toggles and the exclusive group they share. A group widget
 * receives its pairs, then Show attaches it to the common screen item and completes it. Own edits
 * the profile, and a widget follows that edit either when it is shown again or after WriteChanges
 * and a step, depending on its kind. The last test leaves the fixture and works on a small QML
 * view.
 */
#include "WidgetFixture.h"

#include "ui/widgets/BoolToggleGroup.h"
#include "ui/widgets/ToggleGroups.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {
// A row of toggles in one exclusive group, as a setting row shows them.
struct Row {
    // Declared before the toggles, so it is destroyed after them and they never outlive the group
    // they were given.
    ToggleGroup group;
    // Held by pointer, so addresses taken with &row[0] stay valid while the vector grows.
    std::vector<std::unique_ptr<Toggle>> toggles;
    explicit Row(int count)
    {
        for (int i = 0; i < count; ++i) {
            toggles.push_back(std::make_unique<Toggle>());
            toggles.back()->SetGroup(&group);
        }
    }
    Toggle& operator[](int i) { return *toggles[size_t(i)]; }
};
} // namespace

class Toggles : public WidgetFixture {
protected:
    // Changes the current profile in place and publishes nothing. A test that wants widgets on
    // screen to follow must also call WriteChanges and step, or hide and show the screen. `board`
    // is stored as proSystem.
    void Own(bool standard, bool board)
    {
        auto profile = Hub().UserData->Value();
        profile->standardSystem = standard;
        profile->proSystem = board;
    }
};

TEST_F(Toggles, AToggleIsLockedUnlessTheProfileOwnsTheKitsItNeeds)
{
    struct Case {
        bool needsStandard, needsBoard, ownsStandard, ownsBoard, unlocked;
    };
    // A toggle needs every kit it names, and a kit it does not name makes no difference. The row
    // {true, true, true, false, false} needs both and owns only the standard one, so it stays
    // locked.
    const Case cases[] = {
        {false, false, false, false, true}, {true, false, false, true, false}, {true, false, true, false, true},
        {false, true, true, false, false},  {false, true, false, true, true},  {true, true, true, false, false},
        {true, true, false, true, false},   {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.needsStandard << c.needsBoard << c.ownsStandard << c.ownsBoard);
        Own(c.ownsStandard, c.ownsBoard);
        Row row(1);
        TargetTypeToggleGroup group;
        group.group = &row.group;
        // A pair reads: toggle, value, needs the standard kit, needs the board.
        group.SetPairs({{&row[0], 1, c.needsStandard, c.needsBoard}});
        QQuickItem hint;
        ClarrificationText clarify;
        clarify.text = &hint;
        clarify.button = &row[0];
        // The group goes first, so the toggle already has its lock when the explaining text is
        // shown. The text is expected exactly where the toggle is locked.
        Show(group, screen);
        Show(clarify, screen);
        EXPECT_EQ(row[0].Interactable(), c.unlocked);
        EXPECT_EQ(hint.isVisible(), !c.unlocked);
        EXPECT_EQ(clarify.Shown(), !c.unlocked);
    }
}

TEST_F(Toggles, ASingleChoiceGroupLocksOnceAnOptionalOneEachTimeItIsShown)
{
    Own(false, false);
    Row lights(2), targets(2);
    LightingToggleGroup lighting;
    lighting.group = &lights.group;
    lighting.SetPairs({{&lights[0], 0, false, false}, {&lights[1], 1, false, true}});
    TargetTypeToggleGroup type;
    type.group = &targets.group;
    type.SetPairs({{&targets[0], 0, true, false}, {&targets[1], 1, false, true}});
    Show(lighting, screen);
    Show(type, screen);
    EXPECT_FALSE(lights[1].Interactable());
    EXPECT_FALSE(targets[1].Interactable());

    Own(true, true);
    // Hiding and showing the shared screen shows both groups anew. The optional one reads the
    // profile again and unlocks; the single-choice one keeps the lock from its first showing,
    // although the board is now owned.
    screen.setVisible(false);
    screen.setVisible(true);
    EXPECT_FALSE(lights[1].Interactable());
    EXPECT_TRUE(targets[0].Interactable());
    EXPECT_TRUE(targets[1].Interactable());
}

TEST_F(Toggles, AKitChosenWhileAnOptionalGroupIsShownUnlocksItAtOnce)
{
    Own(false, false);
    // Writes the profile without kits first, so that the later write is a real change from neither
    // kit to both.
    Hub().UserData->WriteChanges();
    Row lights(2), targets(2);
    LightingToggleGroup lighting;
    lighting.group = &lights.group;
    lighting.SetPairs({{&lights[0], 0, false, false}, {&lights[1], 1, false, true}});
    TargetTypeToggleGroup type;
    type.group = &targets.group;
    type.SetPairs({{&targets[0], 0, true, false}, {&targets[1], 1, false, true}});
    Show(lighting, screen);
    Show(type, screen);
    ASSERT_FALSE(targets[1].Interactable());

    Own(true, true);
    Hub().UserData->WriteChanges();
    // The screen stays visible throughout, so here it is the written change that unlocks the
    // toggles, not a new showing.
    t.Step();
    EXPECT_TRUE(targets[0].Interactable());
    EXPECT_TRUE(targets[1].Interactable());
    EXPECT_FALSE(lights[1].Interactable()) << "a single-choice group keeps the locks it was made with";

    // Hidden, it is left as it was; shown again it follows the profile once more.
    screen.setVisible(false);
    t.Step();
    Own(false, false);
    Hub().UserData->WriteChanges();
    EXPECT_TRUE(targets[1].Interactable());
    screen.setVisible(true);
    t.Step();
    EXPECT_FALSE(targets[1].Interactable());
    // A second change after the return proves that the group is following the profile live again,
    // and did not just read it once when shown.
    Own(true, true);
    Hub().UserData->WriteChanges();
    t.Step();
    EXPECT_TRUE(targets[1].Interactable());
}

TEST_F(Toggles, ASingleChoiceGroupReportsWhatTheUserTurnsOn)
{
    Row row(2);
    SessionTypeToggleGroup limit;
    limit.group = &row.group;
    using S = Constants::SessionType;
    limit.SetPairs({{&row[0], qint32(S::Time), false, false}, {&row[1], qint32(S::Shot), false, false}});
    Show(limit, screen);
    QSignalSpy reported(&limit, &SessionTypeToggleGroup::valueChanged);
    EXPECT_EQ(int(limit.GetValue()), 0); // none on: the default, which names no type

    // Selects without a report. The two reports counted below are the first click, with Time, and
    // the SetValue with 7; the click on the lit toggle adds none.
    limit.SetValueWithoutNotify(S::Shot);
    EXPECT_EQ(limit.GetValue(), S::Shot);
    row[0].Click();
    EXPECT_EQ(limit.GetValue(), S::Time);
    EXPECT_FALSE(row[1].IsOn());
    row[0].Click(); // already on: the group keeps it on
    EXPECT_TRUE(row[0].IsOn());
    limit.SetValue(S(7)); // no toggle for it: nothing moves, the value is still reported
    EXPECT_EQ(limit.GetValue(), S::Time);
    ASSERT_EQ(reported.count(), 2);
    EXPECT_EQ(reported.at(0).at(0).toInt(), int(S::Time));
    EXPECT_EQ(reported.at(1).at(0).toInt(), 7);
}

TEST_F(Toggles, AnOptionalGroupStartsEmptyAndCannotBeEmptiedByTheUserOnceChosen)
{
    Row row(3);
    GameModeToggleGroup mode;
    mode.group = &row.group;
    using G = Constants::GameModeType;
    mode.SetPairs({{&row[0], qint32(G::TargetCallOut), false, false},
                   {&row[1], qint32(G::RapidFire), false, false},
                   {&row[2], qint32(G::FreeForAll), false, false}});
    Show(mode, screen);
    mode.SetValueWithoutNotify(G::RapidFire);
    // Code can empty the group with nullopt even after a choice, which a user's click cannot do,
    // as the end of this test shows.
    mode.SetValueWithoutNotify(std::nullopt);
    EXPECT_FALSE(mode.GetValue());
    EXPECT_FALSE(row.group.AnyTogglesOn());

    mode.SetValueWithoutNotify(G::CriticalThinking); // no toggle for it
    EXPECT_FALSE(row.group.AnyTogglesOn());

    for (int i = 0; i < 3; ++i) { // hidden and shown: still one handler per toggle
        screen.setVisible(false);
        screen.setVisible(true);
    }
    QSignalSpy reported(&mode, &GameModeToggleGroup::valueChanged);
    // If each showing connected another handler, this one click would be reported several times.
    // The count of 1 below rules that out, and it also shows that the second click on the same
    // toggle reports nothing.
    row[2].Click();
    EXPECT_EQ(mode.GetValue(), G::FreeForAll);
    row[2].Click(); // the user cannot turn the last one off
    EXPECT_TRUE(row[2].IsOn());
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.at(0).at(0).toInt(), int(G::FreeForAll));
}

TEST_F(Toggles, AYesNoPairHearsItsTogglesOnlyOnceHoweverOftenItIsShown)
{
    Row row(2);
    // Takes just the two toggles. The Row has already put them in one exclusive group, so turning
    // one on turns the other off.
    BoolToggleGroup shotTimer;
    shotTimer.trueToggle = &row[0];
    shotTimer.falseToggle = &row[1];
    Show(shotTimer, screen);
    for (int i = 0; i < 3; ++i) {
        screen.setVisible(false);
        screen.setVisible(true);
    }
    QSignalSpy reported(&shotTimer, &BoolToggleGroup::valueChanged);
    row[0].Click();
    ASSERT_EQ(reported.count(), 1);
    EXPECT_TRUE(reported.at(0).at(0).toBool());
    // This click changes both toggles, the one going on and the one going off, but must give a
    // single report.
    row[1].Click();
    EXPECT_FALSE(shotTimer.Value());
    EXPECT_FALSE(reported.at(1).at(0).toBool());

    shotTimer.SetValueWithoutNotify(true);
    EXPECT_TRUE(row[0].IsOn() && !row[1].IsOn());
    screen.setVisible(false);
    row[1].Click(); // hidden: not heard
    // Still the two reports for yes and no: neither the silent set nor the click on the hidden
    // screen added one.
    EXPECT_EQ(reported.count(), 2);
    shotTimer.SetInteractable(false);
    EXPECT_FALSE(row[0].Interactable() || row[1].Interactable());
}

TEST(OnToggleClick, ChoosingATabMakesItsLabelBoldAndScrollsToTheTop)
{
    TestRuntime t;
    // Declared before the component and the view, so it is destroyed after them; QML objects rely
    // on their engine while they live.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The view starts scrolled to 400 with Tutorials in bold, so both effects of choosing Profile
    // have something to change.
    component.setData("import QtQuick\n"
                      "Flickable { width: 100; height: 100; contentHeight: 1000; contentY: 400\n"
                      "  property Text profile: Text { text: 'Profile' }\n"
                      "  property Text tutorials: Text { text: 'Tutorials'; font.bold: true }\n"
                      "  Column { Rectangle { width: 10; height: 1000 } } }",
                      QUrl());
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    auto* profile = view->property("profile").value<QQuickItem*>();
    auto* tutorials = view->property("tutorials").value<QQuickItem*>();
    OnToggleClick tabs;
    tabs.profileText = profile;
    tabs.tutorialsText = tutorials;
    tabs.scrollRect = qobject_cast<QQuickItem*>(view.get());

    // false means the tab was switched off. That must neither take the bold from its label nor
    // scroll the view.
    tabs.OnToggleClickTutorials(false);
    EXPECT_TRUE(tutorials->property("font").value<QFont>().bold());
    EXPECT_EQ(view->property("contentY").toDouble(), 400);

    tabs.OnToggleClickProfile(true);
    EXPECT_TRUE(profile->property("font").value<QFont>().bold());
    EXPECT_FALSE(tutorials->property("font").value<QFont>().bold());
    EXPECT_EQ(view->property("contentY").toDouble(), 0);
}
