/*
 * Holds a chart's lines and axes and converts chart units into pixels. Automatic bounds are not
 * stored: each query scans the points again, so placing a line or choosing labels reads the bounds
 * once up front and reuses them. A change to the lines or a redraw request is announced by a
 * signal, after which a reader can ask for positions again.
 */
#include "review/charts/LineChartData.h"

#include <algorithm>

void LineDataSet::RemoveAllPoints()
{
    points_.clear();
    emit changed();
}

void LineDataSet::AddPoint(double x, double y)
{
    points_.append({x, y});
    emit changed();
}

void LineDataSet::SetPoints(QList<QPointF> points)
{
    points_ = std::move(points);
    emit changed();
}

LineChartData::LineChartData(QObject* parent)
    : QObject(parent),
      xAxis_(new ChartAxis(this)),
      yAxis_(new ChartAxis(this))
{
}

void LineChartData::RemoveAllDataSets()
{
    if (dataSets_.isEmpty())
        return;
    // Only the pointers are dropped; the lines themselves are not deleted here.
    dataSets_.clear();
    emit dataSetsChanged();
}

void LineChartData::SetDataSets(const QList<LineDataSet*>& sets)
{
    dataSets_ = sets;
    emit dataSetsChanged();
}

double LineChartData::Auto(bool horizontal, bool wantMax) const
{
    bool any = false;
    double value = 0;
    for (const LineDataSet* set : dataSets_) {
        for (const QPointF& p : set->Points()) {
            const double v = horizontal ? p.x() : p.y();
            // The first point replaces the initial 0; otherwise a line with only positive values
            // would get 0 as its minimum. Without points the 0 stays.
            value = !any ? v : (wantMax ? std::max(value, v) : std::min(value, v));
            any = true;
        }
    }
    // The horizontal labels stand at whole positions from 0, so the axis reaches the last of them.
    if (horizontal && wantMax && xAxis_->labelCount > 0)
        value = std::max(value, double(xAxis_->labelCount - 1));
    return value;
}

double LineChartData::XMin() const
{
    return xAxis_->minFixed ? xAxis_->min : Auto(true, false);
}

double LineChartData::XMax() const
{
    const double hi = xAxis_->maxFixed ? xAxis_->max : Auto(true, true);
    // A maximum that is not above the minimum becomes minimum + 1, so a single point at 0 with one
    // label gives the range 0 to 1 and the scale does not divide by zero.
    return hi > XMin() ? hi : XMin() + 1;
}

double LineChartData::YMin() const
{
    return yAxis_->minFixed ? yAxis_->min : Auto(false, false);
}

double LineChartData::YMax() const
{
    const double hi = yAxis_->maxFixed ? yAxis_->max : Auto(false, true);
    return hi > YMin() ? hi : YMin() + 1;
}

// The bounds and the area of one drawing, worked out once for all its points.
struct LineChartData::Placement {
    double xMin, yMin, xScale, yScale;
    QRectF area;
    QPointF operator()(QPointF p) const
    {
        // Pixels count downwards while chart values rise, so y is taken off the bottom edge: with
        // bounds 0 to 10 in an area 200 high, the value 4 lies 80 pixels above the bottom.
        return {area.left() + (p.x() - xMin) * xScale, area.bottom() - (p.y() - yMin) * yScale};
    }
};

LineChartData::Placement LineChartData::PlacementIn(const QRectF& area) const
{
    const double xMin = XMin(), yMin = YMin();
    return {xMin, yMin, area.width() / (XMax() - xMin), area.height() / (YMax() - yMin), area};
}

QPointF LineChartData::Placed(double x, double y, const QRectF& area) const
{
    return PlacementIn(area)({x, y});
}

QPolygonF LineChartData::Plotted(LineDataSet* line, const QRectF& area) const
{
    QPolygonF plotted;
    if (!line)
        return plotted;
    const Placement place = PlacementIn(area);
    plotted.reserve(line->Points().size());
    for (const QPointF& p : line->Points())
        plotted.append(place(p));
    return plotted;
}

double LineChartData::LabelValue(double lo, double hi, int count, int i)
{
    // One label has no spacing, and count - 1 would be a division by zero. Otherwise the first
    // label is at lo and the last at hi: 6 labels over 0 to 5 stand 1 apart.
    if (count <= 1)
        return lo;
    return lo + (hi - lo) * i / (count - 1);
}

double LineChartData::XLabelValue(int i) const
{
    // An explicit position wins; labels beyond the end of that list fall back to even spacing.
    if (i >= 0 && i < xAxis_->values.size())
        return xAxis_->values[i];
    return LabelValue(XMin(), XMax(), xAxis_->labelCount, i);
}

double LineChartData::YLabelValue(int i) const
{
    if (i >= 0 && i < yAxis_->values.size())
        return yAxis_->values[i];
    return LabelValue(YMin(), YMax(), yAxis_->labelCount, i);
}

QList<int> LineChartData::Shown(const ChartAxis* axis, bool horizontal, double length, double labelLength) const
{
    QList<int> shown;
    const double lo = horizontal ? XMin() : YMin();
    const double hi = horizontal ? XMax() : YMax();
    if (hi <= lo || length <= 0)
        return shown;
    bool any = false;
    double last = 0;
    for (int i = 0; i < axis->labelCount; ++i) {
        // Reading past the end of the texts gives an empty string, so a labelCount larger than the
        // list just skips the extra places.
        if (axis->labels.value(i).isEmpty())
            continue;
        // The bounds are read once: each read scans every point.
        const double v = i < axis->values.size() ? axis->values[i] : LabelValue(lo, hi, axis->labelCount, i);
        // The small tolerance keeps a label that rounding has pushed just past a bound.
        if (v < lo - 1e-9 || v > hi + 1e-9)
            continue;
        const double at = (v - lo) / (hi - lo) * length;
        // Measured from the last label kept, not the last one seen: at 0, 20, 40, 60 and 80 with a
        // length of 30, those at 0, 40 and 80 stay. Positions must rise with the index, because a
        // label that steps back is dropped too.
        if (any && at - last < labelLength)
            continue;
        shown << i;
        last = at;
        any = true;
    }
    return shown;
}

QList<int> LineChartData::ShownXLabels(double plotWidth, double labelLength) const
{
    return Shown(xAxis_, true, plotWidth, labelLength);
}

QList<int> LineChartData::ShownYLabels(double plotHeight, double labelLength) const
{
    return Shown(yAxis_, false, plotHeight, labelLength);
}

void LineChartData::SetRedraw()
{
    // The count differs after each call, so a binding to it sees a new value even when the lines
    // and axes are the same.
    ++redraws_;
    emit redrawn();
}
