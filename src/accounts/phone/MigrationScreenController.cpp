/*
 * Leads from the warning through the base class's number and code pages to a page with counts of
 * the old data, and then runs the migration. The sign-in with the code comes first, then
 * GetOldData, and ShowConfirmation reads what that left in the hub's oldData. After
 * StartMigration, CloseScreen no longer just unloads the screen but ends in a logout.
 */
#include "accounts/phone/MigrationScreenController.h"

#include "accounts/auth/LoginManager.h"
#include "data/hub/DataManager.h"
#include "ui/navigation/UIManager.h"
#include "ui/popups/OverlayManager.h"

MigrationScreenController::MigrationScreenController(QObject* parent) : PhoneCodeFlow(parent) {}

void MigrationScreenController::StartMigration()
{
    // The account stays signed in: the code proves the old number for this sign-in only, and the
    // migration writes into the account that started it.
    startedVerification_ = true;
    // startedVerification is announced by pageChanged, so the flag has to be set before the page
    // changes; the other way round, bindings would read the old value.
    ShowPage(PhonePage);
}

void MigrationScreenController::CompletePhoneVerification()
{
    if (!CanSendCode())
        return;
    OverlayManager::Instance()->SetLoadingOverlay(true);
    verificationCode_ = TypedCode();
    QPointer<MigrationScreenController> self(this);
    LoginManager::Instance()->SignInForMigration(verificationCode_, [self](const auto& answer) {
        // A destroyed screen ends the chain just as a failure does, so no old data is fetched for
        // it. On success the overlay stays up, because the second request follows at once.
        if (const auto failure = FailureText(answer); failure || !self) {
            OverlayManager::Instance()->SetLoadingOverlay(false);
            if (self)
                self->ShowError(failure);
            return;
        }
        DataManager::Instance()->GetOldData(self->codePhoneNumber_, [self](const std::optional<QString>& report) {
            OverlayManager::Instance()->SetLoadingOverlay(false);
            if (!self)
                return;
            if (report)
                self->ShowError(report);
            else
                self->ShowConfirmation();
        });
    });
}

void MigrationScreenController::ShowConfirmation()
{
    ShowPage(ConfirmationPage);
    // Counts from an earlier visit are cleared first, so that the page does not show them while
    // the listeners wait.
    templateCount_ = sessionCount_ = -1;
    emit countsChanged();
    auto* oldData = DataManager::Instance()->oldData.get();
    if (!oldData)
        return;
    QPointer<MigrationScreenController> self(this);
    // Each count arrives and is announced by itself: there may be 12 templates while the sessions
    // are still at -1. Registering under this object lets StopListening remove both by owner.
    oldData->templates->AddOneTimeListener(this, [self, oldData](const auto&) {
        if (!self)
            return;
        self->templateCount_ = oldData->TemplateCount();
        emit self->countsChanged();
    });
    oldData->sessions->AddOneTimeListener(this, [self, oldData](const auto&) {
        if (!self)
            return;
        self->sessionCount_ = oldData->SessionCount();
        emit self->countsChanged();
    });
}

void MigrationScreenController::CompleteMigration()
{
    OverlayManager::Instance()->SetLoadingOverlay(true);
    QPointer<MigrationScreenController> self(this);
    DataManager::Instance()->DoMigration([self](const std::optional<QString>& report) {
        OverlayManager::Instance()->SetLoadingOverlay(false);
        if (!self || !self->confirmationPopup) {
            // Nobody is left to tell: the way out is the same either way.
            UIManager::Instance()->LogoutAndReturnToSignin();
            return;
        }
        if (report)
            qWarning().noquote() << QStringLiteral("Migration failed: ") + *report;
        // Success and failure differ only in their text; both go on to ReturnToSignin from the
        // popup's callback.
        self->confirmationPopup->Activate(
            report ? self->migrationFailedPopupConfig : self->migrationCompletePopupConfig, [self] {
                if (self)
                    self->ReturnToSignin();
            });
    });
}

void MigrationScreenController::CloseScreen()
{
    // Before StartMigration only the warning has been shown, so the screen is unloaded and the
    // user stays signed in.
    if (!startedVerification_) {
        UIManager::Instance()->UnloadTransientScreen();
        return;
    }
    // With no popup to ask through, leaving is not held up by the question.
    if (!boolPopup) {
        ReturnToSignin();
        return;
    }
    QPointer<MigrationScreenController> self(this);
    boolPopup->Activate(
        cancelPopupConfig,
        [self] {
            if (self)
                self->ReturnToSignin();
        },
        nullptr);
}

void MigrationScreenController::ReturnToSignin()
{
    StopListening();
    UIManager::Instance()->LogoutAndReturnToSignin();
}

void MigrationScreenController::OnDisable()
{
    StopListening();
}

void MigrationScreenController::StopListening()
{
    // This can run twice for one screen, from ReturnToSignin and from OnDisable. InstanceExists is
    // asked first, so that a hub already gone is not asked for.
    auto* hub = DataManager::InstanceExists() ? DataManager::Instance() : nullptr;
    if (hub && hub->oldData) {
        hub->oldData->templates->RemoveListeners(this);
        hub->oldData->sessions->RemoveListeners(this);
    }
}
