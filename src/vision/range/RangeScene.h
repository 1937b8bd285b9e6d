#pragma once

#include "vision/targets/BoardDesign.h"
#include "vision/targets/TargetDesign.h"

#include <opencv2/core.hpp>

#include <array>
#include <optional>

// How a camera sees a sheet on a wall: the pose of the sheet and the light on it.
struct RangeView {
    SingleTargetType type = SingleTargetType::White;
    // A board in place of the single target. A board is shot with the phone turned, its top to the
    // right, so the board lies sideways in the picture and `widthShare` is over the picture's height.
    std::optional<BoardDesign::Kind> board;
    QSizeF paper = TargetDesign::Letter;
    bool folded = true;             // folded back at the marks, through the ramp
    cv::Size picture{720, 960};     // what a phone held upright sees
    double widthShare = 0.9;        // sheet width over picture width
    double tiltX = 0, tiltY = 0;    // degrees, about the picture's horizontal and vertical axes
    double roll = 0;                // degrees, in the picture's plane
    cv::Point2d offset{0, 0};       // of the sheet's centre from the picture's centre, pixels
    cv::Scalar wall{205, 200, 190}; // RGB
    double light = 1.0;             // overall gain
    cv::Point2d lightSlope{0, 0};   // gain change across the picture, per picture width and height
    double blur = 0.0;              // Gaussian sigma, pixels; 0 for none
    double noise = 0.0;             // sensor noise sigma, grey levels
};

// A laser dot: where it lands and how large it shows.
struct LaserDot {
    cv::Point2d pixel;
    double diameter = 18.0;
};

// Renders a sheet into camera pictures: the still view once, then noise, light and dots on each
// picture. The same scene serves the simulated range, the tests and the benchmark.
class RangeScene {
public:
    explicit RangeScene(const RangeView& view);

    const RangeView& View() const { return view_; }
    // The still view: RGBA, top row first, with the light applied but no noise.
    const cv::Mat& Still() const { return still_; }
    // A point of the sheet, mm from its centre with y down, in picture pixels.
    cv::Point2d ToPicture(cv::Point2d mm) const;
    // Picture pixels per mm at the sheet's centre.
    double PixelsPerMm() const;

    // One picture: the still view times `gain`, with noise and, if given, a dot. `out` is reused.
    void Render(cv::Mat& out, cv::RNG& rng, const std::optional<LaserDot>& dot = std::nullopt, double gain = 1.0) const;

    static void AddDot(cv::Mat& rgba, const LaserDot& dot);

private:
    RangeView view_;
    cv::Matx33d toPicture_;
    cv::Mat still_;
    mutable cv::Mat noise_;
    mutable std::array<cv::Mat, 12> bank_;
};
