#pragma once

#include "vision/detection/TargetDetector.h"
#include "vision/drivers/CameraDriver.h"
#include "vision/overlay/TargetManipulator.h"
#include "vision/targets/SingleTargetType.h"

#include <memory>

// The camera driver of the single printed target: while calibrating it lays the overlay over the
// located target; otherwise each new laser dot becomes one shot, at most one per shot delay.
class RenderCamera : public CameraDriver {
    Q_OBJECT
    Q_PROPERTY(TargetManipulator* targetManipulator READ GetTargetManipulator WRITE SetTargetManipulator NOTIFY
                   targetManipulatorChanged)
    Q_PROPERTY(int targetType READ TargetType NOTIFY targetTypeChanged)
    QML_ELEMENT

public:
    explicit RenderCamera(QObject* parent = nullptr);
    ~RenderCamera() override;

    Q_INVOKABLE void OnSliderValueChange(double percent);
    Q_INVOKABLE void SetCameraLocks(bool lockFlag);
    Q_INVOKABLE void SetSingleTargetType(int type);

    TargetManipulator* GetTargetManipulator() const;
    void SetTargetManipulator(TargetManipulator* manipulator);
    int TargetType() const { return int(targetType); }
    double NextShotTime() const { return nextShotTime; }

signals:
    void targetManipulatorChanged();
    void targetTypeChanged();

protected:
    void CreateDetectors() override;
    void OnSourceOpened() override;
    void OnPicture() override;
    void OnDisable() override;

private:
    void LocateTarget();
    void DetectHits();

    QPointer<TargetManipulator> targetManipulator;
    std::unique_ptr<TargetDetector> targetDetector;
    SingleTargetType targetType = SingleTargetType::White;
    double nextShotTime = 0;
};
