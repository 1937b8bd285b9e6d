#pragma once

#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"
#include "review/charts/LineChartController.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

// The profile's weekly progress: shots fired per calendar week over the last weeks as a line, and
// this week's shots and hours. Weeks begin on the first day of the device's culture.
class ProgressController : public Component {
    Q_OBJECT
    Q_PROPERTY(LineChartController* progressChart MEMBER progressChart)
    Q_PROPERTY(int weeksShown MEMBER weeksShown)
    Q_PROPERTY(QString shotsFiredLabel READ ShotsFired NOTIFY computed)
    Q_PROPERTY(QString trainingTimeLabel READ TrainingTime NOTIFY computed)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY computed)
    Q_PROPERTY(bool anyShots READ AnyShots NOTIFY computed)
    QML_ELEMENT

public:
    // One computation of the panel.
    struct Weeks {
        std::vector<float> counts; // oldest week first, this week last
        QStringList labels;        // the same order
        QStringList yLabels;       // 0, half the largest, the largest
        QString shotsFired;
        QString trainingTime;
    };

    using Component::Component;

    QPointer<LineChartController> progressChart;
    int weeksShown = 8;
    // The present and the culture's first day; a test sets its own.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    Qt::DayOfWeek firstDayOfWeek = QLocale().firstDayOfWeek();

    // The panel computes once per activation, when the results are there.
    void Activate(bool active);
    Weeks Compute(const std::vector<ResultPointer>& results) const;

    QString ShotsFired() const { return shotsFired_; }
    QString TrainingTime() const { return trainingTime_; }
    bool Loaded() const { return loaded_; }
    bool AnyShots() const { return anyShots_; }

signals:
    void computed();

protected:
    void OnDisable() override { Activate(false); }

private:
    void Show(const Weeks& weeks);

    int listener_ = 0;
    QString shotsFired_, trainingTime_;
    bool loaded_ = false;
    bool anyShots_ = false;
};
