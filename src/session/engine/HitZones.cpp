/*
 * Builds scoring zones from a screen's list and finds the zone a hit falls in. The zone's name
 * carries its score, so both steps meet in HitZone::Score.
 */
#include "session/engine/HitZones.h"

#include <QDebug>
#include <QVariantMap>

#include <cmath>

std::optional<int> HitZone::Score() const
{
    if (name == QStringLiteral("TargetCircle"))
        return 4;
    // Nine digits at most, so the largest name, 999999999, still fits an int.
    if (name.isEmpty() || name.size() > 9)
        return std::nullopt;
    for (QChar c : name)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return name.toInt();
}

// Overlapping rings must be listed from the inside out, or an outer ring takes the hit first. The
// edge counts: radius 0.5 at scale 2 holds a point at distance 1.0. The returned zone points into
// `zones`, so it lasts only as long as that vector stays unchanged.
ZoneHit ScoreHit(const std::vector<HitZone>& zones, QPointF world, double scale)
{
    for (const HitZone& zone : zones) {
        const double distance = std::hypot(world.x() - zone.center.x(), world.y() - zone.center.y());
        if (distance > zone.radius * scale)
            continue;
        qDebug().noquote() << QStringLiteral("Hit collider: ") + zone.name;
        const auto score = zone.Score();
        if (!score)
            qWarning().noquote() << QStringLiteral("The zone %1 is named by no score; the hit scores 0").arg(zone.name);
        return {&zone, score.value_or(0)};
    }
    return {};
}

std::vector<HitZone> ZonesFromList(const QVariantList& list, QPointF center)
{
    std::vector<HitZone> zones;
    for (const QVariant& item : list) {
        const QVariantMap map = item.toMap();
        HitZone zone;
        // A given name wins over a score.
        zone.name = map.contains(QStringLiteral("name")) ? map.value(QStringLiteral("name")).toString()
                                                         : QString::number(map.value(QStringLiteral("score")).toInt());
        zone.radius = map.value(QStringLiteral("radius")).toDouble();
        zone.center = map.contains(QStringLiteral("x")) ? QPointF(map.value(QStringLiteral("x")).toDouble(),
                                                                  map.value(QStringLiteral("y")).toDouble())
                                                        : center;
        zones.push_back(zone);
    }
    return zones;
}
