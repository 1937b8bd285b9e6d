/*
 * Builds the fixed choices of the setting rows as lists of maps with a value, a label and a
 * localisation key. Entry makes one map, and Counts puts the "Choose" entry of value 0 before a
 * run of numbers sharing one format.
 */
#include "ui/widgets/OptionLists.h"

#include <QPoint>

namespace {
QVariantMap Entry(const QVariant& value, const char* label, const char* term)
{
    // QML reads these keys by name, so their spelling is part of the interface.
    return {{QStringLiteral("value"), value},
            {QStringLiteral("label"), QString::fromLatin1(label)},
            {QStringLiteral("locLabel"), QString::fromLatin1(term)}};
}
QVariantList Counts(std::initializer_list<int> values, const char* label, const char* term)
{
    QVariantList list{Entry(0, "Choose", "WIDGET.CHOOSE")};
    for (int v : values)
        list.append(Entry(v, label, term));
    return list;
}
} // namespace

QVariantList OptionLists::ShotCounts()
{
    return Counts({3, 5, 10, 15, 20, 25, 30, 40, 50}, "{0} shots", "WIDGET.SHOTS_FORMAT");
}

QVariantList OptionLists::ShotsPerFire()
{
    // One shot has wording of its own, as the shared format is plural; that is why Counts is not
    // used here.
    QVariantList list{Entry(0, "Choose", "WIDGET.CHOOSE"), Entry(1, "1 shot", "WIDGET.ONE_SHOT")};
    for (int v : {2, 3, 4, 5, 6})
        list.append(Entry(v, "{0} shots", "WIDGET.SHOTS_FORMAT"));
    return list;
}

QVariantList OptionLists::Minutes()
{
    return Counts({1, 2, 3, 5, 10, 15, 20, 30}, "{0} min", "WIDGET.MINUTES_FORMAT");
}

QVariantList OptionLists::DelayRanges()
{
    // These values are pairs, so "not chosen" is (0, 0) instead of 0.
    QVariantList list{Entry(QPoint(0, 0), "Choose", "WIDGET.CHOOSE")};
    for (QPoint range : {QPoint(1, 2), QPoint(1, 3), QPoint(2, 4), QPoint(2, 5), QPoint(3, 6), QPoint(5, 10)})
        list.append(Entry(range, "{0} - {1} s", "WIDGET.DELAY_FORMAT"));
    return list;
}

QVariantList OptionLists::WaitSeconds()
{
    QVariantList list;
    for (int v : {5, 10, 15, 20, 30, 45, 60})
        list.append(Entry(v, "{0} s", "PREFS.SECONDS"));
    return list;
}
