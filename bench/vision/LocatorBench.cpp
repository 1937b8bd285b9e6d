// How often and how fast the single target is found on seeded views of both sheets.
#include "Bench.h"
#include "Views.h"

#include "vision/detection/TargetDetector.h"

#include <opencv2/core/utility.hpp>

#include <atomic>

namespace {

constexpr int ViewsPerSheet = 300;
constexpr double MaxCentreError = 2.0; // mm

bool Near(const RangeScene& scene, const TargetInfo& found)
{
    return cv::norm(found.center - scene.ToPicture({0, 0})) / scene.PixelsPerMm() <= MaxCentreError;
}

// Views whose locate is timed, serially once the counting is done: every tenth of the set.
constexpr int TimedEvery = 10;
constexpr int TracksPerView = 3;

void White()
{
    cv::setNumThreads(1);
    constexpr int Set = 101;
    std::atomic<int> found{0};
    ForEachInParallel(ViewsPerSheet, [&](int i, int) {
        cv::RNG rng = ViewRng(Set, i);
        const BenchView view = MakeView(SingleTargetType::White, rng);
        cv::Mat picture;
        RenderView(view, picture, rng);
        const auto result = TargetDetector().DetectTargetWhite(picture);
        found += result && Near(*view.scene, *result);
    });
    double ms = 0;
    int timed = 0;
    TargetDetector detector; // white paper keeps no state: one locator, as a driver has
    for (int i = 0; i < ViewsPerSheet; i += TimedEvery, ++timed) {
        cv::RNG rng = ViewRng(Set, i);
        const BenchView view = MakeView(SingleTargetType::White, rng);
        cv::Mat picture;
        RenderView(view, picture, rng);
        const long long start = Ticks();
        detector.DetectTargetWhite(picture);
        ms += MillisecondsSince(start);
    }
    Bench::Report(QStringLiteral("vision.white_found"), 100.0 * found / ViewsPerSheet, QStringLiteral("%"));
    Bench::Report(QStringLiteral("vision.white_locate"), ms / timed, QStringLiteral("ms"));
}

// A new view of the grey sheet: the search that a zoom change forces, then tracking the same sheet
// over the next pictures, each with its own noise; the steps' times go to what is given.
bool SearchAndTrack(TargetDetector& detector, int index, double* searchMs = nullptr, double* trackMs = nullptr,
                    int* tracks = nullptr)
{
    cv::RNG rng = ViewRng(202, index);
    const BenchView view = MakeView(SingleTargetType::Grey, rng);
    cv::Mat picture;
    RenderView(view, picture, rng);
    detector.OnZoomChange();
    long long start = Ticks();
    const TargetInfo searched = detector.DetectTargetGrey(picture);
    if (searchMs)
        *searchMs += MillisecondsSince(start);
    for (int k = 0; k < TracksPerView && !detector.IsSearching(); ++k) {
        RenderView(view, picture, rng);
        start = Ticks();
        detector.DetectTargetGrey(picture);
        if (trackMs) {
            *trackMs += MillisecondsSince(start);
            ++*tracks;
        }
    }
    return Near(*view.scene, searched);
}

void Grey()
{
    cv::setNumThreads(1);
    TargetDetector().LoadTargetTemplate(); // the shared template picture is drawn on this thread
    std::atomic<int> found{0};
    ForEachInParallel(ViewsPerSheet, [&](int i, int) {
        TargetDetector detector;
        detector.LoadTargetTemplate();
        found += SearchAndTrack(detector, i);
    });
    int tracks = 0, searches = 0;
    double searchMs = 0, trackMs = 0;
    TargetDetector detector;
    detector.LoadTargetTemplate();
    for (int i = 0; i < ViewsPerSheet; i += TimedEvery, ++searches)
        SearchAndTrack(detector, i, &searchMs, &trackMs, &tracks);
    Bench::Report(QStringLiteral("vision.grey_found"), 100.0 * found / ViewsPerSheet, QStringLiteral("%"));
    Bench::Report(QStringLiteral("vision.grey_search"), searchMs / searches, QStringLiteral("ms"));
    Bench::Report(QStringLiteral("vision.grey_track"), tracks ? trackMs / tracks : 0.0, QStringLiteral("ms"));
}

} // namespace

QUORVALEN_MEASUREMENT("vision.white", White);
QUORVALEN_MEASUREMENT("vision.grey", Grey);
