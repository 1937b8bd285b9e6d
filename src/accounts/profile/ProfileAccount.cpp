/*
 * Serves the account part of the profile: which entries are shown, the password and e-mail forms,
 * and the ways to the phone, migration and debug screens. The Validate methods set a form's valid
 * flag and message; the Change methods go on only while that flag is set, and when the login
 * manager answers they put a refusal or a reset into the same form.
 */
#include "accounts/auth/LoginManager.h"
#include "accounts/phone/PhoneCodeFlow.h"
#include "accounts/profile/ProfileController.h"
#include "data/hub/DataManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "ui/navigation/UIManager.h"
#include "ui/popups/OverlayManager.h"

bool ProfileController::EmailLinked() const
{
    return !Guest() && LoginManager::Instance()->IsLinkedToEmail();
}

// Guests, users whose profile has not arrived yet and users who have already migrated do not get
// the entry.
bool ProfileController::MigrationShown() const
{
    const auto profile = DataManager::Instance()->UserData->PeekValue();
    return !Guest() && profile && !profile->hasMigrated;
}

QString ProfileController::PhoneNumber() const
{
    const auto profile = DataManager::Instance()->UserData->PeekValue();
    return profile ? profile->codePhoneNumber.value_or(QString()) : QString();
}

void ProfileController::ValidateNewPassword(const QString& current, const QString& next, const QString& confirmation)
{
    // An unfinished form is invalid but carries no message, so no error shows while fields are
    // still empty.
    if (current.isEmpty() || next.isEmpty() || confirmation.isEmpty()) {
        passwordForm_->Set(false);
        return;
    }
    // Tested before the password rules, so abc1 against abc2 reports the mismatch even where abc1
    // would break a rule too.
    if (next != confirmation) {
        passwordForm_->Set(false, Localisation::Text("PROFILE.PASSWORDS_DONT_MATCH"));
        return;
    }
    QString reason;
    const bool valid = LoginManager::Instance()->CheckPassword(next, &reason);
    passwordForm_->Set(valid, valid ? QString() : reason);
}

void ProfileController::ChangePassword(const QString& current, const QString& next)
{
    // No confirmation is passed in here: the comparison was made in ValidateNewPassword, and this
    // flag carries its result.
    if (!passwordForm_->Valid())
        return;
    OverlayManager::Instance()->SetLoadingOverlay(true);
    QPointer<ProfileController> self(this);
    LoginManager::Instance()->ChangePassword(current, next, [self](const auto& answer) {
        OverlayManager::Instance()->SetLoadingOverlay(false);
        if (!self)
            return;
        if (const auto failure = FailureText(answer)) {
            self->passwordForm_->Refuse(*failure);
            return;
        }
        // Success clears the flag too, so the same input is not sent a second time without another
        // validation.
        self->passwordForm_->Set(false);
        emit self->onPasswordChanged();
    });
}

void ProfileController::ValidateEmail(const QString& password, const QString& email)
{
    // The password only has to be present at this point; ChangeEmail hands it to the login
    // manager.
    if (password.isEmpty() || email.isEmpty()) {
        emailForm_->Set(false);
        return;
    }
    QString reason;
    const bool valid = LoginManager::Instance()->CheckEmail(email, &reason);
    emailForm_->Set(valid, valid ? QString() : reason);
}

void ProfileController::ChangeEmail(const QString& password, const QString& email)
{
    if (!emailForm_->Valid())
        return;
    OverlayManager::Instance()->SetLoadingOverlay(true);
    QPointer<ProfileController> self(this);
    // email is captured as a copy, because the answer may come after the caller's string is gone.
    LoginManager::Instance()->ChangeEmail(password, email, [self, email](const auto& answer) {
        OverlayManager::Instance()->SetLoadingOverlay(false);
        if (!self)
            return;
        if (const auto failure = FailureText(answer)) {
            self->emailForm_->Refuse(*failure);
            return;
        }
        self->emailForm_->Set(false);
        // The record follows the account: after a failure the return above has left the old
        // address in place.
        DataManager::Instance()->UserData->Value()->emailAddress = email;
        DataManager::Instance()->UserData->WriteChanges();
        emit self->onEmailChanged();
    });
}

void ProfileController::OpenChangePhoneNumber()
{
    UIManager::Instance()->LoadUIScreen(QStringLiteral("MenuInterface_ChangePhone"), std::function<void()>(), true);
}

void ProfileController::OpenMigration()
{
    UIManager::Instance()->LoadUIScreen(QStringLiteral("MenuInterface_Migration"), std::function<void()>(), true);
}

bool ProfileController::DebugScreenShown() const
{
    return Runtime::Current().IsDeveloperBuild();
}

void ProfileController::GoToDebugScreen()
{
    // A release build has no such screen.
    if (DebugScreenShown())
        UIManager::Instance()->LoadUIScreen(QStringLiteral("MenuInterface_Settings"));
}
