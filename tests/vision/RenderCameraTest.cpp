/*
 * Takes the single-target driver from the arrival of a picture to the hit, the message or the zoom
 * that follows. The simulated range is used where geometry matters, because its scene tells where
 * each ring is printed; FeedSource is used where the number and timing of pictures matter. The
 * source is made when the camera starts, so a test picks the range or calls UseFeed before Begin,
 * and touches the feed only after a step. Nothing moves between steps of the test clock except
 * what a source delivers.
 */
#include "DriverFixtures.h"
#include "VisionFixtures.h"

#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "vision/camera/SimulatedRange.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A point of the range's sheet as a click on the view.
QPointF ItemPointOf(const RenderCamera& camera, const RangeScene& scene, cv::Point2d mm)
{
    // Here the picture is shown upright, so x stays x and one scale, from the picture's width,
    // serves both axes.
    const cv::Point2d px = scene.ToPicture(mm);
    const QRectF shown = camera.PictureRect();
    const double s = shown.width() / scene.View().picture.width;
    return {shown.x() + px.x * s, shown.y() + px.y * s};
}

} // namespace

TEST(RenderCamera, OnTheRangeTheOverlayLiesOnThePrintedRingsAndEachDotScoresItsRing)
{
    // Both papers, each in a tall and a wide view, because the overlay must fit the printed rings
    // however the picture is laid out in the window.
    for (const SingleTargetType paper : {SingleTargetType::White, SingleTargetType::Grey}) {
        for (const QSizeF viewSize : {QSizeF(390, 600), QSizeF(820, 500)}) {
            SCOPED_TRACE(testing::Message() << "paper " << int(paper) << " view " << viewSize.width());
            DriverRig rig(viewSize);
            CameraService::Get().SetChoice(QString::fromLatin1(CameraService::Range));
            rig.camera.SetSingleTargetType(int(paper));
            rig.camera.SetMode(true);
            rig.Begin();
            rig.t.Run(1.0);
            ASSERT_TRUE(rig.camera.IsSimulated());
            ASSERT_TRUE(rig.camera.IsCameraActive());

            const RangeScene scene(SimulatedRange::DefaultView(paper));
            const cv::Point3d centre = rig.camera.PixelToWorld(scene.ToPicture({0, 0}).x, scene.ToPicture({0, 0}).y);
            // The world length of 10 mm of the sheet, which is why the checks below divide it by
            // 10. The overlay's centre may be off by 2 mm and its outer radius by 5 mm.
            const double worldPerMm = rig.camera.PixelToWorld(scene.ToPicture({10, 0}).x, 0).x -
                                      rig.camera.PixelToWorld(scene.ToPicture({0, 0}).x, 0).x;
            EXPECT_LT(std::hypot(rig.overlay.Position().x() - centre.x, rig.overlay.Position().y() - centre.y),
                      2.0 * worldPerMm / 10);
            const double outer = rig.overlay.iRadius * rig.overlay.Scale();
            EXPECT_NEAR(outer / (worldPerMm / 10), TargetDesign::OuterRadius, 5.0);

            rig.camera.SetMode(false);
            rig.t.Run(1.0); // the detector learns the still picture
            for (const auto& zone : TargetDesign::RingZones()) {
                // Half a ring inside the zone's outer edge, the middle of the ring, where a small
                // error of detection does not change the score.
                const double r = zone.radius - TargetDesign::RingStep / 2;
                const double angle = 0.4 + zone.score; // around the target, off the numerals
                rig.camera.FireAt(ItemPointOf(rig.camera, scene, {r * std::cos(angle), r * std::sin(angle)}));
                rig.t.Run(0.7);
                // The zones come from 10 downwards, so zone 10 is the first hit and zone 7 the
                // fourth: 11 - 7 = 4. More hits would mean that one dot was counted twice.
                ASSERT_EQ(rig.hits.size(), size_t(11 - zone.score)) << "zone " << zone.score;
                const QVector3D at = rig.hits.back()->location;
                EXPECT_EQ(rig.overlay.ZoneContaining({at.x(), at.y()}), zone.score);
                EXPECT_NEAR(rig.camera.ShotPosition().x(), at.x(), 1e-5);
                EXPECT_NEAR(rig.camera.ShotPosition().y(), at.y(), 1e-5);
            }
        }
    }
}

TEST(RenderCamera, HandsEachPictureToTheDetectorOnceAndSkipsItDuringTheShotDelay)
{
    DriverRig rig;
    rig.UseFeed();
    rig.Begin();
    rig.t.Step();
    ASSERT_TRUE(rig.feed);
    const RangeScene scene(StillView(SingleTargetType::White));
    cv::RNG rng(1);
    cv::Mat picture;
    // Each call delivers one picture and lets 1/30 s pass.
    const auto feed = [&](const std::optional<LaserDot>& dot) {
        scene.Render(picture, rng, dot);
        rig.feed->Feed(picture);
        rig.t.Step(1.0 / 60); // two frames a picture: the second sees nothing new
        rig.t.Step(1.0 / 60);
    };
    // Thirty pictures over sixty frames: a count of 60 would mean that a picture was looked at
    // again on the frame after it.
    for (int i = 0; i < 30; ++i)
        feed(std::nullopt);
    EXPECT_EQ(rig.camera.DetectorPicturesSeen(), 30);

    // Two dots 0.1 s apart: one shot, and the pictures inside the delay are not even looked at.
    feed(LaserDot{{360, 480}, 19});
    EXPECT_EQ(rig.hits.size(), 1u);
    const int seen = rig.camera.DetectorPicturesSeen();
    // These two pictures and the second dot all arrive within about 0.1 s of the shot, well inside
    // the delay of 0.5 s.
    feed(std::nullopt);
    feed(std::nullopt);
    feed(LaserDot{{300, 420}, 19});
    EXPECT_EQ(rig.hits.size(), 1u);
    EXPECT_EQ(rig.camera.DetectorPicturesSeen(), seen);
    // Twenty pictures take 0.67 s and outlast the delay, so the detector looks again. The dot
    // skipped before must not turn up late as a second hit.
    for (int i = 0; i < 20; ++i)
        feed(std::nullopt);
    EXPECT_GT(rig.camera.DetectorPicturesSeen(), seen);
    EXPECT_EQ(rig.hits.size(), 1u);
}

TEST(RenderCamera, LooksAtEveryPictureAsItArrivesAndOnlyAtTheNewestWhileLocating)
{
    DriverRig rig;
    rig.UseFeed();
    rig.Begin();
    rig.t.Step();
    const RangeScene scene(StillView(SingleTargetType::White));
    cv::RNG rng(2);
    cv::Mat picture;
    // Delivers several pictures without a frame between them, then lets one frame pass.
    const auto burst = [&](int pictures) {
        for (int i = 0; i < pictures; ++i) {
            scene.Render(picture, rng);
            rig.feed->FeedFrame(picture);
        }
        rig.t.Step();
    };
    burst(2);
    EXPECT_EQ(rig.camera.DetectorPicturesSeen(), 2);
    // More between two frames than could wait for one: each is seen as it comes, none is lost.
    const int many = int(CameraSource::MaxWaiting) + 2;
    burst(many);
    EXPECT_EQ(rig.camera.DetectorPicturesSeen(), 2 + many);
    EXPECT_EQ(rig.feed->Dropped(), 0u);
    rig.t.Step(); // nothing new: nothing looked at twice
    EXPECT_EQ(rig.camera.DetectorPicturesSeen(), 2 + many);

    rig.camera.SetMode(true); // placing the target needs only the newest
    burst(3);
    // The waiting pictures have been taken, yet the detector's count stays the same: while the
    // target is being placed they do not go to the shot detector.
    EXPECT_FALSE(rig.feed->HasPicture());
    EXPECT_EQ(rig.camera.DetectorPicturesSeen(), 2 + many);
}

TEST(RenderCamera, MapsPicturePixelsOntoTheWorldWithYUp)
{
    DriverRig rig({390, 600});
    // 720 by 960 shown 390 wide: the picture's bottom-left corner is the anchor.
    const cv::Point3d corner = rig.camera.PixelToWorld(0, 960);
    // Row 0 is the top of the picture and the world's y points up, so this point lies above the
    // corner by 960 / 720, or 4/3, of the world's width.
    const cv::Point3d top = rig.camera.PixelToWorld(0, 0);
    EXPECT_NEAR(corner.x, -ViewCamera::WorldWidth / 2, 1e-6);
    EXPECT_NEAR(top.y - corner.y, ViewCamera::WorldWidth * 960 / 720, 1e-4);
    // The same pixel lands on the same world point whatever the window.
    const cv::Point3d before = rig.camera.PixelToWorld(100, 200);
    // From a tall window to a wide one. Hits and overlays are kept in world units, so a change of
    // window must not move them against the picture.
    rig.camera.SetViewSize({800, 450});
    const cv::Point3d after = rig.camera.PixelToWorld(100, 200);
    EXPECT_NEAR(before.x, after.x, 1e-4);
    EXPECT_NEAR(before.y, after.y, 1e-4);
}

TEST(RenderCamera, ZoomsWithinTheDeviceRange)
{
    struct Case {
        std::pair<double, double> range;
        double expected;
    };
    // With the slider at its end, a device range up to 10 is used only up to 4, one up to 2 only
    // up to 1.9, and one that ends at 1.05 stays at 1.
    for (const Case& c : {Case{{1, 10}, 4.0}, Case{{1, 2}, 1.9}, Case{{1, 1.05}, 1.0}}) {
        DriverRig rig;
        rig.UseFeed([&](FeedSource& f) { f.zoom = c.range; });
        rig.Begin();
        rig.t.Step();
        rig.camera.OnSliderValueChange(1.0);
        EXPECT_DOUBLE_EQ(rig.feed->ratio, c.expected) << c.range.second;
    }
    DriverRig crop; // no zoom of its own: the middle of the picture is enlarged
    crop.UseFeed();
    crop.Begin();
    crop.t.Step();
    // The feed's default range of 1 to 1 counts as no native zoom, so it passes the ratio on to
    // the base class instead of 1.0, and the driver enlarges the picture by cropping.
    crop.camera.OnSliderValueChange(0.5);
    EXPECT_DOUBLE_EQ(crop.camera.CropZoom(), 2.5);
}

namespace {
// Nothing is granted beforehand, so the driver has to ask, and the refusal arrives inside the call
// to Request and not on a later frame.
class RefusingPermissions final : public Permissions {
public:
    using Permissions::Permissions;
    bool IsGranted(const QString&) const override { return false; }
    void Request(const QString&, std::function<void(Outcome)> done) override { done(Outcome::Denied); }
};
} // namespace

TEST(RenderCamera, SaysWhatIsWrongAndInventsNoShot)
{
    { // permission refused: the camera is not switched on
        DriverRig rig;
        // Put in place before Begin, because starting the camera is what asks. The feed reports
        // itself as a Device, the kind that needs the permission; its default kind is File.
        Runtime::Current().GetDevice().permissions = new RefusingPermissions(&Runtime::Current().GetDevice());
        rig.UseFeed([](FeedSource& f) { f.kind = CameraSource::Kind::Device; });
        rig.Begin();
        rig.t.Run(0.2);
        EXPECT_EQ(rig.feed->starts, 0);
        EXPECT_STREQ(rig.camera.MessageTerm(), "CAMERA.PERMISSION_REFUSED");
        EXPECT_FALSE(rig.camera.Message().isEmpty());
    }
    { // no camera at all
        DriverRig rig;
        // A choice that matches no camera must end in a message and not in some other camera being
        // used.
        CameraService::Get().SetChoice(QStringLiteral("a camera that is not there"));
        rig.Begin();
        rig.t.Run(0.2);
        EXPECT_STREQ(rig.camera.MessageTerm(), "CAMERA.NONE");
    }
    struct Bad {
        const char* what;
        cv::Mat picture;
        const char* term;
    };
    for (const Bad& bad :
         {Bad{"black", cv::Mat(960, 720, CV_8UC4, cv::Scalar(2, 2, 2, 255)), "CAMERA.DARK"},
          Bad{"odd-sized", cv::Mat(20, 4000, CV_8UC4, cv::Scalar(200, 200, 200, 255)), "CAMERA.ODD_PICTURE"}}) {
        DriverRig rig;
        rig.UseFeed();
        rig.Begin();
        rig.t.Step();
        cv::RNG rng(5);
        // Sixty pictures at 1/30 s make two seconds, time enough for the message to settle and for
        // a false shot to show itself.
        for (int i = 0; i < 60; ++i) {
            cv::Mat noisy = bad.picture.clone();
            cv::Mat noise(noisy.size(), CV_8UC4);
            // Adds 0 to 2 to each channel, as the upper bound is excluded, so no picture is an
            // exact repeat of the one before. The sum is capped at 255, which keeps the alpha
            // full.
            rng.fill(noise, cv::RNG::UNIFORM, 0, 3);
            noisy += noise;
            rig.feed->Feed(noisy);
            rig.t.Step(1.0 / 30);
        }
        EXPECT_STREQ(rig.camera.MessageTerm(), bad.term) << bad.what;
        EXPECT_TRUE(rig.hits.empty()) << bad.what;
    }
}

TEST(RenderCamera, KillStopsTheCameraOnceAndRunDoesNotRestartIt)
{
    DriverRig rig;
    rig.UseFeed();
    rig.Begin();
    rig.t.Step();
    // A started source is not enough for the camera to count as active here; a picture is fed and
    // a frame run first.
    rig.feed->Feed(cv::Mat(960, 720, CV_8UC4, cv::Scalar(120, 120, 120, 255)));
    rig.t.Step();
    ASSERT_TRUE(rig.camera.IsCameraActive());
    rig.camera.KillCamera();
    rig.camera.KillCamera();
    EXPECT_EQ(rig.feed->stops, 1);
    // After a kill this sets running again but leaves the source stopped, so running alone does
    // not tell whether pictures arrive.
    rig.camera.RunCamera();
    EXPECT_TRUE(rig.camera.running);
    EXPECT_EQ(rig.feed->starts, 1);
    rig.view.setVisible(false); // leaving the screen stops it too, and only once
    EXPECT_EQ(rig.feed->stops, 1);
}
