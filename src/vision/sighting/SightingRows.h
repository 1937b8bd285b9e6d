#pragma once

#include "data/records/Constants.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One distance of the sighting setup: a step over the five distance ranges, the upper end of the
// chosen range being the distance. Its label always counts in feet, as the ranges are printed.
class SightingDistanceSlider : public QObject {
    Q_OBJECT
    Q_PROPERTY(int value READ Value NOTIFY changed)
    Q_PROPERTY(int maximum READ Maximum CONSTANT)
    Q_PROPERTY(int distance READ Distance NOTIFY changed)
    Q_PROPERTY(QString distanceLabel READ DistanceLabel NOTIFY changed)
    Q_PROPERTY(double fill READ Fill NOTIFY changed)
    QML_ELEMENT
    QML_UNCREATABLE("made by the sighting setup")

public:
    explicit SightingDistanceSlider(QObject* parent = nullptr) : QObject(parent) {}

    // The term of the row's own unit word, in the current language.
    QString unit = QStringLiteral("SIGHTING.RANGE_UNIT");

    // A distance that is no range's end is kept and shows the range 0 - 0.
    void SetDistance(int distance);
    // The slider moved to range `index`, clamped to the ranges.
    Q_INVOKABLE void SetIndex(int index);
    Q_INVOKABLE void IncreaseValue() { SetIndex(value_ + 1); }
    Q_INVOKABLE void DecreaseValue() { SetIndex(value_ - 1); }

    int Value() const { return value_; }
    static int Maximum() { return int(Constants::UserSessionRanges.size()) - 1; }
    int Distance() const { return distance_; }
    QString DistanceLabel() const;
    double Fill() const { return double(value_) / Maximum(); }

signals:
    void changed();
    void onValueChanged(int distance);

private:
    int value_ = 0;
    int distance_ = Constants::UserSessionRanges.front().y();
};

// One distance of a sighting-in run: pending, being shot, or done. Only a pending row can be
// dragged to another place in the order.
class SightingDistanceEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(int distance READ Distance CONSTANT)
    Q_PROPERTY(QString distanceLabel READ DistanceLabel NOTIFY changed)
    Q_PROPERTY(int status READ GetStatus NOTIFY changed)
    Q_PROPERTY(QString statusLabel READ StatusLabel NOTIFY changed)
    Q_PROPERTY(bool interactable READ Interactable NOTIFY changed)
    QML_ELEMENT
    QML_UNCREATABLE("made by a sighting-in run")

public:
    enum Status { Pending = 0, InProgress = 1, Complete = 2 };
    Q_ENUM(Status)

    explicit SightingDistanceEntry(QObject* parent = nullptr) : QObject(parent) {}

    QStringList statusText{QStringLiteral("SIGHTING.PENDING"), QStringLiteral("SIGHTING.IN_PROGRESS"),
                           QStringLiteral("SIGHTING.COMPLETE")};

    void Configure(int distance, Constants::DistanceType unit);
    void SetStatus(Status status);
    void SetInteractable(bool interactable);

    int Distance() const { return distance_; }
    QString DistanceLabel() const { return distanceLabel_; }
    Status GetStatus() const { return status_; }
    QString StatusLabel() const;
    bool Interactable() const { return interactable_; }

signals:
    void changed();

private:
    int distance_ = 0;
    QString distanceLabel_;
    Status status_ = Pending;
    bool interactable_ = true;
};
