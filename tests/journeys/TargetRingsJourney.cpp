#include "Journey.h"
#include "RunSteps.h"
#include "vision/camera/SimulatedRange.h"
#include "vision/range/RangeScene.h"
#include "vision/targets/TargetDesign.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cstdlib>

// On the simulated range, on either paper and in a phone's and a tablet's window, the overlay that
// the locator places lies on the printed rings, and a dot in each ring scores that ring.
TEST(Journey, TargetRings)
{
    struct Case {
        const char* paper;
        SingleTargetType type;
        QSize window;
    };
    for (const Case& c : {Case{"paperWhite", SingleTargetType::White, {390, 844}},
                          Case{"paperGrey", SingleTargetType::Grey, {820, 1180}}}) {
        SCOPED_TRACE(c.paper);
        Journey j({.size = c.window});
        ASSERT_TRUE(j.Start());
        ASSERT_TRUE(j.PassFirstLaunch());
        ASSERT_TRUE(PlanRoundsOfShots(j, "Ring check", /*shotsOption=*/3, /*rounds=*/false));
        j.Tap("editorStart");
        ASSERT_TRUE(j.WaitForScreen("Training-Standard"));
        ASSERT_TRUE(PlaceTarget(j, QString::fromLatin1(c.paper)));
        j.Snapshot(QStringLiteral("rings_%1").arg(c.window.width()));

        // Where the sheet's rings are in the range's picture, as shares of its width.
        const RangeScene scene(SimulatedRange::DefaultView(c.type));
        const double width = scene.View().picture.width;
        const cv::Point2d centre = scene.ToPicture({0, 0});
        const double mm = scene.PixelsPerMm() / width;
        const Rings rings = ReadRings(j);
        EXPECT_NEAR(rings.centre.x(), centre.x / width, 2 * mm);
        EXPECT_NEAR(rings.centre.y(), centre.y / width, 2 * mm);
        for (const TargetDesign::RingZone& zone : TargetDesign::RingZones())
            if (rings.radius.count(zone.score))
                EXPECT_NEAR(rings.radius.at(zone.score), zone.radius * mm, 2 * mm) << "ring " << zone.score;

        // The live picture is the chosen paper's: the white target's bull is orange, the grey's is not.
        const QImage window = j.App().Window()->grabWindow();
        const QQuickItem* picture = j.Find("shownPicture");
        const QPointF bull = picture->mapToScene(rings.centre * picture->width()) * window.devicePixelRatio();
        const QColor seen = window.pixelColor(bull.toPoint());
        if (c.type == SingleTargetType::White)
            EXPECT_GT(seen.red() - seen.blue(), 40) << seen.name().toStdString();
        else
            EXPECT_LT(std::abs(seen.red() - seen.blue()), 20) << seen.name().toStdString();

        j.Tap("confirmTarget");
        ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("countdown"); }, "the end of the countdown"));
        for (int score = 10; score >= 4; --score) {
            Shoot(j, rings.InRing(score), 1.0);
            EXPECT_EQ(j.Text("lastScore"), QString::number(score));
        }
        // On the paper but outside the rings: a shot that scores nothing.
        Shoot(j, rings.centre + QPointF(0, rings.radius.at(4) * 1.3), 1.0);
        EXPECT_EQ(j.Text("lastScore"), "0");
        j.Snapshot(QStringLiteral("shot_%1").arg(c.window.width()));
    }
}
