/*
 * Sends the typed code to the login manager and, once that answers without a failure, copies the
 * new number into the user's record, writes the record and unloads the screen.
 */
#include "accounts/phone/ChangePhoneNumberController.h"

#include "accounts/auth/LoginManager.h"
#include "data/hub/DataManager.h"
#include "ui/navigation/UIManager.h"
#include "ui/popups/OverlayManager.h"

void ChangePhoneNumberController::CompletePhoneVerification()
{
    if (!CanSendCode())
        return;
    OverlayManager::Instance()->SetLoadingOverlay(true);
    verificationCode_ = TypedCode();
    QPointer<ChangePhoneNumberController> self(this);
    LoginManager::Instance()->ChangePhoneNumber(verificationCode_, [self](const auto& answer) {
        // Taken down before the check of self, since the overlay is not part of this screen and
        // would stay up if the screen had gone.
        OverlayManager::Instance()->SetLoadingOverlay(false);
        if (!self)
            return;
        if (const auto failure = FailureText(answer)) {
            self->ShowError(failure);
            return;
        }
        auto profile = DataManager::Instance()->UserData->Value();
        // These three were fixed by StartPhoneVerification; the input field may have been edited
        // since.
        profile->codePhoneNumber = self->codePhoneNumber_;
        profile->phoneNumber = self->phoneNumber_;
        profile->countryCode = self->countryCode_;
        DataManager::Instance()->UserData->WriteChanges();
        UIManager::Instance()->UnloadTransientScreen();
    });
}

void ChangePhoneNumberController::CloseScreen()
{
    UIManager::Instance()->UnloadTransientScreen();
}
