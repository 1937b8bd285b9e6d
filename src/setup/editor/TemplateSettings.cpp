/*
 * Turns changes in the setting widgets into events of the rows that own them. A row connects its
 * widgets in Awake; when the user changes one, the row first brings dependent widgets into line,
 * then emits tasksChanged for the counts and valueChanged for the editor. The setters named
 * WithoutNotify stop short of valueChanged, which is how a template can be loaded without looking
 * like an edit. A composite row reports its whole value at once, so its widgets must be settled
 * before Notify runs.
 */
#include "setup/editor/TemplateSettings.h"

#include "data/text/StringConversions.h"
#include "platform/text/Localisation.h"

// The index is kept because GetReadableName uses it later: a row refreshed with 3 has a header
// starting with "3." and appears under the same number in the list of open tasks.
void TemplateSetting::Refresh(int listIndex)
{
    listIndex_ = listIndex;
    UpdateHeader();
}

void TemplateSetting::UpdateHeader()
{
    header_ = QStringLiteral("%1. %2").arg(listIndex_).arg(Localisation::Text(headerTextTerm));
    emit headerChanged();
}

QString TemplateSetting::GetReadableName() const
{
    return QStringLiteral("%1. %2").arg(listIndex_).arg(Localisation::Text(readableName));
}

namespace {

// Each row passes its widget's change on as its own event; the counts follow.
template <typename Row, typename Widget>
void Forward(Row* row, Widget* widget, void (Widget::*changed)(const QVariant&), void (Row::*raise)(const QVariant&))
{
    // The row is the connection's context object, so the connection ends when the row is
    // destroyed. A widget not yet assigned when Awake runs is never connected.
    if (widget)
        QObject::connect(widget, changed, row, [row, raise](const QVariant& value) {
            emit row->tasksChanged();
            (row->*raise)(value);
        });
}

} // namespace

void DrillSetting::Awake()
{
    Forward(this, dropdown.data(), &DrillDropdown::valueChanged, &DrillSetting::valueChanged);
}

void FirearmSetting::Awake()
{
    Forward(this, dropdown.data(), &FirearmDropdown::valueChanged, &FirearmSetting::valueChanged);
}

void TargetTypeSetting::Awake()
{
    Forward(this, toggleGroup.data(), &TargetTypeToggleGroup::valueChanged, &TargetTypeSetting::valueChanged);
}

void GameModeSetting::Awake()
{
    Forward(this, toggleGroup.data(), &GameModeToggleGroup::valueChanged, &GameModeSetting::valueChanged);
}

// The shot timer.

void ShotTimerSetting::Awake()
{
    if (enabledControl)
        connect(enabledControl, &BoolToggleGroup::valueChanged, this, [this] {
            // The dropdowns are settled before the report, so turning the switch off reports a
            // timer whose shots and bounds are already reset.
            UpdateUI();
            Notify();
        });
    if (shotControl)
        connect(shotControl, &IntDropdown::valueChanged, this, &ShotTimerSetting::Notify);
    if (timerControl)
        connect(timerControl, &Vector2IntDropdown::valueChanged, this, &ShotTimerSetting::Notify);
    // Brings the dropdowns into line with the switch's initial state, before any event has come.
    UpdateUI();
}

int ShotTimerSetting::DoneTasks() const
{
    // A timer that is off has no finished tasks. When on, each dropdown moved off its default
    // counts one, so shots chosen without timer bounds give 1.
    if (!On())
        return 0;
    return (shotControl && !shotControl->IsDefault() ? 1 : 0) + (timerControl && !timerControl->IsDefault() ? 1 : 0);
}

UserSession::ShotTimer ShotTimerSetting::Value() const
{
    if (!On())
        return UserSession::ShotTimer::Disabled();
    return UserSession::ShotTimer::Enabled(shotControl ? shotControl->Value() : 0,
                                           timerControl ? timerControl->Value() : QPoint());
}

void ShotTimerSetting::SetValue(const UserSession::ShotTimer& timer)
{
    SetValueWithoutNotify(timer);
    Notify();
}

void ShotTimerSetting::SetValueWithoutNotify(const UserSession::ShotTimer& timer)
{
    if (enabledControl)
        enabledControl->SetValueWithoutNotify(timer.enabled());
    if (shotControl)
        shotControl->SetValueWithoutNotify(timer.shots());
    if (timerControl)
        timerControl->SetValueWithoutNotify(timer.timerBounds());
    // Runs last, with the switch already set: for a disabled timer it resets the dropdowns,
    // whatever numbers were just written.
    UpdateUI();
}

// Turning the switch off this way also resets both dropdowns. No valueChanged follows, so the
// caller must fetch Value() if it needs the outcome.
void ShotTimerSetting::SetEnabledControlWithoutNotify(bool on)
{
    if (enabledControl)
        enabledControl->SetValueWithoutNotify(on);
    UpdateUI();
}

// Locks the switch alone. With the timer forced on, the shots and bounds can still be chosen,
// because their dropdowns follow the switch's value and not its lock.
void ShotTimerSetting::SetEnabledControlInteractable(bool interactable)
{
    if (enabledControl)
        enabledControl->SetInteractable(interactable);
    emit tasksChanged();
}

void ShotTimerSetting::UpdateUI()
{
    const bool on = On();
    for (DropdownWidget* dropdown :
         {static_cast<DropdownWidget*>(shotControl.data()), static_cast<DropdownWidget*>(timerControl.data())}) {
        if (!dropdown)
            continue;
        // The reset is silent, so one flip of the switch leads to one valueChanged and not to
        // another for each dropdown.
        dropdown->SetInteractable(on);
        if (!on)
            dropdown->ResetValueWithoutNotify();
    }
    emit tasksChanged();
}

void ShotTimerSetting::Notify()
{
    emit tasksChanged();
    emit valueChanged();
}

// The session type.

void SessionTypeSetting::Awake()
{
    if (sessionTypeControl)
        connect(sessionTypeControl, &SessionTypeToggleGroup::valueChanged, this, [this] {
            // Zeroes the count of the type just left before Notify reads both counts.
            UpdateUI(Type());
            Notify();
        });
    for (IntDropdown* dropdown : {shotControl.data(), timeControl.data()})
        if (dropdown)
            connect(dropdown, &IntDropdown::valueChanged, this, &SessionTypeSetting::Notify);
}

Constants::SessionType SessionTypeSetting::Type() const
{
    return sessionTypeControl ? sessionTypeControl->GetValue() : Constants::SessionType(0);
}

bool SessionTypeSetting::HasValidSelection() const
{
    // Only the dropdown of the current type matters: with Time selected and its dropdown at the
    // default, a chosen shot count does not help. A value outside the two types is logged and
    // counts as invalid.
    switch (Type()) {
    case Constants::SessionType::Shot: return shotControl && !shotControl->IsDefault();
    case Constants::SessionType::Time: return timeControl && !timeControl->IsDefault();
    }
    qCritical() << "Something went wrong.";
    return false;
}

void SessionTypeSetting::UpdateUI(Constants::SessionType type)
{
    // The count of the type not in use is stored as 0.
    if (type == Constants::SessionType::Time && shotControl)
        shotControl->SetValueWithoutNotify(0);
    if (type == Constants::SessionType::Shot && timeControl)
        timeControl->SetValueWithoutNotify(0);
    emit tasksChanged();
}

void SessionTypeSetting::SetValueWithoutNotify(Constants::SessionType type, int minutes, int shots)
{
    if (sessionTypeControl)
        sessionTypeControl->SetValueWithoutNotify(type);
    // Has to come before the numbers are written, since it zeroes one of them. Both arguments
    // therefore end up in the dropdowns as passed, which is why SetMinutes and SetShots hand in 0
    // for the other count.
    UpdateUI(type);
    if (timeControl)
        timeControl->SetValueWithoutNotify(minutes);
    if (shotControl)
        shotControl->SetValueWithoutNotify(shots);
    emit tasksChanged();
}

void SessionTypeSetting::SetType(Constants::SessionType type)
{
    // Choosing a type this way starts afresh, with both counts at 0, even if the type was already
    // selected.
    SetValueWithoutNotify(type, 0, 0);
    Notify();
}

void SessionTypeSetting::SetMinutes(int minutes)
{
    SetValueWithoutNotify(Constants::SessionType::Time, minutes, 0);
    Notify();
}

void SessionTypeSetting::SetShots(int shots)
{
    SetValueWithoutNotify(Constants::SessionType::Shot, 0, shots);
    Notify();
}

void SessionTypeSetting::Notify()
{
    emit tasksChanged();
    emit valueChanged(int(Type()), Minutes(), Shots());
}

// Runs of several sub-sessions.

void MultiSessionSetting::Awake()
{
    if (enabledControl)
        connect(enabledControl, &BoolToggleGroup::valueChanged, this, [this] {
            UpdateUI();
            Notify();
        });
    for (IntDropdown* dropdown : {countControl.data(), breakControl.data()})
        if (dropdown)
            connect(dropdown, &IntDropdown::valueChanged, this, &MultiSessionSetting::Notify);
    UpdateUI();
}

int MultiSessionSetting::DoneTasks() const
{
    // The result runs from 0 to 2: nothing while switched off, otherwise one each for a count and
    // a break that differ from their defaults.
    if (!MultiSessionEnabled())
        return 0;
    return (countControl && !countControl->IsDefault() ? 1 : 0) + (breakControl && !breakControl->IsDefault() ? 1 : 0);
}

void MultiSessionSetting::SetMultiSessionEnabled(bool on)
{
    if (on && enabledControl)
        enabledControl->SetValueWithoutNotify(true);
    if (!on)
        DisableWithoutNotify();
    // Needed when turning on, to make the dropdowns usable. After turning off it merely repeats
    // what DisableWithoutNotify did.
    UpdateUI();
    Notify();
}

void MultiSessionSetting::SetValueWithoutNotify(bool on, int count, int breakSeconds)
{
    if (enabledControl)
        enabledControl->SetValueWithoutNotify(on);
    if (countControl)
        countControl->SetValueWithoutNotify(count);
    if (breakControl)
        breakControl->SetValueWithoutNotify(breakSeconds);
    // Follows the writes, so that a disabled setting drops its numbers: false with 3 runs and 60
    // seconds ends with both dropdowns at their defaults.
    UpdateUI();
}

void MultiSessionSetting::DisableWithoutNotify()
{
    if (enabledControl)
        enabledControl->SetValueWithoutNotify(false);
    UpdateUI();
}

void MultiSessionSetting::UpdateUI()
{
    const bool on = MultiSessionEnabled();
    for (IntDropdown* dropdown : {countControl.data(), breakControl.data()}) {
        if (!dropdown)
            continue;
        dropdown->SetInteractable(on);
        if (!on)
            dropdown->ResetValueWithoutNotify();
    }
    emit tasksChanged();
}

void MultiSessionSetting::Notify()
{
    emit tasksChanged();
    emit valueChanged(MultiSessionEnabled(), SessionCount(), BreakSeconds());
}

// Saving and the name.

void SaveTemplateSetting::Awake()
{
    if (saveEnabledControl)
        connect(saveEnabledControl, &BoolToggleGroup::valueChanged, this, [this] {
            UpdateUI();
            Notify();
        });
}

void SaveTemplateSetting::SetTemplateName(const QString& name)
{
    // Setting the same name again reports nothing, so it cannot set off another save in the
    // editor.
    if (name == name_)
        return;
    SetTemplateNameWithoutNotify(name);
    Notify();
}

void SaveTemplateSetting::SetSaveEnabled(bool on)
{
    SetSaveEnabledWithoutNotify(on);
    // Reports even if the switch did not move. In the editor this event leads to a save when
    // saving is on and no task is open.
    Notify();
}

void SaveTemplateSetting::SetValueWithoutNotify(bool on, const QString& name)
{
    SetSaveEnabledWithoutNotify(on);
    SetTemplateNameWithoutNotify(name);
}

void SaveTemplateSetting::SetSaveEnabledWithoutNotify(bool on)
{
    if (saveEnabledControl)
        saveEnabledControl->SetValueWithoutNotify(on);
    UpdateUI();
}

void SaveTemplateSetting::SetTemplateNameWithoutNotify(const QString& name)
{
    name_ = name;
    // Sent on silent changes too, because the displayed name must follow a loaded template.
    emit nameShown();
    emit tasksChanged();
}

void SaveTemplateSetting::Notify()
{
    emit tasksChanged();
    emit valueChanged(SaveEnabled(), name_);
}

// The distance slider.

void DistanceSlider::SetValue(QPoint range)
{
    SetValueWithoutNotify(range);
    // Reports the slider's own value and not the argument, as an unlisted range has fallen back to
    // the first one.
    emit valueChanged(Value());
}

void DistanceSlider::SetValueWithoutNotify(QPoint range)
{
    position_ = 0; // a range that is not listed shows as the first
    for (size_t i = 0; i < Constants::UserSessionRanges.size(); ++i)
        if (Constants::UserSessionRanges[i] == range)
            position_ = int(i);
    UpdateUI();
}

void DistanceSlider::SetUnit(Constants::DistanceType u)
{
    // Changes the label but raises no valueChanged, so a change of unit alone does not count as an
    // edit.
    unit = u;
    UpdateUI();
}

void DistanceSlider::UpdateUI()
{
    label_ = StringConversions::GetDistanceString(Value(), unit);
    emit shownChanged();
}

void DistanceSlider::MoveTo(int position)
{
    // Clamped before the comparison, so dragging on past either end raises no further events. With
    // 5 positions, a request for 7 becomes 4, and repeating it returns early.
    position = std::clamp(position, 0, Positions() - 1);
    if (position == position_)
        return;
    position_ = position;
    // The label is rebuilt before valueChanged, so listeners find text and value in agreement.
    UpdateUI();
    emit valueChanged(Value());
}
