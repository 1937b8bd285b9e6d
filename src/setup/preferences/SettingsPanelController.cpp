/*
 * Carries the steps shared by the settings panels: showing and hiding, first-run setup, and saving
 * a change with an optional sound preview.
 */
#include "setup/preferences/SettingsPanelController.h"

#include "data/hub/DataManager.h"
#include "session/audio/AudioManager.h"

#include <QQuickItem>

bool SettingsPanelController::IsShown() const
{
    return Item() && Item()->isVisible();
}

void SettingsPanelController::SetShown(bool shown)
{
    // Setting the current state again emits nothing, and a panel without an item stays unshown.
    if (!Item() || Item()->isVisible() == shown)
        return;
    Item()->setVisible(shown);
    emit shownChanged();
}

void SettingsPanelController::Start()
{
    sounds = FindSounds();
    LoadSettings();
    AddListeners();
}

UserProfile& SettingsPanelController::Profile()
{
    return *DataManager::Instance()->UserData->Value();
}

void SettingsPanelController::SaveSettings()
{
    DataManager::Instance()->UserData->WriteChanges();
}

void SettingsPanelController::Apply(const std::function<void()>& write,
                                    const std::function<void(SessionSounds&)>& preview)
{
    write();
    SaveSettings();
    // A panel without a sound set still saves; only the preview is skipped.
    if (preview && sounds) {
        sounds->manager->StopAll();
        preview(*sounds);
    }
}
