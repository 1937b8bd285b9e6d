/*
 * Runs the target detector on rendered pictures of a sheet whose true centre and scale are known,
 * and measures its error in millimetres. The white sheet is looked for in a single call. The grey
 * one depends on state kept between calls: a search that finds it leads to tracking, and a zoom
 * change or a lost target leads back to a search, so the order of calls in those tests matters.
 * The detector's threshold step is also compared with OpenCV's own.
 */
#include "VisionFixtures.h"

#include "vision/detection/TargetDetector.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

// The generator is seeded afresh on each call, so a scene gets the same noise every time and the
// tests repeat exactly.
cv::Mat Picture(const RangeScene& scene)
{
    cv::Mat m;
    cv::RNG rng(3);
    scene.Render(m, rng);
    return m;
}

// Projects the sheet's middle into the picture and divides the pixel distance by the scale, so one
// limit suits sheets of different apparent size.
double ErrorMm(const RangeScene& scene, const TargetInfo& found)
{
    return cv::norm(found.center - scene.ToPicture({0, 0})) / scene.PixelsPerMm();
}

} // namespace

TEST(TargetInfo, KeepsAUsableCentreAndRadius)
{
    const TargetInfo empty;
    EXPECT_EQ(empty.center, cv::Point2d(0, 0));
    EXPECT_DOUBLE_EQ(empty.radius, 0.025);
    EXPECT_TRUE(empty.IsEmpty());
    // One unusable coordinate replaces the whole centre: the valid 4 is dropped too and both
    // become 150. The negative radius falls back to 0.025.
    const TargetInfo odd({std::nan(""), 4}, -3);
    EXPECT_EQ(odd.center, cv::Point2d(150, 150));
    EXPECT_DOUBLE_EQ(odd.radius, 0.025);
    EXPECT_EQ(TargetInfo({12.5, 3}, 40).ToString(), QStringLiteral("<Target Info x=12.5 y= 3 r=40/>"));
}

TEST(TargetDetector, FindsTheWhiteSheetAtItsBull)
{
    for (const double share : {0.5, 0.75, 1.0}) {
        const RangeScene scene(StillView(SingleTargetType::White, share));
        TargetDetector detector;
        const auto found = detector.DetectTargetWhite(Picture(scene));
        ASSERT_TRUE(found) << share;
        EXPECT_LT(ErrorMm(scene, *found), 2.0) << share;
        // The overlay scales the found radius by 1.8 to the outer ring.
        EXPECT_NEAR(found->radius * 1.8 / scene.PixelsPerMm(), TargetDesign::OuterRadius, 6.0) << share;
    }
}

TEST(TargetDetector, AWhitePictureWithNothingPrintedHasNoTarget)
{
    TargetDetector detector;
    const cv::Mat blank(960, 720, CV_8UC4, cv::Scalar(230, 230, 230, 255));
    EXPECT_FALSE(detector.DetectTargetWhite(blank));
}

TEST(TargetDetector, SearchesForTheGreySheetThenTracksIt)
{
    const RangeScene scene(StillView(SingleTargetType::Grey, 0.8));
    const cv::Mat picture = Picture(scene);
    TargetDetector detector;
    EXPECT_TRUE(detector.IsSearching());
    const TargetInfo first = detector.DetectTargetGrey(picture);
    EXPECT_LT(ErrorMm(scene, first), 2.0);
    // For the grey sheet the found radius is the outer ring itself, without the factor of 1.8 that
    // the white one needs.
    EXPECT_NEAR(first.radius / scene.PixelsPerMm(), TargetDesign::OuterRadius, 6.0);
    EXPECT_FALSE(detector.IsSearching());

    const TargetInfo tracked = detector.DetectTargetGrey(picture);
    EXPECT_LT(ErrorMm(scene, tracked), 2.0);
    EXPECT_FALSE(detector.IsSearching());

    detector.OnZoomChange(); // the slider moved: search even though tracking holds
    EXPECT_TRUE(detector.IsSearching());
    EXPECT_LT(ErrorMm(scene, detector.DetectTargetGrey(picture)), 2.0);
    EXPECT_FALSE(detector.IsSearching());
}

namespace {
// sheet is rendered from scene, so scene must be declared first. The tests unpack the members by
// position, which makes their order matter there as well.
struct GreyLost {
    RangeScene scene{StillView(SingleTargetType::Grey, 0.8)};
    cv::Mat sheet = Picture(scene);
    cv::Mat blank{960, 720, CV_8UC4, cv::Scalar(195, 195, 195, 255)};
    TargetDetector detector;
};
} // namespace

TEST(TargetDetector, AGreySearchThatFindsNothingSearchesAgain)
{
    GreyLost g;
    auto& [scene, sheet, blank, detector] = g;
    detector.DetectTargetGrey(sheet);
    // Without this the blank picture would be tracked, not searched, and the detector would not be
    // in its searching state afterwards.
    detector.OnZoomChange();
    EXPECT_TRUE(detector.DetectTargetGrey(blank).IsEmpty());
    EXPECT_TRUE(detector.IsSearching());
    // The sheet is back in view: found at once rather than tracked from nothing.
    EXPECT_LT(ErrorMm(scene, detector.DetectTargetGrey(sheet)), 2.0);
}

TEST(TargetDetector, LosingTheGreySheetWhileTrackingLeadsBackToASearch)
{
    GreyLost g;
    auto& [scene, sheet, blank, detector] = g;
    detector.DetectTargetGrey(sheet);
    EXPECT_TRUE(detector.DetectTargetGrey(blank).IsEmpty()); // tracked into nothing
    // The first empty result does not end tracking by itself; the next call does, when it starts
    // from the collapsed radius.
    EXPECT_FALSE(detector.IsSearching());
    detector.DetectTargetGrey(blank); // the radius collapsed: the tracker gives up
    EXPECT_TRUE(detector.IsSearching());
    EXPECT_LT(ErrorMm(scene, detector.DetectTargetGrey(sheet)), 2.0);
}

TEST(TargetDetector, ThresholdMarksThePrintingAsTheAdaptiveGaussianThresholdDoes)
{
    // Its mean is blurred in bytes, not floats: only pixels right at the threshold may differ.
    for (const auto type : {SingleTargetType::White, SingleTargetType::Grey}) {
        cv::Mat grey, ours, library;
        cv::cvtColor(Picture(RangeScene(StillView(type))), grey, cv::COLOR_RGBA2GRAY);
        TargetDetector::Threshold(grey, ours);
        cv::adaptiveThreshold(grey, library, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY_INV, 11, 9);
        ASSERT_EQ(ours.size(), library.size());
        // Guards the comparison below, which two empty masks would also pass. At least 1% of the
        // pixels must be marked, and fewer than 0.1% may differ.
        EXPECT_GT(cv::countNonZero(library), int(grey.total() / 100)) << int(type); // printing was found
        EXPECT_LT(cv::countNonZero(ours != library), int(grey.total() / 1000)) << int(type);
    }
}
