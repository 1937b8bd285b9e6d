#include "accounts/startup/FirstLoginController.h"

#include "data/hub/DataManager.h"
#include "platform/runtime/Runtime.h"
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
    // The guest's profile may still be on its way: the choice waits for it rather than being lost.
    auto* profiles = DataManager::Instance()->UserData;
    profiles->AddOneTimeListener(this, [this, profiles, ownsBoardKit](const auto& profile) {
        if (profile) {
            if (!profile->standardSystem && !profile->proSystem) {
                profile->standardSystem = true;
                profile->proSystem = ownsBoardKit;
            }
            profile->doneWithSetup = true;
            profiles->WriteChanges();
        }
        if (Runtime::Current().Services().HasTemplate(QStringLiteral("UIManager")))
            UIManager::Instance()->LoadUIScreen(nextScene, std::function<void()>(), false);
    });
}
