// How often and how fast the boards are found on seeded views, and how often a success puts an
// overlay on the wrong target, counting views of the other board too.
#include "Bench.h"
#include "Views.h"

#include "vision/detection/MultiTargetDetection.h"

#include <opencv2/core/utility.hpp>

#include <atomic>

namespace {

constexpr int ViewsPerBoard = 300;
constexpr int OtherBoardViews = 100;
constexpr double MaxCentreError = 2.0; // mm

enum class Outcome { Failed, InPlace, Close, Wrong };

// Every result on its own target within the error, only near it, or one on another target.
Outcome Judge(const RangeScene& scene, const BoardDesign::Board& board, const std::vector<TargetInfo>& found)
{
    Outcome outcome = Outcome::InPlace;
    for (size_t i = 0; i < found.size(); ++i) {
        size_t nearest = 0;
        double best = 1e9;
        for (size_t k = 0; k < board.targets.size(); ++k) {
            const QPointF c = board.targets[k].centre;
            const double d = cv::norm(found[i].center - scene.ToPicture({c.x(), c.y()})) / scene.PixelsPerMm();
            if (d < best) {
                best = d;
                nearest = k;
            }
        }
        if (nearest != i)
            return Outcome::Wrong;
        if (best > MaxCentreError)
            outcome = Outcome::Close;
    }
    return outcome;
}

// The outcome of view `index` of the set of `shown` boards, located as `asked` for.
Outcome Locate(MultiTargetDetection& detection, int set, int index, BoardDesign::Kind shown, BoardDesign::Kind asked,
               double* ms = nullptr)
{
    cv::RNG rng = ViewRng(set, index);
    const BenchView view = MakeBoardView(shown, rng);
    cv::Mat picture;
    RenderView(view, picture, rng);
    const long long start = Ticks();
    Outcome outcome = Outcome::Failed;
    try {
        const auto& result = detection.DetectMultiTarget(picture, asked == BoardDesign::Kind::Circles);
        if (ms)
            *ms += MillisecondsSince(start);
        // The other board where this one is asked for: any success is wrong.
        outcome = shown == asked ? Judge(*view.scene, BoardDesign::Get(asked), result) : Outcome::Wrong;
    } catch (const BoardNotFound&) {
        if (ms)
            *ms += MillisecondsSince(start);
    }
    return outcome;
}

// Views whose locate is timed, serially once the counting is done: every tenth of the set.
constexpr int TimedEvery = 10;

void Boards()
{
    cv::setNumThreads(1);
    std::atomic<int> wrong{0};
    for (const auto kind : {BoardDesign::Kind::Circles, BoardDesign::Kind::Silhouettes}) {
        const bool circles = kind == BoardDesign::Kind::Circles;
        const auto other = circles ? BoardDesign::Kind::Silhouettes : BoardDesign::Kind::Circles;
        const int set = circles ? 303 : 404, otherSet = set + 1;
        std::atomic<int> found{0};
        ForEachInParallel(ViewsPerBoard + OtherBoardViews, [&](int i, int) {
            MultiTargetDetection detection;
            const Outcome outcome = i < ViewsPerBoard ? Locate(detection, set, i, kind, kind)
                                                      : Locate(detection, otherSet, i - ViewsPerBoard, other, kind);
            found += outcome == Outcome::InPlace;
            wrong += outcome == Outcome::Wrong;
        });
        const QString name = circles ? QStringLiteral("circles") : QStringLiteral("silhouettes");
        Bench::Report(QStringLiteral("vision.%1_found").arg(name), 100.0 * found / ViewsPerBoard, QStringLiteral("%"));
        if (!circles)
            continue;
        double ms = 0;
        int timed = 0;
        MultiTargetDetection detection;
        for (int i = 0; i < ViewsPerBoard; i += TimedEvery, ++timed)
            Locate(detection, set, i, kind, kind, &ms);
        Bench::Report(QStringLiteral("vision.board_locate"), ms / timed, QStringLiteral("ms"));
    }
    Bench::Report(QStringLiteral("vision.board_wrong"), wrong, QStringLiteral("views"));
}

} // namespace

QUORVALEN_MEASUREMENT("vision.board", Boards);
