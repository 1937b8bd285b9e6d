#pragma once

#include "ui/dataview/AbstractDataProcessor.h"

#include <QDateTime>
#include <QPoint>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

// A data view over a list of records with optional date and distance filters, all inclusive. T
// has CreatedAt() and Distance().
template <typename T>
class AbstractListDataProcessor : public AbstractDataProcessor {
public:
    using AbstractDataProcessor::AbstractDataProcessor;
    using List = std::vector<std::shared_ptr<T>>;

    const std::optional<QDateTime>& startDate() const { return startDate_; }
    const std::optional<QDateTime>& endDate() const { return endDate_; }
    const std::optional<QPoint>& distanceBounds() const { return distanceBounds_; }

    void SetDateRange(const QDateTime& start, const QDateTime& end)
    {
        startDate_ = start;
        endDate_ = end;
        Refresh();
    }
    void ClearDateRange()
    {
        startDate_.reset();
        endDate_.reset();
        Refresh();
    }
    void SetDistanceRange(QPoint bounds)
    {
        distanceBounds_ = bounds;
        Refresh();
    }
    void ClearDistanceRange()
    {
        distanceBounds_.reset();
        Refresh();
    }

protected:
    // The list to filter; the filter removes from it, so it must be the view's own.
    virtual List GetData() = 0;
    virtual bool HandleFilteredData(List filtered) = 0;

    bool TryOperation() override
    {
        List data = GetData();
        if (data.empty())
            return false;
        // Times are compared by their date and clock values as they stand, without zone changes.
        auto clockValue = [](const QDateTime& time) { return QDateTime(time.date(), time.time(), Qt::UTC); };
        const std::optional<QDateTime> start = startDate_ ? std::optional(clockValue(*startDate_)) : std::nullopt;
        const std::optional<QDateTime> end = endDate_ ? std::optional(clockValue(*endDate_)) : std::nullopt;
        std::erase_if(data, [&](const std::shared_ptr<T>& item) {
            if (!item)
                return true;
            if (start || end) {
                const QDateTime created = clockValue(item->CreatedAt());
                if ((start && created < *start) || (end && created > *end))
                    return true;
            }
            if (distanceBounds_ && (item->Distance() < distanceBounds_->x() || item->Distance() > distanceBounds_->y()))
                return true;
            return false;
        });
        return HandleFilteredData(std::move(data));
    }

private:
    std::optional<QDateTime> startDate_;
    std::optional<QDateTime> endDate_;
    std::optional<QPoint> distanceBounds_;
};
