#include "accounts/startup/FirstLoginController.h"

#include "data/hub/DataManager.h"
#include "ui/navigation/UIManager.h"

void FirstLoginController::OnEnable()
{
    finishing_ = false;
    DataManager::Instance()->UserData->AddOneTimeListener(this, [this](const auto& profile) {
        needsKitChoice_ = profile && !profile->standardSystem && !profile->proSystem;
        emit changed();
    });
}

void FirstLoginController::Finish(bool ownsBoardKit)
{
    if (finishing_)
        return; // a double tap acts once
    finishing_ = true;
    auto* profiles = DataManager::Instance()->UserData;
    if (auto profile = profiles->PeekValue()) {
        if (needsKitChoice_) {
            profile->standardSystem = true;
            profile->proSystem = ownsBoardKit;
        }
        profile->doneWithSetup = true;
        profiles->WriteChanges();
    }
    UIManager::Instance()->LoadUIScreen(nextScene, std::function<void()>(), false);
}
