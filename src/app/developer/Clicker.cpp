/*
 * Turns a mouse press into a shot in world coordinates and scores it on each humanoid detector.
 * The view size feeds the camera's picture, and every conversion goes through that camera, so a
 * size must be set before a press counts.
 */
#include "app/developer/Clicker.h"

#include <QDebug>

void Clicker::SetHums(MultiTargetManipulator* hums)
{
    hums_ = hums;
    emit viewChanged();
}

void Clicker::SetViewSize(const QSizeF& size)
{
    viewSize_ = size;
    camera_.SetPicture(QRectF(QPointF(0, 0), size));
    emit viewChanged();
}

QPointF Clicker::WorldToItem(QPointF world) const
{
    const cv::Point3d s = camera_.WorldToScreenPoint({world.x(), world.y(), 0});
    // Screen y grows upwards and item y downwards: in a view 600 high, a screen y of 150 becomes
    // an item y of 450. Press applies the same flip in reverse.
    return {s.x, viewSize_.height() - s.y};
}

void Clicker::Press(QPointF item)
{
    if (!hums_ || viewSize_.isEmpty())
        return;
    const cv::Point3d world = camera_.ScreenToWorldPoint({item.x(), viewSize_.height() - item.y(), 0});
    QVariantList scores;
    const auto detectors = hums_->HitDetectors();
    for (std::size_t i = 0; i < detectors.size(); ++i) {
        const auto* humanoid = dynamic_cast<const HumanoidHitDetection*>(detectors[i]);
        if (!humanoid)
            continue;
        // A fresh shot for each target, as each would score it alone.
        HitInfo hit;
        hit.location = QVector3D(float(world.x), float(world.y), 0);
        const HitTargetInfo result = humanoid->ProcessShot(hit);
        qInfo().noquote() << QStringLiteral("Vosk: %1").arg(result.score);
        scores << QVariantMap{
            {"name", humanoid->Target().name}, {"score", result.score}, {"secondary", result.secondary}};
    }
    scores_ = scores;
    emit scored();
}
