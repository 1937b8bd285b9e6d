#pragma once

#include "platform/runtime/Routine.h"

#include <QPointer>
#include <QString>

#include <functional>

#include <optional>

class BoolPopupController;
class DataManager;

// What both sign-up wizards do once the account exists and the user chose to keep the guest's
// data: the profile (already the guest's, with what was typed) takes the account's id and kind
// and is written; the other tables follow; the guest's copies go only once the account holds
// them. `report` is none on success, else a text for the user; the guest copies then stay.
Routine CarryOverGuestData(QString userID, std::optional<QString>& report);

bool GuestDataOnThisPhone();
void AskToKeepGuestData(BoolPopupController* popup, std::function<void()> keep, std::function<void()> skip);

// When this phone keeps a guest's data, asks whether it goes into the new account. The wizard
// goes on meanwhile; the answer calls `keep` or `skip` while `wizard` still exists.
template <typename Wizard>
void AskToKeepGuestData(BoolPopupController* popup, Wizard* wizard)
{
    if (!GuestDataOnThisPhone() || !popup)
        return;
    QPointer<Wizard> self(wizard);
    AskToKeepGuestData(
        popup,
        [self] {
            if (self)
                self->BeginGuestConversion();
        },
        [self] {
            if (self)
                self->SkipGuestConversion();
        });
}
// Makes the cached profile the account's own: its id and the registered kind. True when it changed.
bool MakeProfileTheAccounts(DataManager& hub, const QString& userID);
