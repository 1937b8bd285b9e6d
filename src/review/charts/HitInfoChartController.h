#pragma once

#include "data/records/HitInfo.h"
#include "review/charts/LineChartController.h"

// The older per-shot chart: one point a hit, by score or by time, with a few numbered shots
// along its axis. It has no vertical title, and an empty list leaves the chart as it was.
class HitInfoChartController : public LineChartController {
    Q_OBJECT
    Q_PROPERTY(DisplayMode mode MEMBER mode)
    QML_ELEMENT

public:
    enum DisplayMode { Score = 0, Time = 1 };
    Q_ENUM(DisplayMode)

    explicit HitInfoChartController(QObject* parent = nullptr);

    DisplayMode mode = Score;

    void Configure(const Json::List<HitInfo>& data);
    // The hits of the newest stored result.
    Q_INVOKABLE void ConfigureWithLatestResult();
    float GetValue(const HitInfo& hit) const;
    // The title, then n places of which only about `maxXAxisLabels` are numbered.
    QStringList ShotLabels(int n) const;
};
