/*
 * Holds the popup's selection and hands it to a callback. Activate stores the callback, sets the
 * starting selection and shows the panel; Toggle changes the selection, and Confirm passes it on
 * and emits close.
 */
#include "vision/paper/SingleTargetSelectionPopupController.h"

void SingleTargetSelectionPopupController::Activate(std::optional<SingleTargetType> initType, Callback done)
{
    callback = std::move(done);
    if (initType)
        SetSelection(*initType);
    else
        ClearSelection();
    ShowPanel();
}

void SingleTargetSelectionPopupController::SetSelection(SingleTargetType type)
{
    // Once a paper is chosen the group may no longer go back to none; only ClearSelection lifts
    // this.
    allowSwitchOff_ = false;
    white_ = type == SingleTargetType::White;
    grey_ = type == SingleTargetType::Grey;
    emit selectionChanged();
}

void SingleTargetSelectionPopupController::ClearSelection()
{
    allowSwitchOff_ = true;
    white_ = grey_ = false;
    emit selectionChanged();
}

void SingleTargetSelectionPopupController::Toggle(int type, bool on)
{
    // Any value other than White is treated as Grey.
    const bool isWhite = type == int(SingleTargetType::White);
    if (on) {
        SetSelection(isWhite ? SingleTargetType::White : SingleTargetType::Grey);
        return;
    }
    if ((isWhite ? white_ : grey_) && allowSwitchOff_) {
        (isWhite ? white_ : grey_) = false;
    }
    emit selectionChanged(); // a refused switch-off shows the toggle on again
}

std::optional<SingleTargetType> SingleTargetSelectionPopupController::GetSelected() const
{
    if (white_)
        return SingleTargetType::White;
    if (grey_)
        return SingleTargetType::Grey;
    return std::nullopt;
}

// Without a selection the callback is not run and close is not emitted. Otherwise the callback
// runs first, so the choice is already handled when close goes out.
void SingleTargetSelectionPopupController::Confirm()
{
    const auto selected = GetSelected();
    if (!selected) {
        qInfo() << "Cannot confirm until selection has been made";
        return;
    }
    if (callback)
        callback(*selected);
    emit close();
}
