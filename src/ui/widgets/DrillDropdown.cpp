/*
 * Builds a dropdown of a no-drill entry, built-in drills, the user's own drills and an add entry,
 * in that order. Awake reads the own drills from the preferences, then HandleDrills makes the
 * options; AddAndSelectDrill stores a new one and makes them again. Positions carry the meaning:
 * index 0 is no drill and addIndex_ is the add entry, so code that changes the order has to keep
 * Value and SetValueWithoutNotify in step.
 */
#include "ui/widgets/DrillDropdown.h"

#include "data/records/Constants.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/widgets/PopupTerms.h"

#include <QDebug>

namespace {
QString Key(int index)
{
    return QStringLiteral("drill") + QString::number(index);
}
} // namespace

DrillDropdown::DrillDropdown(QObject* parent) : Component(parent), dropdown_(new DropdownControl(this))
{
    connect(dropdown_, &DropdownControl::currentIndexChanged, this, &DrillDropdown::selectionChanged);
}

void DrillDropdown::Awake()
{
    LoadCustomDrills();
    HandleDrills();
}

void DrillDropdown::LoadCustomDrills()
{
    PreferenceStore& prefs = Runtime::Current().Preferences();
    while (loaded_ < limit) {
        // NoLoad() doubles as the default for an absent key, so reading ends at the first gap:
        // with "drill0" and "drill2" stored, just the first is loaded.
        const QString tempLoaded = prefs.GetString(Key(loaded_), NoLoad());
        if (tempLoaded == NoLoad())
            break;
        customDrills_.append(tempLoaded);
        ++loaded_;
    }
}

void DrillDropdown::HandleDrills()
{
    allDrills_.clear();
    for (const QString& drill : Constants::Drills::AllDrills)
        allDrills_.append(drill);
    allDrills_ += customDrills_;

    // The first entry is tinted by the look; the add entry says why it is off once the list is full.
    const bool full = loaded_ >= limit;
    QStringList options{Localisation::Text(unselectedText)};
    options += allDrills_;
    options.append(full ? Localisation::Format(Localisation::Text("WIDGET.DRILL_LIMIT"), {QString::number(limit)})
                        : Localisation::Text(addText));
    // With 3 built-in and 2 own drills there are 7 options: none at 0, drills at 1 to 5, add at 6.
    addIndex_ = int(options.size()) - 1;

    // Cut off during the rebuild, so that index changes made by refilling are not handled as the
    // user's choice.
    disconnect(choice_);
    dropdown_->ClearOptions();
    dropdown_->AddOptions(options);
    dropdown_->SetFirstOptionColor(unselectedColor);
    dropdown_->SetOptionEnabled(addIndex_, !full);
    dropdown_->SetValueWithoutNotify(0);
    choice_ = connect(dropdown_, &DropdownControl::valueChanged, this, &DrillDropdown::HandleValueChanged);
    emit selectionChanged();
}

std::optional<QString> DrillDropdown::Value() const
{
    const int index = dropdown_->CurrentIndex();
    // Covers a dropdown with no current entry (a negative index) as well as the first and the add
    // entry.
    if (index <= 0 || index >= addIndex_)
        return std::nullopt;
    return dropdown_->Options().at(index);
}

void DrillDropdown::SetValue(const std::optional<QString>& name)
{
    SetValueWithoutNotify(name);
    Raise();
}

void DrillDropdown::SetValueWithoutNotify(const std::optional<QString>& name)
{
    if (!name || name->trimmed().isEmpty()) {
        dropdown_->SetValueWithoutNotify(0);
        return;
    }
    // The + 1 skips the no-drill entry. An unknown name gives -1 + 1 = 0 and so selects no drill.
    dropdown_->SetValueWithoutNotify(int(allDrills_.indexOf(*name)) + 1);
}

void DrillDropdown::HandleValueChanged(int index)
{
    if (index == addIndex_) {
        // Done before the popup opens, so a cancelled entry leaves no drill selected rather than
        // the add entry.
        dropdown_->SetValue(0); // runs this handler again, which reports no drill
        if (loaded_ < limit && stringPopup) {
            // The popup may call back after this dropdown has been deleted; the QPointer is null
            // by then.
            QPointer<DrillDropdown> self(this);
            stringPopup->Activate(
                addDrillConfig,
                [self](const QString& name) {
                    if (self)
                        self->AddAndSelectDrill(name);
                },
                QString(), false);
        }
    }
    Raise();
}

void DrillDropdown::AddAndSelectDrill(const QString& typed)
{
    // A name typed with spaces around it would never match the same drill chosen again.
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return;
    if (loaded_ >= limit) {
        qWarning().noquote()
            << QStringLiteral("DrillDropdown: already %1 custom drills, not adding \"%2\"").arg(limit).arg(name);
        return;
    }
    if (name == NoLoad()) {
        // Stored, it would end the reading of the drills and hide every later one.
        qWarning().noquote() << QStringLiteral("DrillDropdown: a drill cannot be named %1").arg(name);
        return;
    }
    customDrills_.append(name);
    // loaded_ is both the count and the next free key: with 2 stored, the new one goes to
    // "drill2". Keys must stay without gaps to be read back.
    Runtime::Current().Preferences().SetString(Key(loaded_), name);
    ++loaded_;
    HandleDrills();
    // Has to follow HandleDrills, which lists the new name and resets the selection to 0. For a
    // name already listed, the first match is selected.
    SetValue(name);
}

QVariantMap DrillDropdown::AddDrillConfig() const
{
    return PopupTermsToMap(addDrillConfig);
}

void DrillDropdown::SetAddDrillConfig(const QVariantMap& config)
{
    addDrillConfig = PopupTermsFromMap(config);
}

QVariant DrillDropdown::ValueVariant() const
{
    const auto value = Value();
    // A QVariant holding nullptr reaches QML as null, where an empty QVariant would be undefined.
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

void DrillDropdown::SetValueVariant(const QVariant& value)
{
    // Null and undefined from QML both mean no drill; a blank string ends up the same in
    // SetValueWithoutNotify.
    SetValue(value.isNull() || !value.isValid() ? std::nullopt : std::optional<QString>(value.toString()));
}

void DrillDropdown::Raise()
{
    emit valueChanged(ValueVariant());
}
