#pragma once

#include "platform/runtime/Component.h"
#include "vision/detection/TargetInfo.h"
#include "vision/overlay/MultiTargetHitDetection.h"
#include "vision/targets/BoardDesign.h"

#include <QColor>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class CameraDriver;

// The overlays of one board kind, one per printed target in the board's order, each with its hit
// zones. They lie where the board would fill the view until the board is located; afterwards each
// sits on the target the detector found for it, and moves only when the board is located again.
class MultiTargetManipulator : public Component {
    Q_OBJECT
    Q_PROPERTY(bool circles READ Circles WRITE SetCircles NOTIFY kindChanged)
    Q_PROPERTY(QVariantList overlays READ Overlays NOTIFY placed)
    // The shapes of every target, in shares of its outer radius with y down, as they are drawn.
    Q_PROPERTY(QVariantList rings READ Rings NOTIFY kindChanged)
    Q_PROPERTY(QVariantList boxes READ Boxes NOTIFY kindChanged)
    Q_PROPERTY(QVariantList outline READ Outline NOTIFY kindChanged)
    QML_ELEMENT

public:
    explicit MultiTargetManipulator(QObject* parent = nullptr);

    double iRadius = 2.5;

    // Target i goes onto located target i; overlays beyond the list stay where they are.
    void PlaceTargets(const std::vector<TargetInfo>& info, const CameraDriver& driver);

    bool Circles() const { return kind_ == BoardDesign::Kind::Circles; }
    void SetCircles(bool circles);
    BoardDesign::Kind Kind() const { return kind_; }
    const std::vector<TargetOverlay>& Targets() const { return targets; }
    // In the order the engine asks them.
    std::vector<const MultiTargetHitDetection*> HitDetectors() const;
    QStringList TargetNames() const;
    std::vector<QColor> TargetColours() const;

    QVariantList Overlays() const;
    QVariantList Rings() const;
    QVariantList Boxes() const;
    QVariantList Outline() const;

signals:
    void kindChanged();
    void placed();

private:
    void Build();
    QPointF Local(QPointF mm) const;

    BoardDesign::Kind kind_ = BoardDesign::Kind::Circles;
    std::vector<TargetOverlay> targets;
    std::vector<std::unique_ptr<MultiTargetHitDetection>> detectors;
};
