/*
 * Restores, shows and stores the paper choice. A stored choice and one confirmed in the popup both
 * pass through SetTargetType, which updates the label, saves the value and announces it, so
 * listeners hear of a restored choice just as of a new one.
 */
#include "vision/paper/SingleTargetSelectionButton.h"

#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"

SingleTargetSelectionButton::SingleTargetSelectionButton(QObject* parent)
    : Component(parent),
      unsetText(Localisation::Text("CAMERA.PAPER_NONE")),
      whiteText(Localisation::Text("CAMERA.PAPER_WHITE")),
      greyText(Localisation::Text("CAMERA.PAPER_GREY"))
{
}

void SingleTargetSelectionButton::OnEnable()
{
    PreferenceStore& prefs = Runtime::Current().Preferences();
    const QString key = QString::fromLatin1(targetTypePlayerPref);
    if (prefs.HasKey(key)) {
        const int stored = prefs.GetInt(key);
        // A value this app does not know leaves the choice open.
        if (stored == int(SingleTargetType::White) || stored == int(SingleTargetType::Grey))
            SetTargetType(SingleTargetType(stored));
        else
            UpdateUI();
    } else {
        UpdateUI();
    }
    // Still unset after the restore, so the popup opens by itself with nothing selected.
    if (!type && popup)
        popup->Activate(std::nullopt, [this](SingleTargetType t) { SetTargetType(t); });
}

// Passing the current type preselects it in the popup; an unset type clears the selection there.
void SingleTargetSelectionButton::HandleClick()
{
    if (popup)
        popup->Activate(type, [this](SingleTargetType t) { SetTargetType(t); });
}

// The type must be set before UpdateUI, which derives the label from it, and the value is stored
// before listeners are told.
void SingleTargetSelectionButton::SetTargetType(SingleTargetType targetType)
{
    type = targetType;
    UpdateUI();
    Runtime::Current().Preferences().SetInt(QString::fromLatin1(targetTypePlayerPref), int(targetType));
    emit targetSelected(int(targetType));
}

void SingleTargetSelectionButton::UpdateUI()
{
    if (!type)
        label_ = unsetText;
    else if (*type == SingleTargetType::White)
        label_ = whiteText;
    else if (*type == SingleTargetType::Grey)
        label_ = greyText;
    // Also notifies the type property, which has no signal of its own.
    emit changed();
}
