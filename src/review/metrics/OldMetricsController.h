#pragma once

#include "data/records/MatchPlayerDetails.h"
#include "platform/runtime/Component.h"
#include "review/charts/LineChartController.h"
#include "review/pickers/RangePickers.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The older metrics page: the average score of each day over a date range and a distance range,
// redrawn only when one of the two fields changes.
class OldMetricsController : public Component {
    Q_OBJECT
    Q_PROPERTY(RangeButton* distanceRangeSetting MEMBER distanceRangeSetting)
    Q_PROPERTY(DateButtonRange* dateRangeSetting MEMBER dateRangeSetting)
    Q_PROPERTY(int defaultDaysAgo MEMBER defaultDaysAgo)
    Q_PROPERTY(LineChartController* averageScoreChart MEMBER averageScoreChart)
    Q_PROPERTY(QString userName READ UserName NOTIFY shownChanged)
    Q_PROPERTY(bool hasData READ HasData NOTIFY shownChanged)
    QML_ELEMENT

public:
    using Component::Component;

    QPointer<RangeButton> distanceRangeSetting;
    QPointer<DateButtonRange> dateRangeSetting;
    int defaultDaysAgo = 30;
    QPointer<LineChartController> averageScoreChart;

    struct Day {
        QString label; // "MMM dd"
        float average = 0;
    };
    // One entry a calendar day, in date order: the mean score of its hits, 0 without hits.
    static std::vector<Day> DailyAverages(const Json::List<MatchPlayerDetails>& results);

    Q_INVOKABLE void ActivateMainScreen();
    Q_INVOKABLE void DeactivateMainScreen();
    Q_INVOKABLE void UpdateMainAvgScoreChart();
    Json::List<MatchPlayerDetails> GetFilteredData() const;

    QString UserName() const { return userName_; }
    bool HasData() const { return hasData_; }

signals:
    void shownChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<QMetaObject::Connection> connections_;
    QString userName_;
    bool hasData_ = false;
};
