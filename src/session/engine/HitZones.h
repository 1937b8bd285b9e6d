#pragma once

#include <QPointF>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

// One scoring zone of a target: a disc in world units. A zone is named by its score in decimal
// digits, or "TargetCircle", the bull of the old design, which scores 4.
struct HitZone {
    QString name;
    QPointF center;
    double radius = 0;

    // The zone's score, or none for a name that follows neither rule.
    std::optional<int> Score() const;
};

struct ZoneHit {
    const HitZone* zone = nullptr; // none: the hit is outside every zone
    int score = 0;
};

// The first zone, in list order, whose disc (radius × scale) holds the point decides the score;
// outside every zone the score is 0.
ZoneHit ScoreHit(const std::vector<HitZone>& zones, QPointF world, double scale);

// Zones as a screen gives them: maps with "score" or "name", "radius", and "x" and "y" unless they
// share `center`.
std::vector<HitZone> ZonesFromList(const QVariantList& list, QPointF center);
