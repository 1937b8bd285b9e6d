#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "vision/camera/CameraService.h"
#include "vision/camera/CameraSource.h"
#include "vision/drivers/RenderCamera.h"

#include <QQuickItem>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The single-target driver in hit detection, fed picture by picture on a clock of the caller's.
class ShotRig {
public:
    using ShotListener = std::function<void(double seconds, cv::Point2d pixel)>;

    explicit ShotRig(double shotDelay, ShotListener onShot = {});
    ~ShotRig();

    // One picture at `seconds`; the driver handles it in that frame.
    void Picture(double seconds, const cv::Mat& rgba);
    RenderCamera& Camera() { return *camera_; }

private:
    class Feed;
    QTemporaryDir dir_;
    ManualClock clock_;
    std::unique_ptr<Runtime> runtime_;
    QQuickItem view_;
    std::unique_ptr<RenderCamera> camera_;
    Feed* feed_ = nullptr;
};
