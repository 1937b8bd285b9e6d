#pragma once

#include "data/records/HitInfo.h"

#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

#include <opencv2/core/types.hpp>

#include <vector>

// One drawn target of a board: where the overlay lies in world units, and its scale.
struct TargetOverlay {
    QString name;
    cv::Point3d position{0, 0, 0};
    double scale = 1.0;
};

// What one board target makes of a shot.
struct HitTargetInfo {
    int score = 0; // 0: no zone
    QString name;  // the target's name
    bool secondary = false;
    float distance = 0; // world distance from the shot to the target's centre
};

// The hit zones of one board target, read from its overlay at each shot. Zone shapes are in the
// overlay's own units (its outer radius is `iRadius` at scale 1), y up; a zone is named by its score.
class MultiTargetHitDetection {
public:
    explicit MultiTargetHitDetection(const TargetOverlay& target) : target_(target) {}
    virtual ~MultiTargetHitDetection() = default;

    // May set the hit's score and secondary flag, and its z to the overlay's.
    virtual HitTargetInfo ProcessShot(HitInfo& hit) const = 0;
    const TargetOverlay& Target() const { return target_; }

protected:
    const TargetOverlay& target_;
};

class CircleHitDetection final : public MultiTargetHitDetection {
public:
    struct Collider {
        QString name; // a score, or the target's own name for the outer area, worth 4
        QPointF centre;
        double radius;
    };
    CircleHitDetection(const TargetOverlay& target, std::vector<Collider> colliders)
        : MultiTargetHitDetection(target),
          colliders(std::move(colliders))
    {
    }
    HitTargetInfo ProcessShot(HitInfo& hit) const override;

    // Inside out: the first that holds a shot scores it; the last lies at the target's centre.
    std::vector<Collider> colliders;
};

class HumanoidHitDetection final : public MultiTargetHitDetection {
public:
    struct Collider {
        QString name;
        QPointF centre;
        QSizeF size;
    };
    HumanoidHitDetection(const TargetOverlay& target, std::vector<Collider> colliders, QPolygonF outline)
        : MultiTargetHitDetection(target),
          colliders(std::move(colliders)),
          polyEdge(std::move(outline))
    {
    }
    HitTargetInfo ProcessShot(HitInfo& hit) const override;

    // The first two are the secondary zones.
    std::vector<Collider> colliders;
    QPolygonF polyEdge;
};
