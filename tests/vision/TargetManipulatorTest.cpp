/*
 * Checks how the target overlay is placed and scaled, from a detection result or by touch, and how
 * it scores a point. Detection and touch exclude each other: with automatic placement on, touches
 * are ignored, and with it off, located targets are. Both paths turn pixels into world units
 * through the camera, whose picture is sized to make the expected values easy to work out by hand.
 */
#include "TestRuntime.h"

#include "vision/drivers/ViewCamera.h"
#include "vision/overlay/TargetManipulator.h"

#include <gtest/gtest.h>

namespace {
// Members are destroyed in reverse order, so the camera outlives the overlay that was given its
// address.
struct Overlay {
    TestRuntime t;
    ViewCamera camera;
    TargetManipulator overlay;
    Overlay()
    {
        camera.SetPicture(QRectF(0, 0, 1000, 1333)); // 100 screen pixels a world unit
        overlay.SetViewCamera(&camera);
    }
};
} // namespace

TEST(TargetManipulator, PlacesTheOverlayFromALocatedTarget)
{
    Overlay o;
    o.overlay.SetMode(SingleTargetType::White);
    const cv::Point3d bottomLeft = o.camera.ScreenToWorldPoint({0, 0, 0});
    const TargetInfo info({300, 400}, 100);
    o.overlay.AutoTarget(info, 1.5f, 1.5f, 800, bottomLeft, {});
    // Screen radius 1.8 x 100 x 1.5 = 270 pixels, 2.7 world units.
    EXPECT_NEAR(o.overlay.Scale() * o.overlay.iRadius, 2.7, 1e-9);
    // The picture counts y from the top and the screen from the bottom, so y is flipped in the 800
    // pixel height before scaling: (800 - 400) x 1.5 = 600. x is simply 300 x 1.5 = 450.
    const cv::Point3d expected = o.camera.ScreenToWorldPoint({450, (800 - 400) * 1.5, 0});
    EXPECT_NEAR(o.overlay.Position().x(), expected.x, 1e-9);
    EXPECT_NEAR(o.overlay.Position().y(), expected.y, 1e-9);
    const QPointF first = o.overlay.Position();
    o.overlay.AutoTarget(info, 1.5f, 1.5f, 800, bottomLeft, {});
    EXPECT_EQ(o.overlay.Position(), first); // the same result places it in the same place

    o.overlay.SetMode(SingleTargetType::Grey);
    o.overlay.AutoTarget(info, 1.5f, 1.5f, 800, bottomLeft, {});
    // The grey radius is used without the factor of 1.8: 100 x 1.5 = 150 pixels, or 1.5 world
    // units.
    EXPECT_NEAR(o.overlay.Scale() * o.overlay.iRadius, 1.5, 1e-9);
    o.overlay.AutoTarget(std::nullopt, 1, 1, 800, bottomLeft, {}); // nothing found: it stays
    o.overlay.setAutoTarget(false);
    o.overlay.AutoTarget(TargetInfo({10, 10}, 40), 1, 1, 800, bottomLeft, {}); // by hand now
    // Had the last target been applied, its 40 pixels would have given 0.4.
    EXPECT_NEAR(o.overlay.Scale() * o.overlay.iRadius, 1.5, 1e-9);
}

TEST(TargetManipulator, OneFingerMovesTheOverlayAndTwoScaleIt)
{
    Overlay o;
    o.overlay.TouchBegan(1, {100, 100}); // ignored while placed automatically
    EXPECT_TRUE(o.overlay.Touches().empty());
    o.overlay.setAutoTarget(false);
    const QPointF start = o.overlay.Position();
    o.overlay.TouchBegan(1, {100, 100});
    o.overlay.TouchMoved(1, {50, -20});
    EXPECT_NEAR(o.overlay.Position().x() - start.x(), 0.5, 1e-9);
    EXPECT_NEAR(o.overlay.Position().y() - start.y(), -0.2, 1e-9);
    // Two fingers 400 pixels apart, 4 world units: the outer radius is half of it.
    o.overlay.TouchBegan(2, {550, 80});
    // The first finger is now at (150, 80) and the second at (550, 80). A move of zero is enough
    // to set the scale from the gap between them.
    o.overlay.TouchMoved(2, {0, 0});
    EXPECT_NEAR(o.overlay.Scale(), 2.0 / 2.5, 1e-9);
    o.overlay.TouchEnded(1);
    o.overlay.TouchEnded(7); // an unknown finger changes nothing
    EXPECT_EQ(o.overlay.Touches().size(), 1u);
}

TEST(TargetManipulator, TheInnermostZoneHoldingAShotIsItsScore)
{
    Overlay o;
    o.overlay.SetPosition({0, 0});
    const auto& zones = o.overlay.Zones();
    const auto edge = [&](size_t i) { return zones[i].share * o.overlay.iRadius; }; // scale 1
    struct Case {
        double distance;
        int score;
    };
    // An edge belongs to the zone inside it: exactly edge(0) still scores 10 and a hair beyond
    // scores 9. Past the last edge the score is 0.
    for (const Case c : {Case{0, 10}, Case{edge(0), 10}, Case{edge(0) * 1.001, 9}, Case{edge(3) * 1.01, 6},
                         Case{edge(6), 4}, Case{edge(6) * 1.01, 0}})
        EXPECT_EQ(o.overlay.ZoneContaining({c.distance, 0}), c.score) << c.distance;
}
