/*
 * Declares the rows of the template editor, from a common base that gives them a header, a list
 * number and a pair of task counts. A typical row points to widgets that live elsewhere and works
 * out its state from them whenever it is asked, so little is stored here. Bindings learn of a
 * change through headerChanged and tasksChanged, while valueChanged in the derived rows hands the
 * new setting to whoever keeps the template. Setters come in pairs, a plain one and one named
 * WithoutNotify. The distance row is served by a slider component that holds a position in a fixed
 * table of ranges.
 */
#pragma once

#include "data/records/UserSession.h"
#include "platform/runtime/Component.h"
#include "ui/widgets/BoolToggleGroup.h"
#include "ui/widgets/DrillDropdown.h"
#include "ui/widgets/Dropdowns.h"
#include "ui/widgets/FirearmDropdown.h"
#include "ui/widgets/ToggleGroups.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// One row of the template editor: a numbered header, the widgets of one setting, and how many of
// its tasks are done. A row is shown while it is enabled and its item is visible; a hidden row
// counts nothing. Rows hold no template: they report every change by their event.
class TemplateSetting : public Component {
    Q_OBJECT
    Q_PROPERTY(QString headerTextTerm MEMBER headerTextTerm)
    Q_PROPERTY(QString readableName MEMBER readableName)
    Q_PROPERTY(QString header READ Header NOTIFY headerChanged)
    Q_PROPERTY(int listIndex READ ListIndex NOTIFY headerChanged)
    Q_PROPERTY(int totalTasks READ TotalTasks NOTIFY tasksChanged)
    Q_PROPERTY(int doneTasks READ DoneTasks NOTIFY tasksChanged)
    QML_ELEMENT
    QML_UNCREATABLE("a row is one of its kinds")

public:
    using Component::Component;
    QString headerTextTerm; // terms
    QString readableName;

    // These defaults make a row optional: one that overrides neither adds 0 of 0 to a progress
    // count and so can't hold it back. DistanceSetting and LightingSetting rely on this.
    virtual int TotalTasks() const { return 0; }
    virtual int DoneTasks() const { return 0; }
    virtual void Refresh(int listIndex);
    void UpdateHeader();
    QString GetReadableName() const;
    QString Header() const { return header_; }
    int ListIndex() const { return listIndex_; }
    // The editor shows and hides its rows through `enabled`, which the row's item follows.
    bool IsShown() const { return IsEnabled(); }

signals:
    // Serves both header and listIndex, so both must hold their new values before it is emitted.
    void headerChanged();
    // The counts are computed on each call and not cached, so a QML binding reads them again only
    // after this signal. Some derived rows also use it as the notifier of their other properties.
    void tasksChanged();

private:
    // Starts at 1 while header_ starts empty, so a row asked before its header is built gives
    // number 1 and no text.
    int listIndex_ = 1;
    QString header_;
};

// A row with one required choice: it counts 0 of 1 until the dropdown has a value, then 1 of 1.
class DrillSetting : public TemplateSetting {
    Q_OBJECT
    Q_PROPERTY(DrillDropdown* dropdown MEMBER dropdown)
    QML_ELEMENT
public:
    using TemplateSetting::TemplateSetting;
    // The row doesn't own the widget. QPointer turns null when the widget is destroyed, which is
    // why DoneTasks tests the pointer before it asks for a value.
    QPointer<DrillDropdown> dropdown;
    int TotalTasks() const override { return 1; }
    int DoneTasks() const override { return dropdown && dropdown->Value() ? 1 : 0; }
signals:
    void valueChanged(const QVariant& drill);

protected:
    void Awake() override;
};

class FirearmSetting : public TemplateSetting {
    Q_OBJECT
    Q_PROPERTY(FirearmDropdown* dropdown MEMBER dropdown)
    QML_ELEMENT
public:
    using TemplateSetting::TemplateSetting;
    QPointer<FirearmDropdown> dropdown;
    int TotalTasks() const override { return 1; }
    // A missing dropdown counts the same as one without a choice: the task stays open, 0 of 1, and
    // the total doesn't shrink.
    int DoneTasks() const override { return dropdown && dropdown->Value() ? 1 : 0; }
signals:
    void valueChanged(const QVariant& firearmID);

protected:
    void Awake() override;
};

// Same shape as the dropdown rows, but the choice is read from a toggle group through GetValue().
class TargetTypeSetting : public TemplateSetting {
    Q_OBJECT
    Q_PROPERTY(TargetTypeToggleGroup* toggleGroup MEMBER toggleGroup)
    QML_ELEMENT
public:
    using TemplateSetting::TemplateSetting;
    QPointer<TargetTypeToggleGroup> toggleGroup;
    int TotalTasks() const override { return 1; }
    int DoneTasks() const override { return toggleGroup && toggleGroup->GetValue() ? 1 : 0; }
signals:
    void valueChanged(const QVariant& target);

protected:
    void Awake() override;
};

class GameModeSetting : public TemplateSetting {
    Q_OBJECT
    Q_PROPERTY(GameModeToggleGroup* toggleGroup MEMBER toggleGroup)
    QML_ELEMENT
public:
    using TemplateSetting::TemplateSetting;
    QPointer<GameModeToggleGroup> toggleGroup;
    int TotalTasks() const override { return 1; }
    // The total is fixed at 1, so without a mode, or without the group, this row keeps the
    // editor's count incomplete.
    int DoneTasks() const override { return toggleGroup && toggleGroup->GetValue() ? 1 : 0; }
signals:
    void valueChanged(const QVariant& mode);

protected:
    void Awake() override;
};

// A row whose size depends on its own switch: the shot and timer controls matter for the count
// only while the timer is on.
class ShotTimerSetting : public TemplateSetting {
    Q_OBJECT
    Q_PROPERTY(BoolToggleGroup* enabledControl MEMBER enabledControl)
    Q_PROPERTY(IntDropdown* shotControl MEMBER shotControl)
    Q_PROPERTY(Vector2IntDropdown* timerControl MEMBER timerControl)
    Q_PROPERTY(bool enabledControlInteractable READ EnabledControlInteractable WRITE SetEnabledControlInteractable
                   NOTIFY tasksChanged)
    QML_ELEMENT
public:
    using TemplateSetting::TemplateSetting;
    QPointer<BoolToggleGroup> enabledControl;
    QPointer<IntDropdown> shotControl;
    QPointer<Vector2IntDropdown> timerControl;

    // A missing switch reads as off, so a row that isn't wired up yet asks for nothing.
    bool On() const { return enabledControl && enabledControl->Value(); }
    // Switching on moves the total from 0 to 2, so a change of the switch has to be followed by
    // tasksChanged or the shown total goes stale.
    int TotalTasks() const override { return On() ? 2 : 0; }
    int DoneTasks() const override;
    UserSession::ShotTimer Value() const;
    void SetValue(const UserSession::ShotTimer& timer);
    void SetValueWithoutNotify(const UserSession::ShotTimer& timer);
    void SetEnabledControlWithoutNotify(bool on);
    // The property is notified by tasksChanged and has no signal of its own, so code that changes
    // it must see that signal emitted. Without a control it reads false.
    bool EnabledControlInteractable() const { return enabledControl && enabledControl->Interactable(); }
    void SetEnabledControlInteractable(bool interactable);
    void UpdateUI();
    void Notify();
signals:
    // Carries no arguments: a listener fetches the whole setting with Value().
    void valueChanged();

protected:
    void Awake() override;
};

// Combines a session type with an amount in minutes or shots, both offered by controls of their
// own.
class SessionTypeSetting : public TemplateSetting {
    Q_OBJECT
    Q_PROPERTY(SessionTypeToggleGroup* sessionTypeControl MEMBER sessionTypeControl)
    Q_PROPERTY(IntDropdown* shotControl MEMBER shotControl)
    Q_PROPERTY(IntDropdown* timeControl MEMBER timeControl)
    Q_PROPERTY(int type READ TypeInt NOTIFY tasksChanged)
    QML_ELEMENT
public:
    using TemplateSetting::TemplateSetting;
    QPointer<SessionTypeToggleGroup> sessionTypeControl;
    QPointer<IntDropdown> shotControl;
    QPointer<IntDropdown> timeControl;

    Constants::SessionType Type() const;
    // QML reads the type as a plain int through the property, and valueChanged sends it in the
    // same form, so a C++ listener has to cast it back.
    int TypeInt() const { return int(Type()); }
    // 0 stands for a missing control as well as for a value of 0, so the result alone doesn't tell
    // the two apart. Shots() behaves the same way.
    int Minutes() const { return timeControl ? timeControl->Value() : 0; }
    int Shots() const { return shotControl ? shotControl->Value() : 0; }
    // Type and amount form a single task. A known type with no valid selection still gives 0 of 1,
    // and HasValidSelection is asked only once the type is known.
    int TotalTasks() const override { return 1; }
    // Silent before a template is loaded, when no type is chosen yet.
    int DoneTasks() const override { return Constants::IsKnown(Type()) && HasValidSelection() ? 1 : 0; }
    bool HasValidSelection() const;
    void SetType(Constants::SessionType type);
    void SetMinutes(int minutes);
    void SetShots(int shots);
    // Minutes come before shots, as in valueChanged. Both are ints, so the compiler won't notice
    // if a caller swaps them.
    void SetValueWithoutNotify(Constants::SessionType type, int minutes, int shots);
    void UpdateUI(Constants::SessionType type);
    void Notify();
signals:
    void valueChanged(int type, int minutes, int shots);

protected:
    void Awake() override;
};

class MultiSessionSetting : public TemplateSetting {
    Q_OBJECT
    Q_PROPERTY(BoolToggleGroup* enabledControl MEMBER enabledControl)
    Q_PROPERTY(IntDropdown* countControl MEMBER countControl)
    Q_PROPERTY(IntDropdown* breakControl MEMBER breakControl)
    QML_ELEMENT
public:
    using TemplateSetting::TemplateSetting;
    QPointer<BoolToggleGroup> enabledControl;
    QPointer<IntDropdown> countControl;
    QPointer<IntDropdown> breakControl;

    bool MultiSessionEnabled() const { return enabledControl && enabledControl->Value(); }
    int SessionCount() const { return countControl ? countControl->Value() : 0; }
    int BreakSeconds() const { return breakControl ? breakControl->Value() : 0; }
    // Off gives 0 tasks and on gives 2, the same rule as in ShotTimerSetting, so single-session
    // templates are not held up by the count and break controls.
    int TotalTasks() const override { return MultiSessionEnabled() ? 2 : 0; }
    int DoneTasks() const override;
    void SetMultiSessionEnabled(bool on);
    // The second number is a count of sessions and the third a time in seconds; both are ints and
    // easy to swap. The signal below keeps the same order.
    void SetValueWithoutNotify(bool on, int count, int breakSeconds);
    void DisableWithoutNotify();
    void UpdateUI();
    void Notify();
signals:
    void valueChanged(bool on, int count, int breakSeconds);

protected:
    void Awake() override;
};

// The name is required only while saving is switched on. The text is kept in the row itself, and
// the name field is bound to it.
class SaveTemplateSetting : public TemplateSetting {
    Q_OBJECT
    Q_PROPERTY(BoolToggleGroup* saveEnabledControl MEMBER saveEnabledControl)
    // The name field shows this text and writes what the user types into it.
    Q_PROPERTY(QString templateName READ TemplateName WRITE SetTemplateName NOTIFY nameShown)
    Q_PROPERTY(bool nameInteractable READ SaveEnabled NOTIFY tasksChanged)
    QML_ELEMENT
public:
    using TemplateSetting::TemplateSetting;
    QPointer<BoolToggleGroup> saveEnabledControl;

    bool SaveEnabled() const { return saveEnabledControl && saveEnabledControl->Value(); }
    QString TemplateName() const { return name_; }
    void SetTemplateName(const QString& name);
    void SetSaveEnabled(bool on);
    int TotalTasks() const override { return SaveEnabled() ? 1 : 0; }
    // Returns TotalTasks() and not 1, so a name left over while saving is off gives 0 of 0 and not
    // 1 of 0. With saving on, an empty name gives 0 of 1 and a filled one 1 of 1. Spaces alone
    // count as a name here.
    int DoneTasks() const override { return !name_.isEmpty() ? TotalTasks() : 0; }
    void SetValueWithoutNotify(bool on, const QString& name);
    void SetSaveEnabledWithoutNotify(bool on);
    void SetTemplateNameWithoutNotify(const QString& name);
    // tasksChanged is also the notifier of nameInteractable, so this one signal updates both the
    // counts and whether the name field can be edited.
    void UpdateUI() { emit tasksChanged(); }
    void Notify();
signals:
    void valueChanged(bool on, const QString& name);
    // Tells the name field to read its text again; valueChanged is the separate report to the
    // template's keeper.
    void nameShown();

protected:
    void Awake() override;

private:
    QString name_;
};

// The distance row's slider: five positions, one for each stored range.
class DistanceSlider : public Component {
    Q_OBJECT
    Q_PROPERTY(int position READ Position WRITE MoveTo NOTIFY shownChanged)
    Q_PROPERTY(int positions READ Positions CONSTANT)
    Q_PROPERTY(QString label READ Label NOTIFY shownChanged)
    QML_ELEMENT
public:
    using Component::Component;
    // Assigning this field directly changes nothing else; label_ keeps its old text until it is
    // rebuilt.
    Constants::DistanceType unit = Constants::DistanceType::Feet;

    int Position() const { return position_; }
    int Positions() const { return int(Constants::UserSessionRanges.size()); }
    QString Label() const { return label_; }
    // The position is used as an index with no check here, so it must stay from 0 to Positions() -
    // 1, which is 0 to 4 for five ranges. A negative one would turn into a huge index through the
    // cast.
    QPoint Value() const { return Constants::UserSessionRanges[size_t(position_)]; }
    void SetValue(QPoint range);
    void SetValueWithoutNotify(QPoint range);
    void SetUnit(Constants::DistanceType u);
    void UpdateUI();
    // The user moved the slider.
    void MoveTo(int position);
signals:
    void valueChanged(QPoint range);
    void shownChanged();

private:
    // 0 is a valid index, so Value() gives the first range even before a range has been set.
    int position_ = 0;
    QString label_;
};

// Has no tasks and no signal of its own: a change of range is announced by the slider's
// valueChanged, so listeners connect to the slider.
class DistanceSetting : public TemplateSetting {
    Q_OBJECT
    Q_PROPERTY(DistanceSlider* slider MEMBER slider)
    QML_ELEMENT
public:
    using TemplateSetting::TemplateSetting;
    QPointer<DistanceSlider> slider;
};

// Like the distance row, it leaves the counts at 0 and declares no signal, so changes are heard
// from the toggle group.
class LightingSetting : public TemplateSetting {
    Q_OBJECT
    Q_PROPERTY(LightingToggleGroup* toggleGroup MEMBER toggleGroup)
    QML_ELEMENT
public:
    using TemplateSetting::TemplateSetting;
    QPointer<LightingToggleGroup> toggleGroup;
};
