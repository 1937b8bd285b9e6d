#include "vision/detection/MultiTargetDetection.h"

#include "vision/detection/Thinning.h"
#include "vision/targets/BoardDesign.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

// How far a located target may lie from where the board puts it, in column spacings, and how much
// its size may differ; a tilted sheet stays well inside both.
constexpr double MaxPlaceError = 0.2;
constexpr double MinSizeRatio = 0.75, MaxSizeRatio = 1.33;
// The board's rows run down the picture: its x axis points up the picture. A phone turned further
// than this from that is turned the wrong way.
constexpr double MaxTurn = 30.0;
// The labels' side of the targets is darker than the other side by at least this much.
constexpr double LabelContrast = 0.92;

template <typename T, typename Compare>
void StableSort(std::vector<T>& list, Compare compare)
{
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return compare(a, b) < 0; });
}

std::vector<cv::Point> Approximate(const std::vector<cv::Point>& contour)
{
    std::vector<cv::Point> approx;
    cv::approxPolyDP(contour, approx, 0.02 * cv::arcLength(contour, true), true);
    return approx;
}

} // namespace

int MultiTargetDetection::LeftSortBox(const cv::Rect& a, const cv::Rect& b)
{
    if (std::abs(a.y - b.y) >= RowBand)
        return 0;
    return a.x < b.x ? -1 : 1;
}

std::vector<cv::Rect> MultiTargetDetection::FilterMarkers(const std::vector<cv::Rect>& squares,
                                                          const std::vector<double>& counts)
{
    std::vector<cv::Rect> kept;
    if (squares.empty())
        return kept;
    const double mean = std::accumulate(counts.begin(), counts.end(), 0.0) / double(counts.size());
    for (size_t i = 0; i < squares.size(); ++i)
        if (counts[i] >= 0.75 * mean)
            kept.push_back(squares[i]);
    return kept;
}

void MultiTargetDetection::SortMarkers(std::vector<cv::Rect>& markers)
{
    StableSort(markers, TopSortBox);
    // Each marker moves in front of its neighbour while that one is in its row and further right.
    for (size_t i = 1; i < markers.size(); ++i)
        for (size_t j = i; j > 0 && LeftSortBox(markers[j - 1], markers[j]) == 1 && markers[j - 1].x > markers[j].x;
             --j)
            std::swap(markers[j - 1], markers[j]);
}

void MultiTargetDetection::Trim(std::vector<TargetInfo>& list, size_t count)
{
    if (list.size() <= count)
        return;
    const double mean =
        std::accumulate(list.begin(), list.end(), 0.0, [](double sum, const TargetInfo& t) { return sum + t.radius; }) /
        double(list.size());
    while (list.size() > count) {
        size_t worst = 0;
        double excess = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const double e = list[i].radius - mean;
            if (e > excess) {
                excess = e;
                worst = i;
            }
        }
        list.erase(list.begin() + std::ptrdiff_t(worst));
    }
}

void MultiTargetDetection::GridOrder(std::vector<TargetInfo>& list)
{
    StableSort(list, TargetLeftSort);
    for (size_t start = 0; start + 4 <= list.size(); start += 4) {
        std::vector<TargetInfo> group(list.begin() + std::ptrdiff_t(start), list.begin() + std::ptrdiff_t(start + 4));
        StableSort(group, TargetTopSort);
        std::copy(group.begin(), group.end(), list.begin() + std::ptrdiff_t(start));
    }
}

namespace {

// The similarity (turn, scale, shift) that best carries the board's centres onto the found ones.
struct Fit {
    cv::Point2d meanA, meanB;
    double scale = 0, turn = 0, c = 1, s = 0;

    Fit(const BoardDesign::Board& board, const std::vector<TargetInfo>& found)
    {
        const size_t n = found.size();
        for (size_t i = 0; i < n; ++i) {
            meanA += Board(board, i);
            meanB += found[i].center;
        }
        meanA /= double(n);
        meanB /= double(n);
        double sxx = 0, sxy = 0, norm = 0;
        for (size_t i = 0; i < n; ++i) {
            const cv::Point2d a = Board(board, i) - meanA, b = found[i].center - meanB;
            sxx += a.x * b.x + a.y * b.y;
            sxy += a.x * b.y - a.y * b.x;
            norm += a.dot(a);
        }
        scale = norm > 0 ? std::hypot(sxx, sxy) / norm : 0;
        turn = std::atan2(sxy, sxx) * 180.0 / std::numbers::pi;
        c = std::cos(turn * std::numbers::pi / 180.0);
        s = std::sin(turn * std::numbers::pi / 180.0);
    }
    static cv::Point2d Board(const BoardDesign::Board& board, size_t i)
    {
        return {board.targets[i].centre.x(), board.targets[i].centre.y()};
    }
    // A length along the board's own axes, in picture pixels.
    cv::Point2d Along(cv::Point2d mm) const { return scale * cv::Point2d(c * mm.x - s * mm.y, s * mm.x + c * mm.y); }
    cv::Point2d Expected(const BoardDesign::Board& board, size_t i) const
    {
        return meanB + Along(Board(board, i) - meanA);
    }
};

// The mean grey of a small square of the picture, given by its middle in picture pixels; `grey`
// is the transposed picture.
double MeanAround(const cv::Mat& grey, cv::Point2d at, double half)
{
    const cv::Rect box = cv::Rect(int(std::lround(at.y - half)), int(std::lround(at.x - half)),
                                  int(std::lround(2 * half)) + 1, int(std::lround(2 * half)) + 1) &
                         cv::Rect(0, 0, grey.cols, grey.rows);
    return box.area() > 0 ? cv::mean(grey(box))[0] : 255.0;
}

} // namespace

bool MultiTargetDetection::FormsBoard(const std::vector<TargetInfo>& found, bool circles)
{
    const BoardDesign::Board& board = circles ? BoardDesign::Circles() : BoardDesign::Silhouettes();
    if (found.size() != board.targets.size())
        return false;
    const Fit fit(board, found);
    if (!(fit.scale > 0) || std::abs(fit.turn + 90.0) > MaxTurn)
        return false;
    const double spacing = 60.0 * fit.scale;
    for (size_t i = 0; i < found.size(); ++i) {
        if (cv::norm(found[i].center - fit.Expected(board, i)) > MaxPlaceError * spacing)
            return false;
        const double ratio = found[i].radius / (board.enclosingRadius * fit.scale);
        if (ratio < MinSizeRatio || ratio > MaxSizeRatio)
            return false;
    }
    return true;
}

bool MultiTargetDetection::LabelsBelow(const std::vector<TargetInfo>& found, bool circles, const cv::Mat& grey)
{
    // A board upside down lies on the same grid; only its labels, below each target's middle,
    // say which way up it is.
    const BoardDesign::Board& board = circles ? BoardDesign::Circles() : BoardDesign::Silhouettes();
    const Fit fit(board, found);
    const cv::Point2d down = fit.Along({0, board.labelOffset});
    const double half = std::max(1.0, 0.35 * board.labelHeight * fit.scale);
    double below = 0, above = 0;
    for (const TargetInfo& target : found) {
        below += MeanAround(grey, target.center + down, half);
        above += MeanAround(grey, target.center - down, half);
    }
    return below < LabelContrast * above;
}

const std::vector<TargetInfo>& MultiTargetDetection::DetectMultiTarget(const cv::Mat& picture, bool circles)
{
    if (picture.empty() || picture.type() != CV_8UC4)
        throw BoardNotFound("no picture", "BOARD.HINT_NO_BOARD");
    // All work until the shapes are found happens in the transposed picture.
    cv::transpose(picture, transposed_);
    cv::cvtColor(transposed_, grey_, cv::COLOR_RGBA2GRAY);
    cv::adaptiveThreshold(grey_, lines_, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY_INV, 9, 7);
    Thinning::ZhangSuen(lines_, lines_);

    squares.clear();
    squares_filtered.clear();
    squares_validation.clear();
    contours.clear();
    cv::findContours(lines_, contours, hierarchy, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    // Markers: four corners and large enough; their inside is paper, bright.
    contours_filtered.clear();
    for (const auto& contour : contours) {
        const std::vector<cv::Point> approx = Approximate(contour);
        const double area = cv::contourArea(approx);
        if (area <= MinArea)
            continue;
        if (approx.size() == 4) {
            const cv::Rect box = cv::boundingRect(approx) & cv::Rect(0, 0, grey_.cols, grey_.rows);
            cv::threshold(grey_(box), bright_, 120, 255, cv::THRESH_BINARY);
            squares.push_back(box);
            squares_validation.push_back(double(cv::countNonZero(bright_)));
        } else if (approx.size() > 4) {
            contours_filtered.push_back(contour);
        }
    }
    squares_filtered = FilterMarkers(squares, squares_validation);
    SortMarkers(squares_filtered);
    qDebug().noquote() << QStringLiteral("Squares: %1").arg(squares_filtered.size());
    if (squares_filtered.empty())
        throw BoardNotFound("no markers", "BOARD.HINT_NO_BOARD");
    if (squares_filtered.size() < size_t(MinMarkers))
        throw BoardNotFound("too few markers", "BOARD.HINT_PART_OF_BOARD");

    // The region the markers span, for the log: the shape search covers the whole picture.
    const cv::Rect& m0 = squares_filtered[0];
    const cv::Rect& m1 = squares_filtered[1];
    const cv::Rect& m4 = squares_filtered[4];
    const int w = m0.width, dx = std::abs(m0.x - m1.x), dy = std::abs(m0.y - m4.y);
    cv::Rect region = circles ? cv::Rect(m0.x - w, m0.y - 10, 3 * (dx + w), 3 * dy + 20)
                              : cv::Rect(int(m0.x - 1.5 * w), m0.y - 10, int(3.5 * w + 3 * dx), 2 * dy + 20);
    region.x = std::max(region.x, 0);
    region.y = std::max(region.y, 0);
    if (region.x + region.width >= lines_.cols)
        region.width = lines_.cols - region.x - 1;
    if (region.y + region.height >= lines_.rows)
        region.height = lines_.rows - region.y - 1;
    qDebug().noquote() << QStringLiteral("RoiBox: %1 x %2").arg(region.width).arg(region.height);
    if (region.width < 1 || region.height < 1)
        throw BoardNotFound("empty region", "BOARD.HINT_PART_OF_BOARD");

    qDebug().noquote() << QStringLiteral("Contours Filtered: %1").arg(contours_filtered.size());
    if (contours_filtered.empty())
        throw BoardNotFound("no target shapes", "BOARD.HINT_TARGETS");

    std::vector<TargetInfo> found;
    for (const auto& contour : contours_filtered) {
        cv::Point2f centre;
        float radius = 0;
        cv::minEnclosingCircle(contour, centre, radius);
        found.emplace_back(cv::Point2d(centre.y, centre.x), double(radius));
    }
    const size_t count = circles ? 12 : 8;
    Trim(found, count);
    qDebug().noquote() << QStringLiteral("Num Targets: %1").arg(found.size());
    GridOrder(found);
    if (found.size() < count)
        throw BoardNotFound("too few target shapes", "BOARD.HINT_TARGETS");
    if (!FormsBoard(found, circles) || !LabelsBelow(found, circles, grey_))
        throw BoardNotFound("not the board's grid", "BOARD.HINT_WRONG_BOARD");
    targets = std::move(found);
    return targets;
}
