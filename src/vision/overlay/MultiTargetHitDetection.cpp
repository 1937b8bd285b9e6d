/*
 * Scores a shot against one board target by testing its world position against zones that follow
 * the overlay's position and scale. Circles compare one distance with each radius; humanoids try
 * boxes in order, then the outline. Both write into the hit itself, so if nothing matches, its
 * incoming score is returned unchanged.
 */
#include "vision/overlay/MultiTargetHitDetection.h"

#include <QDebug>

#include <cmath>
#include <stdexcept>

namespace {

// A zone's name is its score; anything else is a fault of the overlay's design.
int ScoreOf(const QString& name)
{
    bool ok = false;
    const int score = name.toInt(&ok);
    if (!ok)
        throw std::invalid_argument("a zone is named by no score: " + name.toStdString());
    return score;
}

QPointF World(const TargetOverlay& target, QPointF local)
{
    return QPointF(target.position.x, target.position.y) + local * target.scale;
}

} // namespace

HitTargetInfo CircleHitDetection::ProcessShot(HitInfo& hit) const
{
    if (colliders.empty())
        throw std::logic_error("a circle target without zones");
    const double s = target_.scale;
    // All rings are measured from the last zone's centre; the other zones' centres are not used.
    const QPointF centre = World(target_, colliders.back().centre);
    const double d = std::hypot(hit.location.x() - centre.x(), hit.location.y() - centre.y());
    for (const Collider& zone : colliders) {
        if (d <= s * zone.radius) {
            // The name is compared first because ScoreOf throws on a name that is not a number.
            hit.score = zone.name == target_.name ? 4 : ScoreOf(zone.name);
            break;
        }
    }
    return {hit.score, target_.name, false, float(d)};
}

HitTargetInfo HumanoidHitDetection::ProcessShot(HitInfo& hit) const
{
    HitTargetInfo result;
    const QPointF centre(target_.position.x, target_.position.y);
    hit.location.setZ(float(target_.position.z));
    const QPointF at = hit.location.toPointF();
    for (size_t i = 0; i < colliders.size(); ++i) {
        const Collider& zone = colliders[i];
        const QPointF middle = World(target_, zone.centre);
        // A box 2 wide at scale 0.5 reaches 0.5 either side of its middle, edges included.
        const QSizeF half = zone.size * target_.scale / 2;
        if (std::abs(at.x() - middle.x()) <= half.width() && std::abs(at.y() - middle.y()) <= half.height()) {
            hit.score = ScoreOf(zone.name);
            if (i < 2) {
                hit.secondary = true;
                result.secondary = true;
            }
            result.name = target_.name;
            qDebug().noquote() << QStringLiteral("Hit box collider: %1").arg(hit.score);
            break;
        }
    }
    if (hit.score == 0) {
        // Undoes position and scale, so the outline can stay in overlay units: 1 unit off centre
        // at scale 0.5 becomes 2.
        const QPointF local = (at - centre) / target_.scale;
        if (polyEdge.containsPoint(local, Qt::OddEvenFill)) {
            hit.score = 4;
            result.name = target_.name;
        }
    }
    result.score = hit.score;
    result.distance = float(std::hypot(at.x() - centre.x(), at.y() - centre.y()));
    return result;
}
