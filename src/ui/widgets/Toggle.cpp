/*
 * Keeps the state of toggles and the rule that a group has at most one on. Taps and setters end in
 * Set, which tells the group when a toggle comes on; the group then calls Set(false) on the
 * others, which does not come back to it.
 */
#include "ui/widgets/Toggle.h"

#include <algorithm>

Toggle::~Toggle()
{
    if (group_)
        group_->Unregister(this);
}

void Toggle::SetInteractable(bool interactable)
{
    if (interactable_ == interactable)
        return;
    interactable_ = interactable;
    emit interactableChanged();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (group_ == group)
        return;
    if (group_)
        group_->Unregister(this);
    group_ = group;
    if (group_) {
        group_->Register(this);
        // A toggle that joins while on wins over the one already on, which goes off without
        // valueChanged.
        if (isOn_)
            group_->NotifyToggleOn(this, false);
    }
    emit groupChanged();
}

void Toggle::Click()
{
    if (!interactable_)
        return;
    if (isOn_ && group_ && !group_->AllowSwitchOff())
        return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify)
{
    if (isOn_ == on)
        return;
    // Stored before the group and the signals run, so their handlers already read the new state.
    isOn_ = on;
    if (on && group_)
        group_->NotifyToggleOn(this, notify);
    emit isOnChanged();
    if (notify)
        emit valueChanged(on);
}

void ToggleGroup::SetAllowSwitchOff(bool allow)
{
    if (allowSwitchOff_ == allow)
        return;
    allowSwitchOff_ = allow;
    emit allowSwitchOffChanged();
}

Toggle* ToggleGroup::FirstActiveToggle() const
{
    for (const QPointer<Toggle>& toggle : toggles_)
        if (toggle && toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify)
{
    // Goes through a copy, because a handler of the signals raised by Set may add or remove
    // toggles and would invalidate the loop over the list itself.
    for (const QPointer<Toggle>& toggle : std::vector<QPointer<Toggle>>(toggles_))
        if (toggle && toggle != on)
            toggle->Set(false, notify);
}

void ToggleGroup::Register(Toggle* toggle)
{
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
        toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle)
{
    // Also drops entries whose toggle is gone.
    std::erase_if(toggles_, [toggle](const QPointer<Toggle>& t) { return !t || t == toggle; });
}
