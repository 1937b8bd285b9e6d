// How often and how fast the boards are found on seeded views, and how often a success puts an
// overlay on the wrong target, counting views of the other board too.
#include "Bench.h"
#include "Views.h"

#include "vision/detection/MultiTargetDetection.h"

#include <opencv2/core/utility.hpp>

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

void Boards()
{
    cv::setNumThreads(1);
    int wrong = 0;
    for (const auto kind : {BoardDesign::Kind::Circles, BoardDesign::Kind::Silhouettes}) {
        const bool circles = kind == BoardDesign::Kind::Circles;
        const BoardDesign::Board& board = BoardDesign::Get(kind);
        cv::RNG rng(circles ? 303 : 404);
        int found = 0;
        double ms = 0;
        cv::Mat picture;
        MultiTargetDetection detection;
        for (int i = 0; i < ViewsPerBoard; ++i) {
            const BenchView view = MakeBoardView(kind, rng);
            RenderView(view, picture, rng);
            const long long start = Ticks();
            Outcome outcome = Outcome::Failed;
            try {
                const auto& result = detection.DetectMultiTarget(picture, circles);
                ms += MillisecondsSince(start);
                outcome = Judge(*view.scene, board, result);
            } catch (const BoardNotFound&) {
                ms += MillisecondsSince(start);
            }
            found += outcome == Outcome::InPlace;
            wrong += outcome == Outcome::Wrong;
        }
        // The other board where this one is asked for: any success is wrong.
        const auto other = circles ? BoardDesign::Kind::Silhouettes : BoardDesign::Kind::Circles;
        for (int i = 0; i < OtherBoardViews; ++i) {
            const BenchView view = MakeBoardView(other, rng);
            RenderView(view, picture, rng);
            try {
                detection.DetectMultiTarget(picture, circles);
                ++wrong;
            } catch (const BoardNotFound&) {
            }
        }
        const QString name = circles ? QStringLiteral("circles") : QStringLiteral("silhouettes");
        Bench::Report(QStringLiteral("vision.%1_found").arg(name), 100.0 * found / ViewsPerBoard, QStringLiteral("%"));
        if (circles)
            Bench::Report(QStringLiteral("vision.board_locate"), ms / ViewsPerBoard, QStringLiteral("ms"));
    }
    Bench::Report(QStringLiteral("vision.board_wrong"), wrong, QStringLiteral("views"));
}

} // namespace

QUORVALEN_MEASUREMENT("vision.board", Boards);
