/*
 * Converts a list of numbers into what one chart shows. Configure shifts and optionally negates
 * the values into points, derives whole-number bounds from them, builds or takes over the labels
 * and then fills both axes, so that points, labels and bounds share one scale. The average comes
 * from the values as they were given. With data but no chart object, the points, the average and
 * the ready signal are still produced.
 */
#include "review/charts/LineChartController.h"

#include "platform/text/Localisation.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

LineChartController::LineChartController(QObject* parent) : QObject(parent), dataConfig_(new LineDataSet(this))
{
    dataConfig_->title = QStringLiteral("Average Scores");
}

// 7.50 becomes 7.5 and 10.00 becomes 10. A small negative such as -0.001 rounds to -0.00, is cut
// to -0 and is returned as 0.
QString LineChartController::FormatAverage(double value)
{
    // At most two decimals, without trailing zeros.
    QString text = QString::number(value, 'f', 2);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

void LineChartController::SetAverage(double value)
{
    averageText_ = Localisation::Format(averageLabelFormat, {FormatAverage(value)});
    emit averageChanged();
}

void LineChartController::Configure(const QList<double>& data, bool invertY, bool autoYMin)
{
    std::vector<float> values(data.begin(), data.end());
    Configure(&values, invertY, std::nullopt, std::nullopt, autoYMin);
}

void LineChartController::Configure(std::vector<float>* data, bool invertY, const std::optional<QStringList>& xLabels,
                                    const std::optional<QStringList>& yLabels, bool autoYMin)
{
    // Without data the axes keep their former labels and bounds, and ready is not emitted.
    if (!data || data->empty()) {
        if (chartObj)
            chartObj->RemoveAllDataSets();
        SetAverage(0);
        return;
    }
    std::vector<float>& values = *data;
    QStringList joined;
    for (float v : values)
        joined << QString::number(v);
    qInfo().noquote() << objectName() + QStringLiteral(" data: ") + joined.join(QStringLiteral(", "));

    const int yShift = yAxisTitle.isEmpty() ? 0 : 1;
    const int xShift = xAxisTitle.isEmpty() ? 0 : 1;
    double sum = 0;
    QList<QPointF> points;
    points.reserve(qsizetype(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        const float v = values[i];
        // Stored back so that the minimum and maximum below are taken on the drawn scale; the sum
        // uses v, the value as given.
        if (invertY)
            values[i] = -v;
        points.append({double(i) + xShift, double(values[i]) + yShift});
        sum += v;
    }
    dataConfig_->SetPoints(std::move(points));
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    int lo = int(std::floor(*lowest));
    int hi = int(std::ceil(*highest));
    // Reached when the values are all the same whole number: 10 throughout widens to 9 and 11, so
    // the range is not zero.
    if (lo == hi) {
        --lo;
        ++hi;
    }
    QStringList xs = xLabels ? *xLabels : GetXLabels(values);
    const QStringList ys = yLabels ? *yLabels : GetYLabels(values, lo, hi, invertY);
    if (thinXLabels_)
        CutExtraLabels(xs, maxXAxisLabels, xShift == 1);

    if (chartObj) {
        chartObj->SetDataSets({dataConfig_});
        ChartAxis* x = chartObj->XAxis();
        x->labels = xs;
        x->values.clear();
        x->labelCount = int(xs.size());
        x->minFixed = true;
        x->min = 0;
        // The open maximum lets the chart reach at least labelCount - 1; with the minimum at 0,
        // generated label i then stands at position i. Blanked labels still count, so thinning
        // moves nothing.
        x->maxFixed = false;
        x->Changed();
        ChartAxis* y = chartObj->YAxis();
        y->labels = ys;
        // A generated label stands at the value it reads, where its points are drawn; the title
        // takes the bottom place.
        y->values.clear();
        if (!yLabels) {
            const double sign = invertY ? -1 : 1;
            // Inverted times 1.5 and 2.2 give lo -3 and hi -1. With a title and autoYMin, the
            // title stands at -3, label 3 at -3 + 1 = -2 and label 2 at -1, while the points lie
            // at -0.5 and -1.2.
            for (int i = 0; i < ys.size(); ++i)
                y->values << (i == 0 && yShift ? double(autoYMin ? lo : 0) : sign * ys[i].toDouble() + yShift);
        }
        y->labelCount = int(ys.size());
        y->minFixed = true;
        y->min = autoYMin ? lo : 0;
        y->maxFixed = true;
        y->max = hi + yShift;
        y->labelColor = dataConfig_->color;
        y->Changed();
    }
    SetAverage(sum / double(values.size()));
    if (invertY) {
        for (float& v : values)
            v = -v;
    }
    if (chartObj)
        chartObj->SetRedraw();
    emit ready();
}

QStringList LineChartController::GetXLabels(const std::vector<float>& data) const
{
    QStringList labels;
    if (!xAxisTitle.isEmpty())
        labels << xAxisTitle;
    for (size_t i = 1; i <= data.size(); ++i)
        labels << QString::number(i);
    return labels;
}

QStringList LineChartController::GetYLabels(const std::vector<float>&, int min, int max, bool invert) const
{
    QStringList labels;
    if (!yAxisTitle.isEmpty())
        labels << yAxisTitle;
    const int sign = invert ? -1 : 1;
    if (max - min <= maxYAxisLabels) {
        for (int v = min; v <= max; ++v)
            labels << QString::number(sign * v);
    } else if (maxYAxisLabels > 0) {
        // From 0 to 12 with 5 labels the step is 2.4 and the labels read 2, 5, 7, 10 and 12: the
        // upper end gets a number, the lower one does not.
        const double step = double(max - min) / double(maxYAxisLabels);
        for (int k = 1; k <= maxYAxisLabels; ++k)
            labels << QString::number(sign * int(std::nearbyint(step * k + min))); // halves to even
    }
    return labels;
}

void LineChartController::CutExtraLabels(QStringList& labels, int max, bool) const
{
    const int n = int(labels.size());
    if (n <= max)
        return;
    // Halving finds a count that fits: 31 labels go to 15, then 7, and 31 / 7 = 4 keeps places 0,
    // 4, 8 up to 28. The limit of at least 1 stops a from reaching 0, which would break the
    // division below.
    int a = n;
    while (a > std::max(1, maxXAxisLabels))
        a /= 2;
    const int step = std::max(1, n / a);
    for (int i = 0; i < n; ++i) {
        if (i % step != 0)
            labels[i] = QString();
    }
}
