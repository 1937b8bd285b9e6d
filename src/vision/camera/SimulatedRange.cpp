#include "vision/camera/SimulatedRange.h"

#include "platform/runtime/Runtime.h"

SimulatedRange::SimulatedRange(QObject* parent) : CameraSource(parent) {}

SimulatedRange::~SimulatedRange()
{
    Stop();
}

RangeView SimulatedRange::DefaultView(SingleTargetType type)
{
    RangeView view;
    view.type = type;
    view.widthShare = 0.92;
    view.tiltX = 4;
    view.tiltY = -3;
    view.roll = 1.5;
    view.offset = {6, -10};
    // A camera's exposure keeps white paper below the sensor's top, so that a dot on it still shows.
    view.light = 0.85;
    view.lightSlope = {0.08, -0.06};
    view.blur = 0.6;
    view.noise = 3.0;
    return view;
}

RangeView SimulatedRange::BoardView(BoardDesign::Kind kind)
{
    RangeView view = DefaultView(SingleTargetType::White);
    view.board = kind;
    view.widthShare = 0.9;
    view.offset = {-6, 8};
    return view;
}

void SimulatedRange::SetPaper(SingleTargetType type)
{
    if (scene_ && !board_ && paper_ == type)
        return;
    paper_ = type;
    board_.reset();
    scene_ = std::make_unique<RangeScene>(DefaultView(type));
}

void SimulatedRange::SetBoard(BoardDesign::Kind kind)
{
    if (scene_ && board_ == kind)
        return;
    board_ = kind;
    scene_ = std::make_unique<RangeScene>(BoardView(kind));
}

void SimulatedRange::Start()
{
    if (!scene_)
        SetPaper(paper_);
    if (!subscribed_ && Runtime::Exists()) {
        subscribed_ = true;
        nextPicture_ = Runtime::Current().Frames().Now();
        Runtime::Current().Frames().Subscribe(this);
    }
    SetStarted(true);
}

void SimulatedRange::Stop()
{
    if (subscribed_ && Runtime::Exists())
        Runtime::Current().Frames().Unsubscribe(this);
    subscribed_ = false;
    SetStarted(false);
}

void SimulatedRange::Fire(cv::Point2d pixel)
{
    if (!Runtime::Exists() || !scene_)
        return;
    // The pixel is in the picture as the detector gets it, which a zoom by cropping enlarges.
    const cv::Point2d middle(scene_->View().picture.width / 2.0, scene_->View().picture.height / 2.0);
    dot_ = LaserDot{middle + (pixel - middle) / CropZoom(), DotDiameter};
    dotUntil_ = Runtime::Current().Frames().Now() + DotDuration;
}

void SimulatedRange::FrameStep(double)
{
    const double now = Runtime::Current().Frames().Now();
    if (now + 1e-9 < nextPicture_)
        return;
    // One picture per interval; after a stall the pictures go on from now rather than catch up.
    nextPicture_ = std::max(nextPicture_ + PictureInterval, now);
    if (dot_ && now >= dotUntil_)
        dot_.reset();
    scene_->Render(picture_, rng_, dot_);
    DeliverPicture(picture_);
}
