/*
 * Feeds the line chart from hits: the mode reduces each hit to one value, and the shot labels are
 * built to match the number of values before the base class draws both.
 */
#include "review/charts/HitInfoChartController.h"

#include "data/hub/DataManager.h"

#include <QDebug>

#include <cmath>

HitInfoChartController::HitInfoChartController(QObject* parent) : LineChartController(parent)
{
    yAxisTitle.clear();
    // ShotLabels has already blanked the places it leaves unnumbered; thinning again with a
    // different step could blank the numbered ones too.
    thinXLabels_ = false;
}

float HitInfoChartController::GetValue(const HitInfo& hit) const
{
    switch (mode) {
    case Score: return float(hit.score);
    case Time: return hit.time;
    }
    return 0;
}

QStringList HitInfoChartController::ShotLabels(int n) const
{
    QStringList labels{xAxisTitle};
    if (maxXAxisLabels < n) {
        for (int i = 0; i < n; ++i)
            labels << QString();
        if (maxXAxisLabels > 0) {
            const double step = double(n) / double(maxXAxisLabels);
            // With 25 hits and 10 labels the step is 2.5, so 2, 5, 8, 10 and so on up to 25 are
            // numbered. Index 0 is the title's place, so position and shot number agree, and
            // position n is still inside the list.
            for (int k = 1; k <= maxXAxisLabels; ++k) {
                const int position = int(std::nearbyint(step * k)); // halves to even
                qInfo().noquote() << QStringLiteral("%1 * %2 yields %3").arg(k).arg(step).arg(position);
                labels[position] = QString::number(position);
            }
        }
    } else {
        for (int i = 1; i <= n; ++i)
            labels << QString::number(i);
    }
    return labels;
}

void HitInfoChartController::Configure(const Json::List<HitInfo>& data)
{
    std::vector<float> values;
    for (const auto& hit : data)
        if (hit)
            values.push_back(GetValue(*hit));
    if (values.empty())
        return;
    LineChartController::Configure(&values, false, ShotLabels(int(values.size())), std::nullopt, true);
}

void HitInfoChartController::ConfigureWithLatestResult()
{
    const auto results = DataManager::Instance()->SessionDetails_Value();
    std::shared_ptr<MatchPlayerDetails> newest;
    // The strict comparison keeps the first of several results with the same creation time.
    for (const auto& r : results)
        if (r && (!newest || r->CreatedAt() > newest->CreatedAt()))
            newest = r;
    if (newest)
        Configure(newest->sessionHits);
}
