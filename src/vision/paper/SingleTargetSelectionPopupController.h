#pragma once

#include "ui/popups/PopupController.h"
#include "vision/targets/SingleTargetType.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The popup that chooses the paper: two exclusive toggles and a confirm button that works only with
// a choice made. Its callback lasts until the next activation.
class SingleTargetSelectionPopupController : public PopupController {
    Q_OBJECT
    Q_PROPERTY(bool whiteSelected READ IsWhiteSelected NOTIFY selectionChanged)
    Q_PROPERTY(bool greySelected READ IsGreySelected NOTIFY selectionChanged)
    Q_PROPERTY(bool confirmEnabled READ IsConfirmEnabled NOTIFY selectionChanged)
    QML_ELEMENT

public:
    using Callback = std::function<void(SingleTargetType)>;
    using PopupController::PopupController;

    void Activate(std::optional<SingleTargetType> initType, Callback callback);
    Q_INVOKABLE void Confirm();
    // A toggle switched by the user; the group keeps at most one on, and none only while allowed.
    Q_INVOKABLE void Toggle(int type, bool on);

    void SetSelection(SingleTargetType type);
    void ClearSelection();
    std::optional<SingleTargetType> GetSelected() const;

    bool IsWhiteSelected() const { return white_; }
    bool IsGreySelected() const { return grey_; }
    bool IsConfirmEnabled() const { return GetSelected().has_value(); }

signals:
    void close();
    void selectionChanged();

protected:
    void DropCallbacks() override {}

private:
    Callback callback;
    bool white_ = false;
    bool grey_ = false;
    bool allowSwitchOff_ = true;
};
