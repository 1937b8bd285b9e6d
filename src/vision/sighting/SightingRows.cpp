/*
 * Holds the row logic of the setup and of the run. The slider keeps an index and a distance side
 * by side, because a stored distance may match no range; the run's entry keeps a label, a status
 * and whether it can be dragged. Each setter ends in a signal, which views and the setup rely on
 * to refresh.
 */
#include "vision/sighting/SightingRows.h"

#include "data/text/StringConversions.h"
#include "platform/text/Localisation.h"

#include <algorithm>

void SightingDistanceSlider::SetDistance(int distance)
{
    distance_ = distance;
    const auto& ranges = Constants::UserSessionRanges;
    const auto found = std::find_if(ranges.begin(), ranges.end(), [&](const QPoint& r) { return r.y() == distance; });
    // An unlisted distance puts the index at 0 while distance_ keeps its own value.
    value_ = found == ranges.end() ? 0 : int(found - ranges.begin());
    emit changed();
    emit onValueChanged(distance_);
}

void SightingDistanceSlider::SetIndex(int index)
{
    index = std::clamp(index, 0, Maximum());
    // The index alone is not enough: after an unlisted distance it is 0 too, and choosing range 0
    // must still replace that distance with the range's end.
    if (index == value_ && Constants::UserSessionRanges[size_t(index)].y() == distance_)
        return;
    value_ = index;
    distance_ = Constants::UserSessionRanges[size_t(index)].y();
    emit changed();
    emit onValueChanged(distance_);
}

QString SightingDistanceSlider::DistanceLabel() const
{
    const auto& ranges = Constants::UserSessionRanges;
    const auto found = std::find_if(ranges.begin(), ranges.end(), [&](const QPoint& r) { return r.y() == distance_; });
    const QPoint range = found == ranges.end() ? QPoint(0, 0) : *found;
    return Localisation::Format(QStringLiteral("{0} - {1} {2}"),
                                {QString::number(range.x()), QString::number(range.y()), Localisation::Text(unit)});
}

void SightingDistanceEntry::Configure(int distance, Constants::DistanceType unit)
{
    distance_ = distance;
    distanceLabel_ = Localisation::Format(QStringLiteral("{0} {1}"),
                                          {QString::number(distance), StringConversions::ToString(unit, true, false)});
    SetStatus(Pending);
}

void SightingDistanceEntry::SetStatus(Status status)
{
    status_ = status;
    emit changed();
}

void SightingDistanceEntry::SetInteractable(bool interactable)
{
    interactable_ = interactable;
    emit changed();
}

QString SightingDistanceEntry::StatusLabel() const
{
    const int index = int(status_);
    // A shortened statusText gives an empty label instead of reading past its end.
    return index < statusText.size() ? Localisation::Text(statusText[index]) : QString();
}
