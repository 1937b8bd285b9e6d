/*
 * Keeps one row object for each non-null firearm it is given and saves additions and deletions
 * through the hub. BuildRows replaces the rows as a whole, while AddFirearm and RemoveFirearm
 * change rows_ and the stored list together; all three go through RenumberRows, which tells the
 * screen. A deletion starts at a row, passes through PromptFirearmRemoval and its popup, and
 * reaches RemoveFirearm from the popup's callback.
 */
#include "accounts/profile/ProfileController.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"

// The profile's firearm list: its rows, and adding and deleting a firearm with the templates and
// tournaments that use it.

void ProfileController::BuildRows(const Json::List<Firearm>& firearms)
{
    // The old rows outlive the change signal: RenumberRows first tells views of the new list, and
    // only then are the old objects released with deleteLater.
    const QList<GunRowController*> old = rows_;
    rows_.clear();
    QPointer<ProfileController> self(this);
    for (const auto& firearm : firearms) {
        if (!firearm)
            continue;
        auto* row = new GunRowController(this);
        row->Setup(firearm, [self](GunRowController* r) {
            if (self)
                self->PromptFirearmRemoval(r);
        });
        rows_ << row;
    }
    // Set before RenumberRows, whose signal also announces this flag; an empty list thus counts as
    // loaded with no rows.
    firearmsLoaded_ = true;
    RenumberRows();
    for (GunRowController* row : old)
        row->deleteLater();
}

QVariantList ProfileController::FirearmObjects() const
{
    QVariantList list;
    for (GunRowController* row : rows_)
        list << QVariant::fromValue(row);
    return list;
}

void ProfileController::RenumberRows()
{
    // Deleting the middle of three rows leaves indexes 0 and 1, each told a count of 2.
    for (int i = 0; i < rows_.size(); ++i)
        rows_[i]->UpdateVisuals(i, int(rows_.size()));
    emit firearmsChanged();
}

void ProfileController::ShowAddFireArmPopup()
{
    if (!stringPopup)
        return;
    QPointer<ProfileController> self(this);
    stringPopup->Activate(
        StringPopupController::LocalizedConfig{titleText, placeholderText, buttonText},
        [self](const QString& name) {
            if (self)
                self->AddFirearm(name);
        },
        QString(), false);
}

void ProfileController::AddFirearm(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    DataManager* hub = DataManager::Instance();
    auto firearm = Firearm::New(trimmed);
    hub->Firearms->Push(firearm);
    hub->Firearms->WriteChanges();
    auto* row = new GunRowController(this);
    QPointer<ProfileController> self(this);
    row->Setup(firearm, [self](GunRowController* r) {
        if (self)
            self->PromptFirearmRemoval(r);
    });
    rows_ << row;
    RenumberRows();
}

void ProfileController::PromptFirearmRemoval(GunRowController* row)
{
    DataManager* hub = DataManager::Instance();
    if (!row || !boolPopup)
        return;
    const auto firearm = hub->Firearms->Get(row->FirearmID());
    if (!firearm)
        return;
    // Looked up once, so that the number in the warning and the templates removed later come from
    // the same list.
    const auto linked = hub->Templates->Value()->GetAllWithFirearm(row->FirearmID());
    const QString count = QString::number(linked.size());
    QPointer<ProfileController> self(this);
    QPointer<GunRowController> target(row);
    boolPopup->Activate(
        BoolPopupController::Config{
            Localisation::Format(Localisation::Text(deleteTitle), {firearm->name}),
            Localisation::Format(Localisation::Text(linked.empty() ? deleteUnrefGunWarning : deleteRefGunWarning),
                                 {count}),
            Localisation::Text(deleteConfirm), Localisation::Text(deleteCancel)},
        [self, target, firearm, linked] {
            // If BuildRows replaced the row while the popup was open, target is null once that row
            // is destroyed, and nothing is deleted.
            if (self && target)
                self->RemoveFirearm(target, firearm, linked);
        },
        {});
}

void ProfileController::RemoveFirearm(GunRowController* row, const std::shared_ptr<Firearm>& firearm,
                                      const Json::List<UserSession>& linked)
{
    DataManager* hub = DataManager::Instance();
    rows_.removeAll(row);
    row->deleteLater();
    const auto list = hub->Firearms->Value();
    // Matches by pointer, so another firearm with the same name stays.
    std::erase(*list, firearm);
    hub->Firearms->WriteChanges();
    hub->Templates->Value()->RemoveAll(linked);
    hub->Templates->WriteChanges();
    RenumberRows();
}
