/*
 * Builds a whole template editor from real widgets over the hub of SetupFixture. The constructor
 * works from the inside out: toggles and option lists, then the setting rows that hold them, then
 * the editor, which gets the rows both as named pointers and as one ordered list. Tests click
 * toggles by index or set values on the dropdowns. They read the outcome from the editor, from the
 * stored templates, from the count of template changes and from the sessions handed over for
 * calibration.
 */
#pragma once

#include "SetupFixture.h"
#include "setup/editor/TemplateEditorController.h"
#include "ui/widgets/OptionLists.h"

// Every row of the training editor with its widgets, as the Train tab declares them.
struct ToggleRow {
    // Declared before the toggles, so it outlives them when the row is destroyed.
    ToggleGroup group;
    // Held by pointer so each toggle keeps its address while the vector grows; the groups below
    // store those addresses.
    std::vector<std::unique_ptr<Toggle>> toggles;
    explicit ToggleRow(int count)
    {
        for (int i = 0; i < count; ++i) {
            toggles.push_back(std::make_unique<Toggle>());
            toggles.back()->SetGroup(&group);
        }
    }
    // The index is not checked and must lie from 0 to count - 1, so 0 to 2 for the three targets.
    Toggle& operator[](int i) { return *toggles[size_t(i)]; }
};

class EditorFixture : public SetupFixture {
protected:
    EditorFixture()
    {
        auto profile = Hub().UserData->Value();
        profile->standardSystem = profile->proSystem = true;
        profile->distanceMetric = Constants::DistanceType::Feet;
        Hub().Templates->AddListener(nullptr, [this](const auto&) { ++writes; });
        // Reset after the listener is added, so a call made during the adding is not taken for a
        // write.
        writes = 0;

        targetGroup.group = &targets.group;
        targetGroup.SetPairs(
            {{&targets[0], 0, true, false}, {&targets[1], 1, false, true}, {&targets[2], 2, false, true}});
        modeGroup.group = &modes.group;
        // The values start at 1 while the toggles start at 0, so modes[2] stands for mode 3. The
        // session types are shifted the same way: types[0] is 1, by time, and types[1] is 2, by
        // shots.
        modeGroup.SetPairs({{&modes[0], 1, false, true},
                            {&modes[1], 2, false, true},
                            {&modes[2], 3, false, true},
                            {&modes[3], 4, false, true}});
        lightGroup.group = &lights.group;
        lightGroup.SetPairs({{&lights[0], 0}, {&lights[1], 1}});
        typeGroup.group = &types.group;
        typeGroup.SetPairs({{&types[0], 1}, {&types[1], 2}});
        // In each of these pairs toggle 0 means on and toggle 1 means off, so
        // timerToggles[0].Click() switches the shot timer on.
        for (auto [group, row] :
             {std::pair{&timerOn, &timerToggles}, {&multiOn, &multiToggles}, {&saveOn, &saveToggles}}) {
            group->trueToggle = &(*row)[0];
            group->falseToggle = &(*row)[1];
        }
        shots.SetEntriesVariant(OptionLists::ShotsPerFire());
        delays.SetEntriesVariant(OptionLists::DelayRanges());
        minutes.SetEntriesVariant(OptionLists::Minutes());
        typeShots.SetEntriesVariant(OptionLists::ShotCounts());
        counts.SetEntriesVariant(OptionLists::ShotCounts());
        breaks.SetEntriesVariant(OptionLists::Minutes());

        firearm.dropdown = &firearms;
        drill.dropdown = &drills;
        target.toggleGroup = &targetGroup;
        gameMode.toggleGroup = &modeGroup;
        shotTimer.enabledControl = &timerOn;
        shotTimer.shotControl = &shots;
        shotTimer.timerControl = &delays;
        distance.slider = &slider;
        lighting.toggleGroup = &lightGroup;
        sessionType.sessionTypeControl = &typeGroup;
        sessionType.timeControl = &minutes;
        sessionType.shotControl = &typeShots;
        multiSession.enabledControl = &multiOn;
        multiSession.countControl = &counts;
        multiSession.breakControl = &breaks;
        save.saveEnabledControl = &saveOn;
        // The order of this list is the order of the numbered headers. The session length is
        // eighth, but shows as 7 while the game-mode row is hidden, because hidden rows are not
        // counted.
        for (auto [row, term] :
             std::initializer_list<std::pair<TemplateSetting*, const char*>>{{&firearm, "SETUP.FIREARM"},
                                                                             {&drill, "SETUP.DRILL"},
                                                                             {&target, "SETUP.TARGET"},
                                                                             {&gameMode, "SETUP.GAME_MODE"},
                                                                             {&shotTimer, "SETUP.SHOT_TIMER"},
                                                                             {&distance, "SETUP.DISTANCE"},
                                                                             {&lighting, "SETUP.LIGHTING"},
                                                                             {&sessionType, "EDITOR.LENGTH"},
                                                                             {&multiSession, "EDITOR.ROUNDS"},
                                                                             {&save, "EDITOR.SAVE"}}) {
            row->headerTextTerm = row->readableName = term;
            // The cast to QObject gives rows of different classes one common type, so they fit in
            // a single QVariantList.
            rows << QVariant::fromValue(static_cast<QObject*>(row));
        }
        // Widgets are shown before the rows that use them, and the rows before the editor.
        for (Component* widget : std::initializer_list<Component*>{
                 &firearms, &drills, &targetGroup, &modeGroup, &lightGroup, &typeGroup, &timerOn, &multiOn, &saveOn,
                 &shots, &delays, &minutes, &typeShots, &counts, &breaks, &slider})
            Show(*widget, screen);
        for (Component* row :
             std::initializer_list<Component*>{&firearm, &drill, &target, &gameMode, &shotTimer, &distance, &lighting,
                                               &sessionType, &multiSession, &save})
            Show(*row, screen);
        Show(quit, quitItem);
        Show(unfinished, unfinishedItem);
        editor.firearm = &firearm;
        editor.drill = &drill;
        editor.target = &target;
        editor.gameMode = &gameMode;
        editor.shotTimer = &shotTimer;
        editor.distance = &distance;
        editor.lighting = &lighting;
        editor.sessionType = &sessionType;
        editor.multiSession = &multiSession;
        editor.save = &save;
        editor.confirmQuitPopup = &quit;
        editor.confirmUnfinishedPopup = &unfinished;
        // A fixture with other rows can call this again with its own list, as the match editor
        // does.
        editor.SetSettings(rows);
        Show(editor, panel);
        // Every handover is appended, so a session started twice would show as two entries.
        QObject::connect(&editor, &TemplateEditorController::calibrate,
                         [this](const UserSessionPtr& session) { started.push_back(session); });
    }

    // Every task of a new template done but the drill's.
    void CompleteAllButDrill()
    {
        // The firearm is put in the hub before it is selected. The name is not set here because
        // OpenNew has already given it, which leaves the drill as the change that completes the
        // template.
        auto gun = Firearm::New(QStringLiteral("Carry pistol"));
        Hub().Firearms->Push(gun);
        firearms.SetValue(gun);
        targets[0].Click(); // the single target
        // No session type is clicked: with the minutes alone, a new template is stored as a timed
        // session of 5.
        minutes.SetValue(5);
    }
    std::shared_ptr<TemplateFolder> Training() { return Library()->GetTrainingTemplates(); }

    // Counts calls of the template listener, whatever caused them, so a test that stores a
    // template as preparation sets it back to 0 first.
    int writes = 0;
    // The sizes must cover the indices used in the constructor: three targets, four modes and two
    // for each of the others.
    ToggleRow targets{3}, modes{4}, lights{2}, types{2}, timerToggles{2}, multiToggles{2}, saveToggles{2};
    FirearmDropdown firearms;
    DrillDropdown drills;
    TargetTypeToggleGroup targetGroup;
    GameModeToggleGroup modeGroup;
    LightingToggleGroup lightGroup;
    SessionTypeToggleGroup typeGroup;
    BoolToggleGroup timerOn, multiOn, saveOn;
    IntDropdown shots, minutes, typeShots, counts, breaks;
    Vector2IntDropdown delays;
    DistanceSlider slider;
    FirearmSetting firearm;
    DrillSetting drill;
    TargetTypeSetting target;
    GameModeSetting gameMode;
    ShotTimerSetting shotTimer;
    DistanceSetting distance;
    LightingSetting lighting;
    SessionTypeSetting sessionType;
    MultiSessionSetting multiSession;
    SaveTemplateSetting save;
    QQuickItem quitItem, unfinishedItem, panel;
    BoolPopupController quit;
    ConfirmationPopupController unfinished;
    // Declared after the widgets, rows and popups it points to, so it is destroyed before them.
    TemplateEditorController editor;
    QVariantList rows;
    std::vector<UserSessionPtr> started;
};
