#pragma once

#include "platform/text/Localisation.h"
#include "vision/sighting/SightingRun.h"

#include <QtQml/qqmlregistration.h>

class MultiTargetRender;
class RenderCamera;
class TargetManipulator;

// Sighting-in on the single paper target, upright. Only shots inside the target's outer ring
// count. A shooter who also owns the board kit continues on the board with the same distances.
class CalibrationManager : public SightingRun {
    Q_OBJECT
    Q_PROPERTY(RenderCamera* renderCamera MEMBER renderCamera)
    Q_PROPERTY(TargetManipulator* targetCollider MEMBER targetCollider)
    Q_PROPERTY(bool rangesComplete READ RangesComplete NOTIFY labelChanged)
    QML_ELEMENT

public:
    using SightingRun::SightingRun;

    QPointer<RenderCamera> renderCamera;
    QPointer<TargetManipulator> targetCollider;
    QString landscapedCalibrationScreen = QStringLiteral("Calibration_Multi");

    void StopSighting() override;
    // The list of distances moves to the middle once all are shot.
    bool RangesComplete() const { return rangesComplete_; }

protected:
    CameraDriver* Driver() const override;
    std::optional<QPointF> CountingCentre(const HitInfo& hit) const override;
    void Store(const CalibrationData& result) override;
    QString FinishedButtonText() const override;
    void OnLabelsHidden() override { rangesComplete_ = false; }
    void OnComplete() override;

private:
    bool rangesComplete_ = false;
};

// Sighting-in on the board, sideways. Every shot counts, against the board's first target, which
// the screen marks as the one to aim at.
class MultiTargetCalibrationManager : public SightingRun {
    Q_OBJECT
    Q_PROPERTY(MultiTargetRender* renderCamera MEMBER renderCamera)
    QML_ELEMENT

public:
    using SightingRun::SightingRun;

    QPointer<MultiTargetRender> renderCamera;

    void StopSighting() override;

protected:
    CameraDriver* Driver() const override;
    std::optional<QPointF> CountingCentre(const HitInfo& hit) const override;
    void Store(const CalibrationData& result) override;
    QString FinishedButtonText() const override { return Localisation::Text(doneButtonText); }
};
