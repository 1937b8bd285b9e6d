/*
 * Holds one overlay's position and scale and scores world points against its rings. AutoTarget
 * sets both values from a located target while automatic mode is on; the touch methods do so while
 * it is off, and both need a view camera to have been set. The outer radius in world units is
 * iRadius times scale_, and the zones are stored as shares of it, so they follow each change of
 * scale.
 */
#include "vision/overlay/TargetManipulator.h"

#include "vision/drivers/ViewCamera.h"
#include "vision/targets/TargetDesign.h"

#include <QVariantMap>

#include <cmath>

TargetManipulator::TargetManipulator(QObject* parent) : Component(parent)
{
    for (const auto& ring : TargetDesign::RingZones())
        zones_.push_back({ring.score, ring.radius / TargetDesign::OuterRadius});
}

// Without a located target, in manual mode or without a camera, the overlay stays as it was.
void TargetManipulator::AutoTarget(const std::optional<TargetInfo>& info, float scaleX, float scaleY, int textureHeight,
                                   const cv::Point3d& bottomLeft, const cv::Mat& image)
{
    Q_UNUSED(image)
    if (!info || !autoTargetMode || !mainCamera)
        return;
    const cv::Point3d world =
        mainCamera->PictureToWorld(bottomLeft, scaleX, scaleY, textureHeight, info->center.x, info->center.y);
    position_ = {world.x, world.y, position_.z};
    // The located radius is stretched to the outer ring and turned into screen units, then
    // measured in the world as the distance between two screen points. A radius of 100 with factor
    // 1.8 and scaleX 0.5 gives 90; if that spans 5 world units, the scale is 5 / 2.5 = 2.
    const double screenRadius = scaleToOuterRing * info->radius * scaleX;
    const double worldRadius =
        cv::norm(mainCamera->ScreenToWorldPoint({0, 0, 0}) - mainCamera->ScreenToWorldPoint({screenRadius, 0, 0}));
    scale_ = worldRadius / iRadius;
    emit placed();
}

void TargetManipulator::setAutoTarget(bool useAutoTarget)
{
    if (autoTargetMode == useAutoTarget)
        return;
    autoTargetMode = useAutoTarget;
    // Fingers still down are forgotten, so their later moves find no entry and do nothing.
    touches.clear();
    emit autoTargetChanged();
}

// The new factor changes the overlay's size only at the next AutoTarget; placed is emitted because
// scaleToOuterRing is notified by it.
void TargetManipulator::SetMode(SingleTargetType targetType)
{
    scaleToOuterRing = targetType == SingleTargetType::Grey ? 1.0 : 1.8;
    emit placed();
}

void TargetManipulator::SetPosition(QPointF world)
{
    position_ = {world.x(), world.y(), position_.z};
    emit placed();
}

void TargetManipulator::TouchBegan(int fingerId, QPointF screen)
{
    if (autoTargetMode)
        return;
    touches.push_back({fingerId, screen, {0, 0}});
}

void TargetManipulator::TouchEnded(int fingerId)
{
    std::erase_if(touches, [fingerId](const TouchInfo& t) { return t.fingerId == fingerId; });
}

void TargetManipulator::TouchMoved(int fingerId, QPointF movement)
{
    if (autoTargetMode || !mainCamera)
        return;
    auto it =
        std::find_if(touches.begin(), touches.end(), [fingerId](const TouchInfo& t) { return t.fingerId == fingerId; });
    if (it == touches.end())
        return;
    // Recorded for any number of fingers, though three or more change nothing on the overlay.
    it->delta += movement;
    if (touches.size() == 1) {
        // Going through the screen at the overlay's own depth makes it travel as far on screen as
        // the finger did.
        const cv::Point3d s = mainCamera->WorldToScreenPoint(position_);
        const cv::Point3d world = mainCamera->ScreenToWorldPoint({s.x + movement.x(), s.y + movement.y(), s.z});
        position_ = {world.x, world.y, position_.z};
        emit placed();
    } else if (touches.size() == 2) {
        const QPointF p0 = touches[0].position + touches[0].delta;
        const QPointF p1 = touches[1].position + touches[1].delta;
        const cv::Point3d w0 = mainCamera->ScreenToWorldPoint({p0.x(), p0.y(), 90});
        const cv::Point3d w1 = mainCamera->ScreenToWorldPoint({p1.x(), p1.y(), 90});
        // The fingers span the outer diameter, whatever the scale was before: 10 units apart gives
        // a radius of 5 and a scale of 2.
        const double half = cv::norm(w1 - w0) / 2;
        scale_ = half / iRadius;
        qInfo().noquote() << "Scale: " << touches[0].position.x() << touches[1].position.x() << scale_;
        emit placed();
    }
}

int TargetManipulator::ZoneContaining(QPointF world) const
{
    const double d = std::hypot(world.x() - position_.x, world.y() - position_.y);
    // The first match wins, so the zones must run from the innermost outwards, in the order
    // RingZones gave them. A point exactly on an edge counts as inside.
    for (const Zone& zone : zones_) {
        if (d <= zone.share * iRadius * scale_)
            return zone.score;
    }
    return 0;
}

// These radii leave out scale_, unlike those in ZoneContaining.
QVariantList TargetManipulator::ZoneList() const
{
    QVariantList list;
    for (const Zone& zone : zones_)
        list.append(
            QVariantMap{{QStringLiteral("score"), zone.score}, {QStringLiteral("radius"), zone.share * iRadius}});
    return list;
}
