#pragma once

#include "vision/range/RangeScene.h"

#include <opencv2/core.hpp>

#include <memory>

// Seeded views of a sheet, as varied as phones on stands see them: tilt to 8 degrees, roll to 5,
// blur, noise, JPEG, uneven light, pale and dark walls, the sheet 45 to 100 % of the picture's width.
struct BenchView {
    std::unique_ptr<RangeScene> scene;
    int jpegQuality = 0;
};
BenchView MakeView(SingleTargetType type, cv::RNG& rng);
// A board as a phone turned with its top to the right sees it, varied alike; the share is of the
// picture's height, along which the board's width runs.
BenchView MakeBoardView(BoardDesign::Kind kind, cv::RNG& rng);

// One picture of the view, with noise and JPEG as the view has them.
void RenderView(const BenchView& view, cv::Mat& out, cv::RNG& rng, const std::optional<LaserDot>& dot = std::nullopt);

// Milliseconds since `start` on a steady clock.
double MillisecondsSince(long long start);
long long Ticks();
