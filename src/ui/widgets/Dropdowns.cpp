/*
 * Fills the concrete dropdowns with their entries and turns their values into text. The integer
 * dropdown computes its entries from its regenerator, the pair dropdown only relabels entries it
 * was given, and the two enumeration dropdowns set a fixed list on construction. Each of them
 * hands its entries over through SetEntries.
 */
#include "ui/widgets/Dropdowns.h"

#include <QPointF>

QString DropdownValueText(Constants::GunShotSoundType value)
{
    switch (value) {
    case Constants::GunShotSoundType::None: return QStringLiteral("None");
    case Constants::GunShotSoundType::GunShot: return QStringLiteral("GunShot");
    case Constants::GunShotSoundType::Steel: return QStringLiteral("Steel");
    }
    // Reached by a number that matches no enumerator, which a cast from int can produce; it is
    // shown as digits.
    return QString::number(int(value));
}

QString DropdownValueText(Constants::SoundModeType value)
{
    switch (value) {
    case Constants::SoundModeType::Off: return QStringLiteral("Off");
    case Constants::SoundModeType::Sound: return QStringLiteral("Sound");
    case Constants::SoundModeType::Voice: return QStringLiteral("Voice");
    }
    return QString::number(int(value));
}

IntDropdown::IntDropdown(QObject* parent) : AbstractDropdown<int>(parent), regenerator_(new IntRegenerator(this))
{
    // The list exists from construction on, built from the regenerator's defaults as 10, 20 and
    // 30.
    RegenerateOptions();
}

void IntDropdown::RegenerateOptions()
{
    std::vector<Entry> entries;
    // Start 5, interval 15 and count 3 give 5, 20 and 35. A count of zero or less gives an empty
    // list.
    for (int i = 0; i < regenerator_->optionCount; ++i)
        entries.emplace_back(regenerator_->optionStart + regenerator_->optionInterval * i, regenerator_->defaultFormat,
                             regenerator_->defaultLocFormat);
    SetEntries(std::move(entries));
}

Vector2IntDropdown::Vector2IntDropdown(QObject* parent)
    : AbstractDropdown<QPoint>(parent),
      regenerator_(new RangeRegenerator(this))
{
}

void Vector2IntDropdown::Regenerate()
{
    // The values and their order are kept; labels that single entries had of their own are
    // overwritten with the common format.
    std::vector<Entry> entries = GetEntries();
    for (Entry& e : entries) {
        e.label = regenerator_->defaultFormat;
        e.locLabel = regenerator_->defaultLocFormat;
    }
    SetEntries(std::move(entries));
}

QString Vector2IntDropdown::ConvertToString(const QString& format, QPoint value) const
{
    // x comes before y to match {0} and {1} in the format, so (1, 2) under "{0} - {1}" reads "1 -
    // 2".
    return Localisation::Format(format, {QString::number(value.x()), QString::number(value.y())});
}

QPoint Vector2IntDropdown::FromVariant(const QVariant& value) const
{
    // The type is checked as well as the conversion, so that only real points take this path;
    // fractions are rounded to the nearest whole number.
    if (value.canConvert<QPointF>() && (value.typeId() == QMetaType::QPointF || value.typeId() == QMetaType::QPoint))
        return value.toPointF().toPoint();
    const QVariantList pair = value.toList();
    // A list such as [2, 5] becomes (2, 5); a list of another length falls through to the map.
    if (pair.size() == 2)
        return {pair[0].toInt(), pair[1].toInt()};
    const QVariantMap map = value.toMap();
    // A missing key reads as 0, so a value in none of the three forms ends as (0, 0), the value
    // OptionLists gives its "Choose" range.
    return {map.value(QStringLiteral("x")).toInt(), map.value(QStringLiteral("y")).toInt()};
}

GunshotSoundDropdown::GunshotSoundDropdown(QObject* parent) : AbstractDropdown(parent)
{
    using G = Constants::GunShotSoundType;
    // Each entry is the value, its plain label and its localisation key, in that order.
    SetEntries({{G::None, QStringLiteral("None"), QStringLiteral("WIDGET.GUNSHOT_NONE")},
                {G::GunShot, QStringLiteral("Gun Shot"), QStringLiteral("WIDGET.GUNSHOT_GUNSHOT")},
                {G::Steel, QStringLiteral("Steel"), QStringLiteral("WIDGET.GUNSHOT_STEEL")}});
}

SoundModeDropdown::SoundModeDropdown(QObject* parent) : AbstractDropdown(parent)
{
    using S = Constants::SoundModeType;
    SetEntries({{S::Off, QStringLiteral("Off"), QStringLiteral("WIDGET.SOUND_OFF")},
                {S::Sound, QStringLiteral("Sound"), QStringLiteral("WIDGET.SOUND_SOUND")},
                {S::Voice, QStringLiteral("Voice"), QStringLiteral("WIDGET.SOUND_VOICE")}});
}
