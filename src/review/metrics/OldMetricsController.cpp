/*
 * Turns the stored session results into a chart with one average score per day. Activating clears
 * the distance field, presets the date range to the last `defaultDaysAgo` days and connects both
 * fields to the redraw, which filters the results, averages them by day and hands labels and
 * values to the chart. The connections are kept in a list, so that deactivating undoes just what
 * activating made.
 */
#include "review/metrics/OldMetricsController.h"

#include "data/hub/DataManager.h"

#include <QLocale>

#include <map>

std::vector<OldMetricsController::Day>
OldMetricsController::DailyAverages(const Json::List<MatchPlayerDetails>& results)
{
    // The ordered map yields the days in date order. Each day holds its hits per score, with the
    // score as the index.
    std::map<QDate, std::vector<qint64>> counts;
    for (const auto& r : results) {
        if (!r)
            continue;
        auto& day = counts[r->CreatedAt().date()];
        // A day takes its size from its first result with any counts; scores past that size in
        // later results are left out.
        if (day.empty())
            day.assign(r->scoreCounts.size(), 0);
        for (size_t k = 0; k < r->scoreCounts.size() && k < day.size(); ++k)
            day[k] += r->scoreCounts[k];
    }
    std::vector<Day> days;
    for (const auto& [date, count] : counts) {
        double weighted = 0, hits = 0;
        for (size_t k = 0; k < count.size(); ++k) {
            // Counts of {0, 0, 3, 1} give 2*3 + 3*1 = 9 over 4 hits, an average of 2.25.
            weighted += double(k) * double(count[k]);
            hits += double(count[k]);
        }
        days.push_back({QLocale().toString(date, QStringLiteral("MMM dd")), hits > 0 ? float(weighted / hits) : 0.f});
    }
    return days;
}

void OldMetricsController::OnEnable()
{
    // ActivateMainScreen can also be called from QML. Without this step its connections would be
    // doubled, and one change would redraw the chart twice.
    DeactivateMainScreen();
    ActivateMainScreen();
}

void OldMetricsController::OnDisable()
{
    DeactivateMainScreen();
}

void OldMetricsController::DeactivateMainScreen()
{
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
}

void OldMetricsController::ActivateMainScreen()
{
    const auto profile = DataManager::Instance()->UserData->Value();
    userName_ = profile ? profile->name : QString();
    if (distanceRangeSetting) {
        distanceRangeSetting->Clear();
        connections_.push_back(connect(distanceRangeSetting, &RangeButton::onRangeChanged, this,
                                       &OldMetricsController::UpdateMainAvgScoreChart));
        connections_.push_back(connect(distanceRangeSetting, &RangeButton::onRangeCleared, this,
                                       &OldMetricsController::UpdateMainAvgScoreChart));
    }
    if (dateRangeSetting) {
        // The dates are set before the connection is made, so that the preset doesn't start a
        // redraw through it.
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        dateRangeSetting->setStartDate(today.addDays(-defaultDaysAgo));
        dateRangeSetting->setEndDate(today);
        connections_.push_back(connect(dateRangeSetting, &DateButtonRange::onRangeChange, this,
                                       &OldMetricsController::UpdateMainAvgScoreChart));
    }
    emit shownChanged();
}

Json::List<MatchPlayerDetails> OldMetricsController::GetFilteredData() const
{
    Json::List<MatchPlayerDetails> kept;
    for (const auto& r : DataManager::Instance()->SessionDetails_Value()) {
        if (!r)
            continue;
        // Both ends count as inside, and the end runs to the close of its day. A field that isn't
        // there filters nothing.
        if (dateRangeSetting &&
            (r->CreatedAt() < dateRangeSetting->startDate() || r->CreatedAt() > dateRangeSetting->endDateAtEndOfDay()))
            continue;
        if (distanceRangeSetting && !distanceRangeSetting->IsInfinite() &&
            (r->distance < distanceRangeSetting->Range().x() || r->distance > distanceRangeSetting->Range().y()))
            continue;
        kept.push_back(r);
    }
    return kept;
}

void OldMetricsController::UpdateMainAvgScoreChart()
{
    const auto results = GetFilteredData();
    // Announced before the early return, so that the view also learns of an empty range; the chart
    // itself is then left untouched.
    hasData_ = !results.empty();
    emit shownChanged();
    if (!hasData_ || !averageScoreChart)
        return;
    QStringList labels;
    std::vector<float> values;
    // A title goes in as the first label, so `labels` is then one entry longer than `values`.
    if (!averageScoreChart->xAxisTitle.isEmpty())
        labels << averageScoreChart->xAxisTitle;
    for (const Day& day : DailyAverages(results)) {
        labels << day.label;
        values.push_back(day.average);
    }
    averageScoreChart->Configure(&values, false, labels, std::nullopt, true);
}
