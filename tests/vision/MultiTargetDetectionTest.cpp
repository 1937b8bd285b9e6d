/*
 * Renders pictures of the two boards with a known layout and checks that the detector finds each
 * target in the board's order, or throws with a hint and leaves its last result alone. RangeScene
 * supplies both the picture and the truth: ToPicture maps a point of the sheet in mm to the pixel
 * where it was drawn. The detector's static steps (marker filter, marker order, trimming, grid
 * order) are then run alone on small hand-made lists, where the expected order can be read off the
 * numbers. The last test compares the thinning with OpenCV's own.
 */
#include "VisionFixtures.h"

#include "vision/detection/MultiTargetDetection.h"
#include "vision/detection/Thinning.h"
#include "vision/targets/BoardDesign.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>
#include <opencv2/ximgproc.hpp>

namespace {

RangeView BoardView(BoardDesign::Kind kind, double share = 0.9)
{
    // Starts from the still single-target view and changes only the sheet, so both boards share
    // its other settings.
    RangeView view = StillView(SingleTargetType::White, share);
    view.board = kind;
    return view;
}

cv::Mat Picture(const RangeScene& scene)
{
    cv::Mat picture;
    // The seed is fixed and the generator is new on each call, so the same scene gives the same
    // picture and a failure can be repeated.
    cv::RNG rng(7);
    scene.Render(picture, rng);
    return picture;
}

// The worst distance of a result from its target's centre on the sheet, in mm.
double WorstErrorMm(const RangeScene& scene, const std::vector<TargetInfo>& found, const BoardDesign::Board& board)
{
    // Pairs result and target by index, so a wrong order shows up as a large error too. An empty
    // list gives 0, and a list longer than the board would read past its targets; compare the
    // sizes before calling this.
    double worst = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        const QPointF c = board.targets[i].centre;
        worst = std::max(worst, cv::norm(found[i].center - scene.ToPicture({c.x(), c.y()})) / scene.PixelsPerMm());
    }
    return worst;
}

std::vector<TargetInfo> Circles(std::initializer_list<double> radii)
{
    std::vector<TargetInfo> list;
    // The centres lie at x 10, 20, 30 and so on, which lets a test tell by x which entry was
    // removed even when the radii are equal.
    double x = 0;
    for (double r : radii)
        list.emplace_back(cv::Point2d(x += 10, 0), r);
    return list;
}

} // namespace

TEST(MultiTargetDetection, FindsEveryTargetOfEitherBoardInReadingOrder)
{
    struct Case {
        BoardDesign::Kind kind;
        double share;
    };
    for (const Case c : {Case{BoardDesign::Kind::Circles, 0.95}, Case{BoardDesign::Kind::Circles, 0.55},
                         Case{BoardDesign::Kind::Silhouettes, 0.95}, Case{BoardDesign::Kind::Silhouettes, 0.6}}) {
        const RangeScene scene(BoardView(c.kind, c.share));
        const BoardDesign::Board& board = BoardDesign::Get(c.kind);
        MultiTargetDetection detection;
        const auto& found = detection.DetectMultiTarget(Picture(scene), c.kind == BoardDesign::Kind::Circles);
        ASSERT_EQ(found.size(), board.targets.size()) << c.share;
        EXPECT_LT(WorstErrorMm(scene, found, board), 2.0) << c.share;
        // The radius is the enclosing circle's, within a few per cent.
        EXPECT_NEAR(found[0].radius / scene.PixelsPerMm(), board.enclosingRadius, 0.1 * board.enclosingRadius);
    }
}

TEST(MultiTargetDetection, BadPicturesFailWithAHintAndKeepThePreviousResult)
{
    MultiTargetDetection detection;
    const RangeScene circles(BoardView(BoardDesign::Kind::Circles));
    const auto& first = detection.DetectMultiTarget(Picture(circles), true);
    // A copy, so that the check at the end compares with values fixed now and not with a reference
    // handed out by the detector.
    const std::vector<TargetInfo> before = first;

    // Turns the exception into its hint. The same detector serves every call, so each failure
    // meets the result of the first picture. "found" equals none of the expected hints, so a
    // picture wrongly accepted fails the test as well.
    const auto hint = [&](const cv::Mat& picture, bool asCircles) -> std::string {
        try {
            detection.DetectMultiTarget(picture, asCircles);
        } catch (const BoardNotFound& e) {
            return e.hint;
        }
        return "found";
    };
    // The other board either way round.
    EXPECT_EQ(hint(Picture(RangeScene(BoardView(BoardDesign::Kind::Silhouettes))), true), "BOARD.HINT_TARGETS");
    EXPECT_EQ(hint(Picture(circles), false), "BOARD.HINT_WRONG_BOARD");
    // A single target, a bare wall, darkness.
    EXPECT_EQ(hint(Picture(RangeScene(StillView(SingleTargetType::White))), true), "BOARD.HINT_NO_BOARD");
    cv::Mat wall(960, 720, CV_8UC4, cv::Scalar(200, 195, 190, 255));
    EXPECT_EQ(hint(wall, true), "BOARD.HINT_NO_BOARD");
    EXPECT_EQ(hint(cv::Mat(960, 720, CV_8UC4, cv::Scalar(3, 3, 3, 255)), true), "BOARD.HINT_NO_BOARD");
    // Half the board: the picture's lower half is a wall.
    cv::Mat half = Picture(circles);
    // Counts on a picture 720 wide and 960 high: rows 480 to 959 are painted. OpenCV throws if the
    // rectangle does not fit.
    half(cv::Rect(0, 480, 720, 480)).setTo(cv::Scalar(200, 195, 190, 255));
    EXPECT_EQ(hint(half, true), "BOARD.HINT_PART_OF_BOARD");
    // The phone turned the other way: the board upside down in the picture.
    cv::Mat turned;
    cv::rotate(Picture(circles), turned, cv::ROTATE_180);
    EXPECT_EQ(hint(turned, true), "BOARD.HINT_WRONG_BOARD");

    // The sizes must agree before the loop indexes one list by the length of the other.
    ASSERT_EQ(detection.Targets().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(detection.Targets()[i].center, before[i].center);
}

TEST(MultiTargetDetection, MarkersAreKeptByBrightnessAndOrderedRowByRow)
{
    // The six rectangles are identical, so brightness alone can tell them apart: the one at 60
    // goes, the five at 100 stay.
    const std::vector<cv::Rect> six(6, cv::Rect(0, 0, 20, 20));
    EXPECT_EQ(MultiTargetDetection::FilterMarkers(six, {100, 100, 100, 100, 100, 60}).size(), 5u);

    // Three markers lie at y 0 to 3 and three at rowGap. With a gap of 70 they form two rows, each
    // sorted by x: 100, 150, 250, then 50, 200, 300. With a gap of 50 they count as one row and x
    // alone decides. The marker at y 3 shows that a small offset does not split a row.
    const auto order = [](int rowGap) {
        std::vector<cv::Rect> markers{{300, rowGap, 20, 20}, {100, 0, 20, 20},     {200, rowGap, 20, 20},
                                      {250, 0, 20, 20},      {50, rowGap, 20, 20}, {150, 3, 20, 20}};
        MultiTargetDetection::SortMarkers(markers);
        std::vector<int> xs;
        for (const auto& m : markers)
            xs.push_back(m.x);
        return xs;
    };
    EXPECT_EQ(order(70), (std::vector<int>{100, 150, 250, 50, 200, 300}));
    EXPECT_EQ(order(50), (std::vector<int>{50, 100, 150, 200, 250, 300}));
}

TEST(MultiTargetDetection, TrimmingDropsTheLargestAboveTheMeanOnce)
{
    // Fourteen radii have to become twelve. Their mean is 530 / 14, about 37.9, so only 80 and 90
    // lie above it, and they are the two that go.
    auto list = Circles({30, 30, 80, 30, 30, 30, 30, 90, 30, 30, 30, 30, 30, 30});
    MultiTargetDetection::Trim(list, 12);
    ASSERT_EQ(list.size(), 12u);
    for (const auto& t : list)
        EXPECT_EQ(t.radius, 30);

    // With thirteen equal radii none is above the mean, yet one has to go to reach the limit.
    auto equal = Circles({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    MultiTargetDetection::Trim(equal, 12);
    ASSERT_EQ(equal.size(), 12u);
    EXPECT_EQ(equal.front().center.x, 20); // the first went
}

TEST(MultiTargetDetection, GridOrderIsColumnsOfFourFromTheBottom)
{
    std::vector<TargetInfo> list;
    // The columns are added from right to left and each from the top down, the reverse of the
    // wanted order. Adding the row to x slants each column a little, so a plain sort by x would
    // put the top target first.
    for (int column = 2; column >= 0; --column)
        for (int row = 0; row < 4; ++row)
            list.emplace_back(cv::Point2d(100.0 * column + row, 100.0 * row), 10);
    MultiTargetDetection::GridOrder(list);
    // For i = 5 this expects column 5 / 4 = 1 and y = 100 * (3 - 1) = 200, the second target from
    // the bottom.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(int(list[size_t(i)].center.x) / 100, i / 4) << i;
        EXPECT_EQ(list[size_t(i)].center.y, 100.0 * (3 - i % 4)) << i;
    }
}

// The board's thinning must give the image library's result pixel for pixel: on the lines of both
// boards as the detector sees them, and on random blobs with thick strokes, holes and borders.
TEST(MultiTargetDetection, ThinningMatchesTheLibrarysPixelForPixel)
{
    std::vector<cv::Mat> pictures;
    for (const BoardDesign::Kind kind : {BoardDesign::Kind::Circles, BoardDesign::Kind::Silhouettes}) {
        cv::Mat grey, lines;
        cv::cvtColor(Picture(RangeScene(BoardView(kind))), grey, cv::COLOR_RGBA2GRAY);
        // The inverted threshold makes pixels darker than their surroundings white, since thinning
        // works on the non-zero pixels.
        cv::adaptiveThreshold(grey, lines, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY_INV, 9, 7);
        pictures.push_back(lines);
    }
    cv::RNG rng(11);
    for (int i = 0; i < 4; ++i) {
        // The height grows by one each time, giving odd and even sizes. Centres may lie up to 5
        // pixels outside so that shapes touch the border, every fifth circle is black and cuts
        // into the earlier ones, and a thickness of -1 fills the circle.
        cv::Mat blobs(97 + i, 131, CV_8UC1, cv::Scalar(0));
        for (int k = 0; k < 25; ++k)
            cv::circle(blobs, {rng.uniform(-5, 136), rng.uniform(-5, 102)}, rng.uniform(1, 15),
                       cv::Scalar(k % 5 == 4 ? 0 : 255), rng.uniform(-1, 6));
        pictures.push_back(blobs);
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        cv::Mat ours, theirs;
        Thinning::ZhangSuen(pictures[i], ours);
        cv::ximgproc::thinning(pictures[i], theirs, cv::ximgproc::THINNING_ZHANGSUEN);
        EXPECT_EQ(cv::countNonZero(ours != theirs), 0) << "picture " << i;
        // Two empty pictures would agree as well, so the result must also contain something.
        EXPECT_GT(cv::countNonZero(ours), 0) << "picture " << i;
    }
}
