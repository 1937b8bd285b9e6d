#pragma once

#include "TestRuntime.h"

#include "vision/camera/CameraService.h"
#include "vision/camera/CameraSource.h"
#include "vision/drivers/RenderCamera.h"
#include "vision/overlay/TargetManipulator.h"

#include <QQuickItem>

#include <cstring>
#include <vector>

// A source that delivers the pictures a test gives it.
class FeedSource final : public CameraSource {
public:
    using CameraSource::CameraSource;
    Kind kind = Kind::File;
    std::pair<double, double> zoom{1.0, 1.0};
    double ratio = 0;
    int starts = 0, stops = 0;

    Kind GetKind() const override { return kind; }
    void Start() override
    {
        ++starts;
        SetStarted(true);
    }
    void Stop() override
    {
        ++stops;
        SetStarted(false);
    }
    bool HasNativeZoom() const override { return zoom.second > zoom.first; }
    std::pair<double, double> ZoomRange() const override { return HasNativeZoom() ? zoom : CameraSource::ZoomRange(); }
    void SetZoomRatio(double r) override
    {
        ratio = r;
        CameraSource::SetZoomRatio(HasNativeZoom() ? 1.0 : r);
    }
    void Feed(const cv::Mat& rgba) { DeliverPicture(rgba); }
    // As a camera delivers: a frame of its own that waits until the driver takes it.
    void FeedFrame(const cv::Mat& rgba)
    {
        QVideoFrame frame(QVideoFrameFormat(QSize(rgba.cols, rgba.rows), QVideoFrameFormat::Format_RGBA8888));
        frame.map(QVideoFrame::WriteOnly);
        for (int y = 0; y < rgba.rows; ++y)
            std::memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), rgba.ptr(y), rgba.cols * 4);
        frame.unmap();
        Deliver(frame);
    }
};

// A single-target driver with its overlay on a view, running on the frame clock.
struct DriverRig {
    TestRuntime t;
    QQuickItem view;
    RenderCamera camera;
    TargetManipulator overlay;
    std::vector<HitPointer> hits;

    explicit DriverRig(QSizeF viewSize = {390, 600})
    {
        camera.SetViewSize(viewSize);
        camera.SetTargetManipulator(&overlay);
        camera.shotDelay = 0.5;
        QObject::connect(&camera, &CameraDriver::hitDetected, [this](HitPointer hit) { hits.push_back(hit); });
    }
    void Begin()
    {
        camera.componentComplete();
        overlay.componentComplete();
        camera.AttachTo(&view);
        overlay.AttachTo(&view);
        camera.RunCamera();
    }
    // The driver's pictures come from a feed, made when the camera starts.
    void UseFeed(std::function<void(FeedSource&)> setup = {})
    {
        CameraService::Get().SetFactory([this, setup](QObject* parent) {
            feed = new FeedSource(parent);
            if (setup)
                setup(*feed);
            return feed;
        });
    }
    FeedSource* feed = nullptr;
};
