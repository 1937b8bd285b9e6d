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

double LineChartData::LabelValue(double lo, double hi, int count, int i)
{
    if (count <= 1)
        return lo;
    return lo + (hi - lo) * i / (count - 1);
}

double LineChartData::XLabelValue(int i) const
{
    return LabelValue(XMin(), XMax(), xAxis_->labelCount, i);
}

double LineChartData::YLabelValue(int i) const
{
    return LabelValue(YMin(), YMax(), yAxis_->labelCount, i);
}

void LineChartData::SetRedraw()
{
    ++redraws_;
    emit redrawn();
}
