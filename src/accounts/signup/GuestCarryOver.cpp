/*
 * Moves a guest's data into a newly made account, in an order that keeps the guest copies until
 * the end. The profile is relabelled and saved first, then the other tables are converted, and the
 * profile's guest copy is cleared last. A failure at either stage ends the routine with a text in
 * the caller's report, which must outlive the routine because it is held by reference across the
 * waits.
 */
#include "accounts/signup/GuestCarryOver.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"
#include "ui/popups/BoolPopupController.h"

#include <QDebug>
#include <QPromise>

bool GuestDataOnThisPhone()
{
    return DataManager::Instance()->UserData->HasGuestData();
}

void AskToKeepGuestData(BoolPopupController* popup, std::function<void()> keep, std::function<void()> skip)
{
    popup->Activate(BoolPopupController::LocalizedConfig{QStringLiteral("SIGNUP.GUEST_TITLE"),
                                                         QStringLiteral("SIGNUP.GUEST_MESSAGE")},
                    std::move(keep), std::move(skip));
}

// Returns false when there is no profile or it already carries this id and the registered kind.
bool MakeProfileTheAccounts(DataManager& hub, const QString& userID)
{
    const auto profile = hub.UserData->Value();
    if (!profile || (profile->id == userID && profile->userType == Constants::UserTypeValue::Registered))
        return false;
    profile->id = userID;
    profile->userType = Constants::UserTypeValue::Registered;
    return true;
}

Routine CarryOverGuestData(QString userID, std::optional<QString>& report)
{
    report.reset();
    DataManager* hub = DataManager::Instance();
    co_await hub->UserData->UntilFetch();
    MakeProfileTheAccounts(*hub, userID);
    const bool profileSaved = co_await YieldTask{hub->UserData->WriteChanges()};
    if (!profileSaved) {
        report = Localisation::Text("SIGNUP.GUEST_NOT_SAVED");
        co_return;
    }

    // The outer optional says whether an answer came, the inner one holds the failure text, if
    // any. Shared ownership keeps it alive for the callback and the wait.
    auto answered = std::make_shared<std::optional<std::optional<QString>>>();
    hub->ConvertAllGuestDataExceptProfile([answered](const std::optional<QString>& text) { *answered = text; });
    co_await WaitUntil{[answered] { return answered->has_value(); }};
    if (**answered) {
        qWarning().noquote() << QStringLiteral("Guest conversion failed: ") + ***answered;
        report = Localisation::Text("SIGNUP.GUEST_NOT_SAVED");
        co_return;
    }
    // The profile's guest copy goes last: until here a quit leaves every guest copy in place.
    hub->UserData->ClearGuestData();
    qInfo().noquote() << QStringLiteral("Guest data carried into the account");
}
