#pragma once

#include "vision/range/RangeScene.h"

#include <opencv2/core.hpp>

#include <functional>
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
void RenderView(const RangeScene& scene, int jpegQuality, cv::Mat& out, cv::RNG& rng,
                const std::optional<LaserDot>& dot = std::nullopt);

// The generator of view `index` of a set: each view its own, so that what is counted over a set does
// not depend on how many threads share it out.
cv::RNG ViewRng(int set, int index);
// Calls `each(index, worker)` for 0 to count - 1 on every core, `worker` being the calling thread's
// number below ParallelWorkers() (a scene renders on one thread at a time). Only what counts may be
// computed so; timings are taken on one thread with nothing else of the benchmark running.
int ParallelWorkers();
void ForEachInParallel(int count, const std::function<void(int index, int worker)>& each);

// Milliseconds since `start` on a steady clock.
double MillisecondsSince(long long start);
long long Ticks();
