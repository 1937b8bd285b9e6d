/*
 * Holds a dropdown's options and selection and signals what changes. Each move of the selection
 * passes through Select; SetValue adds valueChanged to it, and Choose vets a pick before calling
 * SetValue. Refilling the options leaves the selected index as it was, so the owner sets it again
 * afterwards.
 */
#include "ui/widgets/DropdownControl.h"

#include <algorithm>

void DropdownControl::ClearOptions()
{
    options_.clear();
    // The marks are held by index, so after a refill they would disable unrelated options.
    disabled_.clear();
    emit optionsChanged();
}

void DropdownControl::AddOptions(const QStringList& options)
{
    options_ += options;
    emit optionsChanged();
}

void DropdownControl::SetFirstOptionColor(const QColor& color)
{
    if (firstOptionColor_ == color)
        return;
    firstOptionColor_ = color;
    emit optionsChanged();
}

void DropdownControl::SetOptionEnabled(int index, bool enabled)
{
    if (enabled == IsOptionEnabled(index))
        return;
    if (enabled)
        disabled_.removeAll(index);
    else
        disabled_.append(index);
    emit optionsChanged();
}

int DropdownControl::Clamp(int index) const
{
    // With three options, 7 becomes 2 and -1 becomes 0; an empty list is answered first, since
    // std::clamp needs an upper bound not below the lower.
    return options_.isEmpty() ? 0 : std::clamp(index, 0, int(options_.size()) - 1);
}

bool DropdownControl::Select(int index)
{
    index = Clamp(index);
    if (index == index_)
        return false;
    index_ = index;
    emit currentIndexChanged();
    return true;
}

void DropdownControl::SetValue(int index)
{
    if (Select(index))
        emit valueChanged(index_);
}

void DropdownControl::SetValueWithoutNotify(int index)
{
    Select(index);
}

void DropdownControl::Choose(int index)
{
    if (!interactable_ || index < 0 || index >= Count() || !IsOptionEnabled(index)) {
        emit currentIndexChanged(); // the look goes back to what is selected
        return;
    }
    SetValue(index);
}

void DropdownControl::SetInteractable(bool interactable)
{
    if (interactable_ == interactable)
        return;
    interactable_ = interactable;
    emit interactableChanged();
}
