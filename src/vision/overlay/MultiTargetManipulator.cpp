/*
 * Keeps one overlay and one hit detector per target of the chosen board, converting the design's
 * millimetres to world units. Build fills both lists from BoardDesign in a nominal layout, at
 * construction and on a change of kind; PlaceTargets then moves and scales the overlays in place.
 * Overlays, detectors and design targets share one order, so index i means the same target in
 * each.
 */
#include "vision/overlay/MultiTargetManipulator.h"

#include "vision/drivers/CameraDriver.h"
#include "vision/drivers/ViewCamera.h"

#include <QDebug>
#include <QVariantMap>

namespace {
// Before the board is located the overlays span this share of the view's width.
constexpr double NominalWidthShare = 0.8;
} // namespace

MultiTargetManipulator::MultiTargetManipulator(QObject* parent) : Component(parent)
{
    Build();
}

// Asking for the current kind returns early and so keeps located overlays where they are. A real
// change puts them back in the nominal layout, so they must be placed again.
void MultiTargetManipulator::SetCircles(bool circles)
{
    const auto kind = circles ? BoardDesign::Kind::Circles : BoardDesign::Kind::Silhouettes;
    if (kind == kind_)
        return;
    kind_ = kind;
    Build();
    emit kindChanged();
    // Build has replaced the targets, and the overlays property is notified by this signal, not by
    // kindChanged.
    emit placed();
}

// Maps a design point, y down, to the overlay's own units, y up, where the enclosing radius
// becomes iRadius. If that radius is 50 mm and iRadius 2.5, k is 0.05 and (10, 20) becomes (0.5,
// -1).
QPointF MultiTargetManipulator::Local(QPointF mm) const
{
    const double k = iRadius / BoardDesign::Get(kind_).enclosingRadius;
    return {mm.x() * k, -mm.y() * k};
}

void MultiTargetManipulator::Build()
{
    const BoardDesign::Board& board = BoardDesign::Get(kind_);
    targets.clear();
    detectors.clear();
    // As the board would lie filling most of the view, so that the user sees what to aim at.
    const double worldPerMm = NominalWidthShare * ViewCamera::WorldWidth / BoardDesign::Paper.width();
    // The mean of the target centres lands on the world origin: centres at x 50 and 150 end up 50
    // mm to either side of it, before scaling.
    QPointF middle(0, 0);
    for (const auto& t : board.targets)
        middle += t.centre / double(board.targets.size());
    targets.reserve(board.targets.size());
    for (const auto& t : board.targets) {
        const QPointF at = (t.centre - middle) * worldPerMm;
        // iRadius times scale must give the radius in world units: 50 mm at 0.04 units per mm is 2
        // units, so the scale is 2 / 2.5 = 0.8.
        targets.push_back({t.name, {at.x(), -at.y(), 0}, board.enclosingRadius * worldPerMm / iRadius});
    }
    const double k = iRadius / board.enclosingRadius;
    for (const TargetOverlay& target : targets) {
        if (kind_ == BoardDesign::Kind::Circles) {
            std::vector<CircleHitDetection::Collider> colliders;
            // The zone that scores 4 reports the target's name; the others report their score as
            // text.
            for (const auto& zone : board.zones)
                colliders.push_back(
                    {zone.score == 4 ? target.name : QString::number(zone.score), QPointF(0, 0), zone.radius * k});
            detectors.push_back(std::make_unique<CircleHitDetection>(target, std::move(colliders)));
        } else {
            std::vector<HumanoidHitDetection::Collider> colliders;
            for (const auto& zone : board.zones)
                colliders.push_back({QString::number(zone.score), Local(zone.centre), zone.size * k});
            QPolygonF outline;
            for (const QPointF& p : board.outline)
                outline << Local(p);
            detectors.push_back(std::make_unique<HumanoidHitDetection>(target, std::move(colliders), outline));
        }
    }
}

// Pairs by index up to the shorter list; an empty list moves nothing but still emits placed. The
// depth z is kept.
void MultiTargetManipulator::PlaceTargets(const std::vector<TargetInfo>& info, const CameraDriver& driver)
{
    for (size_t i = 0; i < info.size() && i < targets.size(); ++i) {
        const cv::Point3d world = driver.PixelToWorld(info[i].center.x, info[i].center.y);
        targets[i].position = {world.x, world.y, targets[i].position.z};
        targets[i].scale = driver.PixelLengthToWorld(info[i].radius) / iRadius;
        qDebug().noquote()
            << QStringLiteral("Image point: %1, %2 %3").arg(info[i].center.x).arg(info[i].center.y).arg(info[i].radius);
    }
    emit placed();
}

// The pointers are borrowed from detectors. A change of kind destroys the objects, so the list
// must be fetched again after it.
std::vector<const MultiTargetHitDetection*> MultiTargetManipulator::HitDetectors() const
{
    std::vector<const MultiTargetHitDetection*> list;
    for (const auto& d : detectors)
        list.push_back(d.get());
    return list;
}

QStringList MultiTargetManipulator::TargetNames() const
{
    QStringList names;
    for (const auto& t : BoardDesign::Get(kind_).targets)
        names << t.name;
    return names;
}

std::vector<QColor> MultiTargetManipulator::TargetColours() const
{
    std::vector<QColor> colours;
    for (const auto& t : BoardDesign::Get(kind_).targets)
        colours.push_back(t.colour);
    return colours;
}

QVariantList MultiTargetManipulator::Overlays() const
{
    QVariantList list;
    const auto& design = BoardDesign::Get(kind_).targets;
    // Indexing design with i holds because Build adds exactly one overlay per design target.
    for (size_t i = 0; i < targets.size(); ++i)
        list.append(QVariantMap{{QStringLiteral("name"), targets[i].name},
                                {QStringLiteral("colour"), design[i].colour},
                                {QStringLiteral("x"), targets[i].position.x},
                                {QStringLiteral("y"), targets[i].position.y},
                                {QStringLiteral("radius"), iRadius * targets[i].scale}});
    return list;
}

QVariantList MultiTargetManipulator::Rings() const
{
    QVariantList list;
    const BoardDesign::Board& board = BoardDesign::Get(kind_);
    if (kind_ == BoardDesign::Kind::Circles)
        for (const auto& zone : board.zones)
            list.append(QVariantMap{{QStringLiteral("score"), zone.score},
                                    {QStringLiteral("share"), zone.radius / board.enclosingRadius}});
    return list;
}

// Empty for circles. Turns centre and size into corner and size: centre (0, 10) and size 20 by 30
// on a radius of 50 give x -0.2, y -0.1, w 0.4, h 0.6.
QVariantList MultiTargetManipulator::Boxes() const
{
    QVariantList list;
    const BoardDesign::Board& board = BoardDesign::Get(kind_);
    if (kind_ == BoardDesign::Kind::Silhouettes)
        for (const auto& zone : board.zones) {
            const double r = board.enclosingRadius;
            list.append(QVariantMap{{QStringLiteral("score"), zone.score},
                                    {QStringLiteral("x"), (zone.centre.x() - zone.size.width() / 2) / r},
                                    {QStringLiteral("y"), (zone.centre.y() - zone.size.height() / 2) / r},
                                    {QStringLiteral("w"), zone.size.width() / r},
                                    {QStringLiteral("h"), zone.size.height() / r}});
        }
    return list;
}

QVariantList MultiTargetManipulator::Outline() const
{
    QVariantList list;
    const BoardDesign::Board& board = BoardDesign::Get(kind_);
    for (const QPointF& p : board.outline)
        list.append(QPointF(p.x() / board.enclosingRadius, p.y() / board.enclosingRadius));
    return list;
}
