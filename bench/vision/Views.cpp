/*
 * Draws random scenes of printed sheets and boards, renders them as compressed pictures and shares
 * work out over threads. The random values come from the generator the caller passes in, so the
 * order of the draws is part of the result: inserting or moving one changes the views that follow
 * from the same seed.
 */
#include "Views.h"

#include "BenchMedia.h"

#include <opencv2/imgproc.hpp>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Pose, light and camera, the same for every kind of sheet.
void Vary(RangeView& v, cv::RNG& rng)
{
    v.tiltX = rng.uniform(-8.0, 8.0);
    v.tiltY = rng.uniform(-8.0, 8.0);
    v.roll = rng.uniform(-5.0, 5.0);
    const double wall = rng.uniform(40.0, 235.0);
    v.wall = cv::Scalar(wall, wall * rng.uniform(0.9, 1.0), wall * rng.uniform(0.8, 1.0));
    v.light = rng.uniform(0.75, 1.1);
    v.lightSlope = {rng.uniform(-0.3, 0.3), rng.uniform(-0.3, 0.3)};
    v.blur = rng.uniform(0.0, 1.5);
    v.noise = rng.uniform(1.0, 5.0);
}

} // namespace

BenchView MakeView(SingleTargetType type, cv::RNG& rng)
{
    RangeView v;
    v.type = type;
    v.paper = rng.uniform(0, 2) ? TargetDesign::A4 : TargetDesign::Letter;
    v.folded = true;
    v.widthShare = rng.uniform(0.45, 1.0);
    Vary(v, rng);
    // Half the width that the sheet leaves free: a share of 0.6 in a picture 1000 wide gives 200,
    // so the sheet shifts by up to 200 either way. The tiny addition below keeps the range from
    // being empty when slack is 0.
    const double slack = (1.0 - v.widthShare) * v.picture.width / 2;
    v.offset = {rng.uniform(-slack, slack + 1e-9), rng.uniform(-60.0, 60.0)};
    BenchView view;
    view.scene = std::make_unique<RangeScene>(v);
    view.jpegQuality = rng.uniform(60, 96);
    return view;
}

BenchView MakeBoardView(BoardDesign::Kind kind, cv::RNG& rng)
{
    RangeView v;
    v.board = kind;
    v.folded = true;
    v.widthShare = rng.uniform(0.45, 1.0);
    Vary(v, rng);
    const double slack = (1.0 - v.widthShare) * v.picture.height / 2;
    v.offset = {rng.uniform(-30.0, 30.0), rng.uniform(-slack, slack + 1e-9)};
    BenchView view;
    view.scene = std::make_unique<RangeScene>(v);
    view.jpegQuality = rng.uniform(60, 96);
    return view;
}

void RenderView(const BenchView& view, cv::Mat& out, cv::RNG& rng, const std::optional<LaserDot>& dot)
{
    RenderView(*view.scene, view.jpegQuality, out, rng, dot);
}

void RenderView(const RangeScene& scene, int jpegQuality, cv::Mat& out, cv::RNG& rng,
                const std::optional<LaserDot>& dot)
{
    scene.Render(out, rng, dot);
    BenchMedia::JpegRoundTrip(out, jpegQuality);
}

cv::RNG ViewRng(int set, int index)
{
    // Seeds of different sets stay apart while index is below 1,000,003: set 2, index 5 gives
    // 2,000,006 + 5 + 1 = 2,000,012.
    return cv::RNG(uint64(set) * 1'000'003u + uint64(index) + 1);
}

int ParallelWorkers()
{
    return std::max(1, QThread::idealThreadCount());
}

void ForEachInParallel(int count, const std::function<void(int index, int worker)>& each)
{
    // Each thread claims the next index by one atomic increment, so no index runs twice and slow
    // items do not hold up the others. The joins must come before the return, since the threads
    // use these locals by reference.
    std::atomic<int> next{0};
    std::vector<std::thread> threads(size_t(std::max(1, std::min(count, ParallelWorkers()))));
    for (size_t w = 0; w < threads.size(); ++w)
        threads[w] = std::thread([&, w] {
            for (int i = next++; i < count; i = next++)
                each(i, int(w));
        });
    for (std::thread& t : threads)
        t.join();
}

long long Ticks()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

double MillisecondsSince(long long start)
{
    // Ticks times the clock's period are seconds: with nanosecond ticks, 2,500,000 become 2.5 ms.
    return double(std::chrono::steady_clock::duration(Ticks() - start).count()) *
           std::chrono::steady_clock::period::num / std::chrono::steady_clock::period::den * 1000.0;
}
