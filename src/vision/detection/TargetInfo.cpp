/*
 * Repairs unusable coordinates and radii while a target is built, and formats one as text.
 */
#include "vision/detection/TargetInfo.h"

#include <cmath>

TargetInfo::TargetInfo(cv::Point2d centre, double r) : center(centre), radius(r)
{
    if (std::isnan(center.x) || std::isnan(center.y))
        center = {150, 150};
    // Negated so that NaN, which fails every comparison, is caught too.
    if (!(radius > 0))
        radius = 0.025;
}

QString TargetInfo::ToString() const
{
    return QStringLiteral("<Target Info x=%1 y= %2 r=%3/>").arg(center.x).arg(center.y).arg(radius);
}
