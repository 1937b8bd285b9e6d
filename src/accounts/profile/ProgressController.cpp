/*
 * Turns the user's session results into a weekly shot chart and this week's totals. Activation
 * registers a one-time listener; when results arrive they pass through a calculation that changes
 * no state, and its outcome is then stored, handed to the chart and announced by one signal. The
 * listener id is the state that ties activations together.
 */
#include "accounts/profile/ProgressController.h"

#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"
#include "review/charts/LineChartController.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

void ProgressController::Activate(bool active)
{
    DataManager* hub = DataManager::Instance();
    // A repeated activation first drops the pending listener, so one computation runs per
    // activation.
    if (listener_ != 0 && hub && hub->SessionDetails)
        hub->SessionDetails->RemoveOneTimeListener(listener_);
    listener_ = 0;
    if (!active || !hub || !hub->SessionDetails)
        return;
    QPointer<ProgressController> self(this);
    listener_ = hub->SessionDetails->AddOneTimeListener(this, [self](const auto& results) {
        if (!self)
            return;
        // The listener is spent once it fires; clearing the id keeps a later Activate from
        // removing it again.
        self->listener_ = 0;
        std::vector<ResultPointer> list;
        if (results)
            list.assign(results->begin(), results->end());
        self->Show(self->Compute(list));
    });
}

ProgressController::Weeks ProgressController::Compute(const std::vector<ResultPointer>& results) const
{
    const int weeks = std::max(1, weeksShown);
    const QDateTime present = now();
    QDate day = present.date();
    // Steps back to the week's first day: with Monday as first day, a Wednesday moves back two
    // days.
    while (day.dayOfWeek() != firstDayOfWeek)
        day = day.addDays(-1);
    const QDateTime weekStart(day, QTime(0, 0), present.timeSpec());

    std::vector<float> counts(size_t(weeks), 0.0f);
    qint64 seconds = 0;
    for (const ResultPointer& result : results) {
        if (!result)
            continue;
        const QDateTime made = result->CreatedAt();
        int index = 0;
        if (made > weekStart) {
            seconds += result->secondsElapsed;
        } else {
            // Whole days as the clock on the wall counts them, so that a week in which the clock
            // moved still has seven of them.
            const QDateTime local = made.toLocalTime();
            // A session at 10:00 on the day before the week start gives 1 - 1 = 0 whole days, so
            // index 1, last week. One exactly seven days before, at midnight, gives 7 and index 2.
            const qint64 wholeDays = local.date().daysTo(day) - (local.time() > QTime(0, 0) ? 1 : 0);
            index = int(wholeDays / 7) + 1;
        }
        if (index < weeks)
            counts[size_t(index)] += float(result->noOfShots);
    }

    QStringList labels;
    for (int i = 0; i < weeks; ++i) {
        const QDate s = day.addDays(-7 * i);
        const QDate e = s.addDays(7);
        // A week is labelled when the next one starts in another month: 28 January to 4 February
        // shows February.
        labels << (s.month() == e.month() ? QString() : QLocale().toString(e, QStringLiteral("MMM")));
    }

    Weeks out;
    out.counts.assign(counts.rbegin(), counts.rend());
    std::reverse(labels.begin(), labels.end());
    out.labels = labels;
    const float largest = *std::max_element(counts.begin(), counts.end());
    // The halfway label is truncated, so a largest week of 25 gives 0, 12 and 25.
    for (const qint64 value : {qint64(0), qint64(largest * 0.5f), qint64(largest)})
        out.yLabels << Localisation::Format(Localisation::Text("PROFILE.CHART_SHOTS"), {QString::number(value)});
    out.shotsFired = QLocale().toString(double(counts.front()), 'g', 12);
    out.trainingTime = Localisation::Format(Localisation::Text("PROFILE.HOURS"),
                                            {LineChartController::FormatAverage(double(seconds) / 3600.0)});
    return out;
}

void ProgressController::Show(const Weeks& weeks)
{
    if (progressChart) {
        // Configure takes a pointer to a mutable vector, hence the copy of the const data.
        std::vector<float> data = weeks.counts;
        progressChart->Configure(&data, false, weeks.labels, weeks.yLabels, false);
    }
    shotsFired_ = weeks.shotsFired;
    trainingTime_ = weeks.trainingTime;
    loaded_ = true;
    anyShots_ = std::any_of(weeks.counts.begin(), weeks.counts.end(), [](float c) { return c > 0; });
    emit computed();
}
