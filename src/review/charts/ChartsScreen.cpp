/*
 * Splits a result's hits into two parallel lists, scores and times, hands each to its own line
 * chart and then shows the item.
 */
#include "review/charts/ChartsScreen.h"

#include "data/records/MatchPlayerDetails.h"

#include <QQuickItem>

void ChartsScreen::Activate(const QVariant& details, int index)
{
    Activate(details.value<ResultPointer>(), index);
}

void ChartsScreen::Activate(const ResultPointer& details, int)
{
    qInfo().noquote() << QStringLiteral("Show charts for session ") +
                             (details ? details->userSessionID.value_or(QString()) : QString());
    std::vector<float> scores, times;
    if (details) {
        for (const auto& hit : details->sessionHits) {
            if (!hit)
                continue;
            scores.push_back(float(hit->score));
            times.push_back(hit->time);
        }
    }
    // Empty lists are passed on as well: a null result or one without hits then clears the lines
    // and sets the average to 0 instead of leaving the previous result on display.
    if (scoreChart)
        scoreChart->Configure(&scores, false, std::nullopt, std::nullopt, true);
    if (timeChart)
        timeChart->Configure(&times, true, std::nullopt, std::nullopt, true);
    if (Item())
        Item()->setVisible(true);
}

void ChartsScreen::Close()
{
    if (Item())
        Item()->setVisible(false);
}
