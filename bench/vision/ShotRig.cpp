/*
 * Drives a RenderCamera with pictures handed in by the caller: the constructor registers a factory
 * that makes a Feed the camera source, then completes, attaches and starts the driver. Each
 * Picture call sets the time, delivers the image and ticks one frame.
 */
#include "ShotRig.h"

#include <opencv2/core/utils/logger.hpp>

class ShotRig::Feed final : public CameraSource {
public:
    using CameraSource::CameraSource;
    Kind GetKind() const override { return Kind::File; }
    void Start() override { SetStarted(true); }
    void Stop() override { SetStarted(false); }
    void Give(const cv::Mat& rgba) { DeliverPicture(rgba); }
};

ShotRig::ShotRig(double shotDelay, ShotListener onShot)
{
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{dir_.path(), &clock_, false});
    // feed_ stays null until this factory is called, hence the check in Picture.
    CameraService::Get().SetFactory([this](QObject* parent) { return feed_ = new Feed(parent); });
    camera_ = std::make_unique<RenderCamera>();
    camera_->shotDelay = shotDelay;
    if (onShot) {
        QObject::connect(camera_.get(), &CameraDriver::hitDetected, camera_.get(),
                         [this, onShot](const HitPointer&) { onShot(clock_.Now(), camera_->LastDotPixel()); });
    }
    camera_->componentComplete();
    camera_->AttachTo(&view_);
    camera_->RunCamera();
    runtime_->Frames().Tick(); // the camera starts
    // A developer build turns on the image library's debug lines, which go to standard output;
    // there only the results belong.
    cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_WARNING);
}

ShotRig::~ShotRig()
{
    // The camera goes while the runtime still lives, and the runtime before the clock it points
    // to.
    camera_.reset();
    runtime_.reset();
}

void ShotRig::Picture(double seconds, const cv::Mat& rgba)
{
    // Time only moves forward: with the clock at 2.0, a picture at 1.5 is still delivered, but at
    // 2.0.
    if (seconds > clock_.Now())
        clock_.Advance(seconds - clock_.Now());
    if (feed_)
        feed_->Give(rgba);
    runtime_->Frames().Tick();
}
