#pragma once

#include "vision/camera/CameraSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QVideoSink>

// A real camera through Qt Multimedia. It delivers what a phone held upright sees: the middle of the
// sensor's picture in the shape 720 by 960.
class DeviceSource final : public CameraSource {
    Q_OBJECT

public:
    explicit DeviceSource(const QCameraDevice& device, QObject* parent = nullptr);

    Kind GetKind() const override { return Kind::Device; }
    void Start() override;
    void Stop() override;

    bool HasNativeZoom() const override { return camera_.maximumZoomFactor() > camera_.minimumZoomFactor(); }
    std::pair<double, double> ZoomRange() const override;
    void SetZoomRatio(double ratio) override;

    CameraLocks SupportedLocks() const override;
    void SetLocks(bool locked) override;

private:
    QCameraDevice device_;
    QCamera camera_;
    QMediaCaptureSession session_;
    QVideoSink sink_;
};
