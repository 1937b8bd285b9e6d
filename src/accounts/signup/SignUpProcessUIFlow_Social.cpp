/*
 * Collects the name for an account that is already signed in, as a wizard with a single step.
 * Prepare waits for the login, offers the provider's name and sets ready_, without which
 * TryNextStep does nothing. Finish then waits for the profile, puts the name in, saves, and opens
 * the next screen only if the save succeeded. Convert brings in a guest's data when the user
 * agrees; it shares working_ with Finish, so next and previous are blocked while either runs.
 */
#include "accounts/signup/SignUpProcessUIFlow_Social.h"

#include "accounts/auth/FacebookManager.h"
#include "accounts/auth/LoginManager.h"
#include "accounts/signup/GuestCarryOver.h"
#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"
#include "ui/navigation/UIManager.h"
#include "ui/popups/BoolPopupController.h"
#include "ui/popups/OverlayManager.h"

#include <QDebug>

SignUpProcessUIFlow_Social::SignUpProcessUIFlow_Social(QObject* parent) : WizardSteps(1, parent) {}

void SignUpProcessUIFlow_Social::Start()
{
    StartRoutine(Prepare());
}

Routine SignUpProcessUIFlow_Social::Prepare()
{
    AskToKeepGuestData(boolPopup.data(), this);
    co_await LoginManager::Instance()->UntilReady();
    const auto profile = DataManager::Instance()->UserData->Value();
    // A provider's name is offered; the user may change it.
    if (profile && name_.isEmpty()) {
        const QString given = LoginManager::Instance()->DisplayName();
        // Cut to the limit so that a long provider name does not leave next disabled: 40
        // characters become the first 32.
        if (!given.isEmpty())
            SetName(given.left(maxNameLength));
    }
    ready_ = true;
    emit readyChanged();
    ShowStep(0);
}

void SignUpProcessUIFlow_Social::SetName(const QString& name)
{
    // Assigned first because NextEnabled reads it. The field keeps what was typed even when the
    // profile gets an empty name: "Al" is too short to be stored, "Ann" is stored.
    name_ = name;
    if (auto profile = DataManager::Instance()->UserData->Value())
        profile->name = NextEnabled() || name_.isEmpty() ? name_ : QString();
    emit inputChanged();
}

bool SignUpProcessUIFlow_Social::NextEnabled() const
{
    return !working_ && name_.size() >= minNameLength && name_.size() <= maxNameLength;
}

void SignUpProcessUIFlow_Social::TryNextStep()
{
    if (!NextEnabled() || !ready_)
        return;
    StartRoutine(Finish());
}

Routine SignUpProcessUIFlow_Social::Finish()
{
    working_ = true;
    emit inputChanged();
    OverlayManager::Instance()->ShowLoadingOverlay();
    DataManager* hub = DataManager::Instance();
    const QString userID = LoginManager::Instance()->UserId().value_or(QString());
    // The profile is read only after the fetch, and the name is set on it again, since it need not
    // be the object SetName wrote to.
    co_await hub->UserData->UntilFetch();
    const auto profile = hub->UserData->Value();
    profile->name = name_;
    // The social screens find a Facebook user by this id.
    if (FacebookManager::InstanceExists() && FacebookManager::Instance()->token)
        profile->facebookID = FacebookManager::Instance()->token->userId;
    MakeProfileTheAccounts(*hub, userID);
    // The save does not depend on what MakeProfileTheAccounts returns, because the name has to be
    // written in any case.
    const bool saved = co_await YieldTask{hub->UserData->WriteChanges()};
    if (!saved) {
        OverlayManager::Instance()->HideLoadingOverlay();
        // Lowering working_ opens next again, so the user can retry with the same name;
        // inputChanged announces both that and the error text.
        working_ = false;
        errorText_ = Localisation::Text("SIGNUP.PROFILE_NOT_SAVED");
        emit inputChanged();
        co_return;
    }
    UIManager::Instance()->LoadUIScreen(nextScene, [] { OverlayManager::Instance()->HideLoadingOverlay(); });
}

void SignUpProcessUIFlow_Social::PreviousStep()
{
    if (!working_)
        UIManager::Instance()->LoadUIScreen(previousScene);
}

void SignUpProcessUIFlow_Social::BeginGuestConversion()
{
    qInfo().noquote() << QStringLiteral("Beginning guest conversion; loaded guest profile");
    StartRoutine(Convert());
}

Routine SignUpProcessUIFlow_Social::Convert()
{
    working_ = true;
    emit inputChanged();
    OverlayManager::Instance()->ShowLoadingOverlay();
    DataManager* hub = DataManager::Instance();
    co_await hub->UserData->UntilFetch();
    hub->UserData->LoadGuestData();
    // A name already typed or offered wins over the one in the guest's data, so it is put back
    // after the load.
    if (!name_.isEmpty())
        hub->UserData->Value()->name = name_;
    std::optional<QString> report;
    co_await CarryOverGuestData(LoginManager::Instance()->UserId().value_or(QString()), report);
    OverlayManager::Instance()->HideLoadingOverlay();
    working_ = false;
    // A carry-over without a report also clears an error left from an earlier attempt.
    errorText_ = report.value_or(QString());
    emit inputChanged();
}

// Nothing has to be undone here, since this class loads guest data only in Convert.
void SignUpProcessUIFlow_Social::SkipGuestConversion()
{
    qInfo().noquote() << QStringLiteral("Skipping guest conversion");
}

void SignUpProcessUIFlow_Social::WriteProfile()
{
    DataManager::Instance()->UserData->WriteChanges();
}
