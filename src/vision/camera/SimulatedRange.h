#pragma once

#include "platform/runtime/FrameLoop.h"
#include "vision/camera/CameraSource.h"
#include "vision/range/RangeScene.h"

#include <memory>

// The printed sheet on a wall, slightly tilted, with sensor noise: for trying the app with no camera
// or laser. Pictures come at 30 a second of the frame clock; a shot is a laser dot in the picture for
// 100 ms, which the detector has to find like any other.
class SimulatedRange final : public CameraSource, private FrameListener {
    Q_OBJECT

public:
    static constexpr double PictureInterval = 1.0 / 30.0;
    static constexpr double DotDuration = 0.1;
    static constexpr double DotDiameter = 21.0;

    explicit SimulatedRange(QObject* parent = nullptr);
    ~SimulatedRange() override;

    Kind GetKind() const override { return Kind::Range; }
    void Start() override;
    void Stop() override;

    void SetPaper(SingleTargetType type) override;
    void SetBoard(BoardDesign::Kind kind) override;
    bool CanFire() const override { return true; }
    void Fire(cv::Point2d pixel) override;

    static RangeView DefaultView(SingleTargetType type);
    // A board on the wall, seen by a phone turned with its top to the right.
    static RangeView BoardView(BoardDesign::Kind kind);

private:
    void FrameStep(double deltaTime) override;

    std::unique_ptr<RangeScene> scene_;
    SingleTargetType paper_ = SingleTargetType::White;
    std::optional<BoardDesign::Kind> board_;
    cv::RNG rng_{20240601};
    cv::Mat picture_;
    double nextPicture_ = 0;
    std::optional<LaserDot> dot_;
    double dotUntil_ = -1;
    bool subscribed_ = false;
};
