// How often and how fast the single target is found on seeded views of both sheets.
#include "Bench.h"
#include "Views.h"

#include "vision/detection/TargetDetector.h"

#include <opencv2/core/utility.hpp>

namespace {

constexpr int ViewsPerSheet = 300;
constexpr double MaxCentreError = 2.0; // mm

bool Near(const RangeScene& scene, const TargetInfo& found)
{
    return cv::norm(found.center - scene.ToPicture({0, 0})) / scene.PixelsPerMm() <= MaxCentreError;
}

void White()
{
    cv::setNumThreads(1);
    cv::RNG rng(101);
    int found = 0;
    double ms = 0;
    cv::Mat picture;
    TargetDetector detector; // white paper keeps no state: one locator, as a driver has
    for (int i = 0; i < ViewsPerSheet; ++i) {
        const BenchView view = MakeView(SingleTargetType::White, rng);
        RenderView(view, picture, rng);
        const long long start = Ticks();
        const auto result = detector.DetectTargetWhite(picture);
        ms += MillisecondsSince(start);
        found += result && Near(*view.scene, *result);
    }
    Bench::Report(QStringLiteral("vision.white_found"), 100.0 * found / ViewsPerSheet, QStringLiteral("%"));
    Bench::Report(QStringLiteral("vision.white_locate"), ms / ViewsPerSheet, QStringLiteral("ms"));
}

void Grey()
{
    cv::setNumThreads(1);
    cv::RNG rng(202);
    int found = 0, tracks = 0;
    double searchMs = 0, trackMs = 0;
    cv::Mat picture;
    TargetDetector detector;
    detector.LoadTargetTemplate();
    for (int i = 0; i < ViewsPerSheet; ++i) {
        const BenchView view = MakeView(SingleTargetType::Grey, rng);
        RenderView(view, picture, rng);
        detector.OnZoomChange(); // a new view: the search that a zoom change forces
        long long start = Ticks();
        const TargetInfo searched = detector.DetectTargetGrey(picture);
        searchMs += MillisecondsSince(start);
        found += Near(*view.scene, searched);
        // Tracking the same sheet over the next pictures, each with its own noise.
        for (int k = 0; k < 3 && !detector.IsSearching(); ++k) {
            RenderView(view, picture, rng);
            start = Ticks();
            detector.DetectTargetGrey(picture);
            trackMs += MillisecondsSince(start);
            ++tracks;
        }
    }
    Bench::Report(QStringLiteral("vision.grey_found"), 100.0 * found / ViewsPerSheet, QStringLiteral("%"));
    Bench::Report(QStringLiteral("vision.grey_search"), searchMs / ViewsPerSheet, QStringLiteral("ms"));
    Bench::Report(QStringLiteral("vision.grey_track"), tracks ? trackMs / tracks : 0.0, QStringLiteral("ms"));
}

} // namespace

QUORVALEN_MEASUREMENT("vision.white", White);
QUORVALEN_MEASUREMENT("vision.grey", Grey);
