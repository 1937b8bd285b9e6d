#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The option lists of the setting rows, as dropdown entries. Each begins with a "choose" entry of
// value 0, which the rows show for a setting not chosen yet.
class OptionLists : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList shotCounts READ ShotCounts CONSTANT)
    Q_PROPERTY(QVariantList shotsPerFire READ ShotsPerFire CONSTANT)
    Q_PROPERTY(QVariantList minutes READ Minutes CONSTANT)
    Q_PROPERTY(QVariantList delayRanges READ DelayRanges CONSTANT)
    Q_PROPERTY(QVariantList waitSeconds READ WaitSeconds CONSTANT)
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // 3 to 50 shots.
    static QVariantList ShotCounts();
    // The shot timer's shots after each "FIRE": one to six, a drill's usual strings.
    static QVariantList ShotsPerFire();
    // 1 to 30 minutes.
    static QVariantList Minutes();
    // The shot timer's random delay before "FIRE", from 1-2 to 5-10 seconds.
    static QVariantList DelayRanges();
    // A preference's wait before or between turns and matches, 5 to 60 seconds; nothing to choose
    // first, since a preference always has a value.
    static QVariantList WaitSeconds();
};
