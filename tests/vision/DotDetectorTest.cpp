/*
 * Feeds rendered range pictures to a DotDetector and checks which changes it reports as a laser
 * dot. Taught first shows it a still scene so that it learns the background. A test then either
 * has the scene draw a LaserDot or alters a rendered picture itself, and reads back the point and,
 * where wanted, the measured area.
 */
#include "VisionFixtures.h"

#include "vision/detection/DotDetector.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

namespace {

// A detector that has learned a still scene.
struct Taught {
    RangeScene scene{StillView(SingleTargetType::White)};
    DotDetector detector;
    // A fixed seed repeats the same noise in each run, so the results near a limit do not vary.
    cv::RNG rng{7};
    cv::Mat picture;

    // None of the still pictures may give a dot, not even while the model is learning. Taught(0)
    // leaves the model untouched.
    explicit Taught(int pictures = 40)
    {
        for (int i = 0; i < pictures; ++i)
            EXPECT_FALSE(Feed());
    }
    std::optional<cv::Point2d> Feed(const std::optional<LaserDot>& dot = std::nullopt)
    {
        scene.Render(picture, rng, dot);
        return detector.onCameraFrame(picture, 3);
    }
    std::optional<cv::Point2d> Feed(const cv::Mat& own, double* area = nullptr)
    {
        // Starts at 0, so a call that measures nothing hands back 0 and not a leftover value.
        double maxArea = 0;
        auto dot = detector.onCameraFrame(own, 3, maxArea);
        if (area)
            *area = maxArea;
        return dot;
    }
};

} // namespace

TEST(DotDetector, FindsANewDotInFullPicturePixelsWithYDownwards)
{
    Taught t;
    for (const cv::Point2d at : {cv::Point2d(360, 480), cv::Point2d(300, 290), cv::Point2d(430, 660)}) {
        const auto dot = t.Feed(LaserDot{at, 19});
        ASSERT_TRUE(dot) << at;
        EXPECT_NEAR(dot->x, at.x, 3.0);
        EXPECT_NEAR(dot->y, at.y, 3.0);
        for (int i = 0; i < 30; ++i) // the dot goes; its trace is no dot
            EXPECT_FALSE(t.Feed()) << at << " after " << i;
    }
}

TEST(DotDetector, AFreshModelOnlyLearnsFromItsFirstPictures)
{
    Taught t(0);
    // The dot moves 20 pixels with each picture, from x = 120 on, so it cannot settle into the
    // background. It goes unreported only because the model is still being taught.
    for (int i = 1; i <= DotDetector::TeachingPictures; ++i)
        EXPECT_FALSE(t.Feed(LaserDot{{100.0 + 20 * i, 300}, 18})) << i;
    EXPECT_EQ(t.detector.PicturesSeen(), DotDetector::TeachingPictures);
}

TEST(DotDetector, AnUnchangedPictureHasNoRegionAndNoArea)
{
    Taught t;
    double area = -1;
    t.scene.Render(t.picture, t.rng);
    EXPECT_FALSE(t.Feed(t.picture, &area));
    EXPECT_EQ(area, 0.0);
}

TEST(DotDetector, RejectsWhatALaserCannotBe)
{
    struct Case {
        const char* what;
        std::function<void(cv::Mat&)> change;
        // NoRegion expects exactly 0, Small more than 0 and at most 25, Measured more than 25.
        // Either checks only that no dot is returned.
        enum { NoRegion, Small, Measured, Either } area; // what is handed back in maxArea
    };
    const std::vector<Case> cases = {
        {"eleven dots at once",
         [](cv::Mat& m) {
             // The centres run from x = 60 to 610, 55 apart, so the dots do not touch and count as
             // separate regions.
             for (int i = 0; i < 11; ++i)
                 RangeScene::AddDot(m, {{60.0 + 55 * i, 500}, 18});
         },
         Case::NoRegion},
        {"a dot of 25 downscaled pixels or less",
         [](cv::Mat& m) {
             RangeScene::AddDot(m, {{360, 480}, 7});
         },
         Case::Small},
        {"a lamp switched on", [](cv::Mat& m) { m.convertTo(m, -1, 1.0, 60); }, Case::Either},
        {"a bright patch over a tenth of the picture",
         [](cv::Mat& m) { m(cv::Rect(100, 100, 300, 250)) += cv::Scalar(90, 90, 90, 0); }, Case::Measured},
        // The model itself may take it for a shadow and report nothing at all.
        {"a passing shadow", [](cv::Mat& m) { m(cv::Rect(300, 400, 40, 40)) -= cv::Scalar(70, 70, 70, 0); },
         Case::Either},
        {"a hand, darker and of another colour",
         [](cv::Mat& m) { m(cv::Rect(300, 400, 60, 60)).setTo(cv::Scalar(120, 80, 60, 255)); }, Case::Measured},
    };
    for (const Case& c : cases) {
        // Each case gets a newly taught detector; otherwise the model could carry traces of one
        // change into the next.
        Taught t;
        t.scene.Render(t.picture, t.rng);
        c.change(t.picture);
        double area = -1;
        EXPECT_FALSE(t.Feed(t.picture, &area)) << c.what;
        if (c.area == Case::Measured)
            EXPECT_GT(area, 25.0) << c.what;
        else if (c.area == Case::Small)
            EXPECT_TRUE(area > 0 && area <= 25) << c.what << " " << area;
        else if (c.area == Case::NoRegion)
            EXPECT_EQ(area, 0.0) << c.what;
    }
}

TEST(DotDetector, OfTwoEqualRegionsTakesTheFirstInContourOrder)
{
    Taught t;
    t.scene.Render(t.picture, t.rng);
    // Identical squares; the contour finder lists the lower one first.
    t.picture(cv::Rect(90, 600, 24, 24)).setTo(cv::Scalar(255, 255, 255, 255));
    t.picture(cv::Rect(450, 150, 24, 24)).setTo(cv::Scalar(255, 255, 255, 255));
    const auto dot = t.Feed(t.picture);
    ASSERT_TRUE(dot);
    // The lower square covers y 600 to 624, with its centre at 612. The upper one is centred at
    // 162, so this value alone tells which was taken.
    EXPECT_NEAR(dot->y, 612, 4);
}
