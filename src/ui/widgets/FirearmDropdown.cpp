/*
 * Keeps a DropdownControl in step with the shared firearm list and translates between option
 * indices and firearms. A new list enters through HandleFirearms, which rebuilds the options and
 * finds the chosen firearm again. A pick arrives from the control at HandleValueChanged, which
 * notes the firearm, raises its id and, for the last entry, opens the text popup that leads to
 * AddFirearm.
 */
#include "ui/widgets/FirearmDropdown.h"

#include "data/hub/DataManager.h"
#include "ui/widgets/PopupTerms.h"

FirearmDropdown::FirearmDropdown(QObject* parent) : Component(parent), dropdown_(new DropdownControl(this)) {}

void FirearmDropdown::Awake()
{
    auto* firearms = DataManager::Instance()->Firearms;
    // The list held now is shown at once; the listener below takes care of later ones.
    HandleFirearms(firearms->Value());
    connect(dropdown_, &DropdownControl::valueChanged, this, &FirearmDropdown::HandleValueChanged);
    // Guarded by this object: never called once it is gone.
    firearms->AddListener(this, [this](const std::shared_ptr<Json::List<Firearm>>& list) { HandleFirearms(list); });
}

void FirearmDropdown::HandleFirearms(const std::shared_ptr<Json::List<Firearm>>& list)
{
    const FirearmPtr noted = selected_;
    firearms_ = list;
    QStringList options{Localisation::Text(unselectedText)};
    // Two firearms A and B give none at 0, A at 1, B at 2 and the add entry at 3. A null firearm
    // still gets an empty row, which keeps the indices in step with the list.
    if (firearms_)
        for (const FirearmPtr& firearm : *firearms_)
            options.append(firearm ? firearm->name : QString());
    options.append(Localisation::Text(addFirearmText));
    dropdown_->ClearOptions();
    dropdown_->AddOptions(options);
    dropdown_->SetFirstOptionColor(unselectedColor);
    dropdown_->SetInteractable(true);
    // Must follow the refill, as the index is clamped to the options present. If the id is gone
    // the selection falls back to none, and valueChanged is not raised for it.
    SetValueWithoutNotify(noted);
    emit selectionChanged();
}

FirearmDropdown::FirearmPtr FirearmDropdown::AtOption(int index) const
{
    // Checked against the list as well as the options, because the shared list can change before
    // the options are rebuilt.
    if (!firearms_ || index <= 0 || index > int(firearms_->size()) || index >= AddIndex())
        return nullptr;
    return (*firearms_)[size_t(index - 1)];
}

void FirearmDropdown::SetValue(const FirearmPtr& firearm)
{
    SetValueWithoutNotify(firearm);
    // Raised even if the same firearm was chosen already, unlike DropdownControl::SetValue.
    Raise();
}

void FirearmDropdown::SetValueWithoutNotify(const FirearmPtr& firearm)
{
    int option = 0;
    if (firearm && firearms_)
        for (size_t i = 0; i < firearms_->size(); ++i)
            if ((*firearms_)[i] && (*firearms_)[i]->id == firearm->id) {
                option = int(i) + 1;
                break;
            }
    // The firearm is noted before anyone hears of the move, so that a listener reads it.
    selected_ = AtOption(option);
    dropdown_->SetValueWithoutNotify(option);
    emit selectionChanged();
}

void FirearmDropdown::setValueByID(const QString& id)
{
    // Firearms are matched by id alone, so an object carrying only the id is enough for the
    // search. An unknown id selects none.
    auto probe = std::make_shared<Firearm>();
    probe->id = id;
    SetValue(id.isEmpty() ? nullptr : probe);
}

void FirearmDropdown::HandleValueChanged(int index)
{
    selected_ = AtOption(index);
    emit selectionChanged();
    Raise();
    // With two firearms the add entry is index 3 of 4. Going back to 0 re-enters this handler once
    // and stops there, since the none and add entries make the count at least 2.
    if (index + 1 == dropdown_->Count()) {
        dropdown_->SetValue(0); // runs this handler again, which reports no firearm
        if (stringPopup) {
            // The popup may answer after this dropdown is destroyed; the QPointer is null by then
            // and the name is dropped.
            QPointer<FirearmDropdown> self(this);
            stringPopup->Activate(
                addFirearmConfig,
                [self](const QString& name) {
                    if (self)
                        self->AddFirearm(name);
                },
                QString(), false);
        }
    }
}

void FirearmDropdown::AddFirearm(const QString& name)
{
    // Named as the profile's firearm list names one.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    const FirearmPtr firearm = Firearm::New(trimmed);
    auto* cache = DataManager::Instance()->Firearms;
    cache->Push(firearm);
    // The options have to contain the new firearm before SetValue looks for its id, or the search
    // would end at none.
    HandleFirearms(cache->Value());
    SetValue(firearm);
}

QVariantMap FirearmDropdown::AddFirearmConfig() const
{
    return PopupTermsToMap(addFirearmConfig);
}

void FirearmDropdown::SetAddFirearmConfig(const QVariantMap& config)
{
    addFirearmConfig = PopupTermsFromMap(config);
}

QVariant FirearmDropdown::FirearmID() const
{
    // A QVariant holding nullptr reaches QML as null, where an empty QVariant would be undefined.
    return selected_ ? QVariant(selected_->ID()) : QVariant::fromValue(nullptr);
}

void FirearmDropdown::Raise()
{
    emit valueChanged(FirearmID());
}
