#pragma once

#include "data/records/Constants.h"
#include "platform/runtime/Component.h"
#include "platform/text/Localisation.h"
#include "ui/widgets/DropdownControl.h"

#include <QColor>
#include <QDebug>
#include <QPoint>
#include <QVariantList>

#include <vector>

// What every typed dropdown shows to a screen, whatever its value type.
class DropdownWidget : public Component {
    Q_OBJECT
    Q_PROPERTY(DropdownControl* dropdown READ Dropdown CONSTANT)
    Q_PROPERTY(QColor firstEntryColor READ FirstEntryColor WRITE SetFirstEntryColor NOTIFY firstEntryColorChanged)
    Q_PROPERTY(bool isDefault READ IsDefault NOTIFY selectionChanged)
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)
    // The options as {value, label, locLabel} objects, in display order.
    Q_PROPERTY(QVariantList entries READ EntriesVariant WRITE SetEntriesVariant NOTIFY entriesChanged)
    QML_ANONYMOUS

public:
    explicit DropdownWidget(QObject* parent = nullptr);

    DropdownControl* Dropdown() const { return dropdown_; }
    QColor FirstEntryColor() const { return firstEntryColor_; }
    void SetFirstEntryColor(const QColor& color);
    bool IsDefault() const { return dropdown_->CurrentIndex() == 0; }
    Q_INVOKABLE void ResetValueWithoutNotify() { dropdown_->SetValueWithoutNotify(0); }
    bool Interactable() const { return dropdown_->Interactable(); }
    void SetInteractable(bool interactable) { dropdown_->SetInteractable(interactable); }

    virtual QVariantList EntriesVariant() const = 0;
    virtual void SetEntriesVariant(const QVariantList& entries) = 0;

signals:
    void firstEntryColorChanged();
    void selectionChanged();
    void interactableChanged();
    void entriesChanged();

protected:
    void Awake() override
    {
        built_ = true;
        GenerateList();
    }
    // The options are built once the screen has given its stored values, and on every change after.
    bool IsBuilt() const { return built_; }
    // The user's choices are typed only from the first frame on.
    void Start() override { listening_ = true; }
    virtual void GenerateList() = 0;
    virtual void OnChoice(int index) = 0;
    // Reads one entry of a list given by a screen: {value, label, locLabel}, or a bare value.
    static void ReadEntry(const QVariant& item, QVariant& value, QString& label, QString& locLabel);

private:
    DropdownControl* dropdown_;
    QColor firstEntryColor_ = Qt::white;
    bool listening_ = false;
    bool built_ = false;
};

// The text form of an option's value.
inline QString DropdownValueText(int value)
{
    return QString::number(value);
}
inline QString DropdownValueText(const QPoint& value)
{
    return QStringLiteral("(%1, %2)").arg(value.x()).arg(value.y());
}
// The enumeration's name.
QString DropdownValueText(Constants::GunShotSoundType value);
QString DropdownValueText(Constants::SoundModeType value);

// One option of a typed dropdown.
template <typename T>
struct DropdownEntry {
    T value{};
    QString label;    // shown when the term gives no text
    QString locLabel; // the term of the option's format

    DropdownEntry() = default;
    DropdownEntry(T v, QString l, QString term) : value(v), label(std::move(l)), locLabel(std::move(term)) {}

    T GetValue() const { return value; }
    QString ToString() const { return DropdownValueText(value); }
    // The option's format in the current language, or its label.
    QString GetFormat() const
    {
        if (!locLabel.isEmpty())
            if (auto text = Localisation::Lookup(locLabel.toUtf8().constData()))
                return *text;
        qWarning().noquote() << QStringLiteral("%1: Could not find localization for %2")
                                    .arg(QStringLiteral("AbstractDropdown"), ToString());
        return label;
    }
};

// A dropdown whose options each stand for a value of type T. Option i shows entry i; option 0 is
// the default, which the setting rows use for a value not chosen yet.
template <typename T>
class AbstractDropdown : public DropdownWidget {
public:
    using Entry = DropdownEntry<T>;
    using DropdownWidget::DropdownWidget;

    T Value() const
    {
        const int index = Dropdown()->CurrentIndex();
        return index >= 0 && index < int(entries_.size()) ? entries_[size_t(index)].value : T{};
    }
    // Reports the value now selected, which is the old one when `v` is not listed.
    void SetValue(T v)
    {
        SetValueWithoutNotify(v);
        EmitValue(Value());
    }
    void SetValueWithoutNotify(T v)
    {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].value == v) {
                Dropdown()->SetValueWithoutNotify(int(i));
                return;
            }
        qWarning().noquote() << QStringLiteral("Failed to find %1 in set of entries").arg(DropdownValueText(v));
    }

    void SetEntries(std::vector<Entry> entries)
    {
        entries_ = std::move(entries);
        if (IsBuilt())
            GenerateList();
        emit entriesChanged();
    }
    const std::vector<Entry>& GetEntries() const { return entries_; }

    QVariantList EntriesVariant() const override
    {
        QVariantList list;
        for (const Entry& e : entries_)
            list.append(QVariantMap{
                {QStringLiteral("value"), ToVariant(e.value)},
                {QStringLiteral("label"), e.label},
                {QStringLiteral("locLabel"), e.locLabel},
            });
        return list;
    }
    void SetEntriesVariant(const QVariantList& items) override
    {
        std::vector<Entry> entries;
        for (const QVariant& item : items) {
            QVariant value;
            Entry entry;
            ReadEntry(item, value, entry.label, entry.locLabel);
            entry.value = FromVariant(value);
            entries.push_back(std::move(entry));
        }
        SetEntries(std::move(entries));
    }

protected:
    virtual QString ConvertToString(const QString& format, T value) const
    {
        return Localisation::Format(format, {DropdownValueText(value)});
    }
    virtual void EmitValue(T value) = 0;
    virtual T FromVariant(const QVariant& value) const = 0;
    virtual QVariant ToVariant(T value) const = 0;

    void GenerateList() override
    {
        if (entries_.empty())
            return;
        QStringList texts;
        for (const Entry& e : entries_)
            texts.append(ConvertToString(e.GetFormat(), e.value));
        DropdownControl* control = Dropdown();
        control->ClearOptions();
        control->AddOptions(texts);
        control->SetFirstOptionColor(FirstEntryColor());
        control->SetValueWithoutNotify(0);
    }
    void OnChoice(int index) override
    {
        if (index >= 0 && index < int(entries_.size()))
            EmitValue(entries_[size_t(index)].value);
    }

private:
    std::vector<Entry> entries_;
};
