/*
 * Runs the board driver against the simulated range and follows a shot from picture to score. In
 * placing mode, SetMode(true), TakePicture locates the board and moves the overlays onto its
 * targets; after SetMode(false) the driver raises hitDetected for dots and touches, and the rig
 * collects the hits. The overlays' hit detectors then turn a hit's world position into a score,
 * which the tests ask for themselves. Time passes only through the test runtime's Run and Step, so
 * the shot delay can be checked to a fraction of a second. The last test scores made-up hits
 * without a driver.
 */
#include "DriverFixtures.h"

#include "vision/camera/SimulatedRange.h"
#include "vision/drivers/MultiTargetRender.h"
#include "vision/overlay/MultiTargetManipulator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A board driver on the simulated range, with both overlay sets, as a landscape screen has it.
struct BoardRig {
    // Declared first, so it is built before the driver and the overlays and destroyed after them.
    TestRuntime t;
    QQuickItem view;
    MultiTargetRender camera;
    MultiTargetManipulator circles, silhouettes;
    std::vector<HitPointer> hits;

    // Overlays, board kind, view size and the choice of the range are all set before the driver is
    // completed and run. The rig is left in placing mode with half a second of frames behind it,
    // so a test can take a picture at once.
    explicit BoardRig(bool circleBoard)
    {
        silhouettes.SetCircles(false);
        camera.circleTargetManipulator = &circles;
        camera.humanoidTargetManipulator = &silhouettes;
        camera.SetCircleTargets(circleBoard);
        camera.SetViewSize({700, 330});
        camera.shotDelay = 0.5;
        QObject::connect(&camera, &CameraDriver::hitDetected, [this](HitPointer hit) { hits.push_back(hit); });
        CameraService::Get().SetChoice(QString::fromLatin1(CameraService::Range));
        camera.componentComplete();
        camera.AttachTo(&view);
        camera.SetMode(true);
        camera.RunCamera();
        t.Run(0.5);
    }
    RangeScene Scene() const
    {
        // Follows the driver's current board kind, so take the scene while the driver is set to
        // the board that is meant.
        return RangeScene(SimulatedRange::BoardView(camera.CircleTargets() ? BoardDesign::Kind::Circles
                                                                           : BoardDesign::Kind::Silhouettes));
    }
    // A point of the sheet as a click on the view, which shows the picture a quarter turned.
    QPointF ItemPoint(const RangeScene& scene, QPointF mm) const
    {
        const cv::Point2d px = scene.ToPicture({mm.x(), mm.y()});
        const QRectF shown = camera.PictureRect();
        // The picture's height runs along the view's width, hence this scale. Row 0 lands on the
        // right edge of the shown picture and the last row on the left, while column 0 lands at
        // the top.
        const double s = shown.width() / scene.View().picture.height;
        return {shown.x() + (scene.View().picture.height - px.y) * s, shown.y() + px.x * s};
    }
    cv::Point3d World(const RangeScene& scene, QPointF mm) const
    {
        // Goes through the driver's own mapping, so expected positions and placed overlays are in
        // the same world units.
        const cv::Point2d px = scene.ToPicture({mm.x(), mm.y()});
        return camera.PixelToWorld(px.x, px.y);
    }
};

HitInfo HitAt(QPointF world)
{
    // Only the location is filled in; the score and the other answers are left for ProcessShot to
    // write.
    HitInfo hit;
    hit.location = QVector3D(float(world.x()), float(world.y()), 0);
    return hit;
}

} // namespace

TEST(MultiTargetRender, APictureOfTheBoardPutsEachOverlayOnItsTargetAndAFailureMovesNone)
{
    for (const bool circles : {true, false}) {
        SCOPED_TRACE(circles ? "circles" : "silhouettes");
        BoardRig rig(circles);
        ASSERT_TRUE(rig.camera.IsCameraActive());
        const RangeScene scene = rig.Scene();
        MultiTargetManipulator& overlays = *rig.camera.CurrentManipulator();
        const auto& board = BoardDesign::Get(overlays.Kind());
        // Measured over 10 mm and divided by 10. The absolute value makes it independent of the
        // direction in which the sheet's x runs in the world.
        const double worldPerMm = std::abs(rig.World(scene, {10, 0}).x - rig.World(scene, {0, 0}).x) / 10;

        // The other board's sheet on the wall: red, and the overlays stay where they were.
        rig.camera.SetCircleTargets(!circles);
        rig.t.Run(0.2);
        rig.camera.SetCircleTargets(circles);
        // Copied after switching to the other kind and back, so the failed picture is judged
        // against the places the overlays had just before it.
        const auto before = overlays.Targets();
        // Only the sheet on the wall changes; the driver still expects its own board. The frames
        // run next let a picture of the new sheet arrive before TakePicture.
        rig.camera.Source()->SetBoard(circles ? BoardDesign::Kind::Silhouettes : BoardDesign::Kind::Circles);
        rig.t.Run(0.2);
        rig.camera.TakePicture();
        EXPECT_EQ(rig.camera.Outcome(), MultiTargetRender::PictureOutcome::Failed);
        EXPECT_FALSE(rig.camera.BoardFound());
        EXPECT_FALSE(rig.camera.PictureHint().isEmpty());
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(overlays.Targets()[i].position, before[i].position);

        rig.camera.Source()->SetBoard(overlays.Kind());
        rig.t.Run(0.2);
        rig.camera.TakePicture();
        ASSERT_EQ(rig.camera.Outcome(), MultiTargetRender::PictureOutcome::Found);
        EXPECT_TRUE(rig.camera.BoardFound());
        for (size_t i = 0; i < board.targets.size(); ++i) {
            // The truth comes from the sheet's layout through the scene, not from the detector. An
            // overlay may be off by up to 2 mm.
            const cv::Point3d expected = rig.World(scene, board.targets[i].centre);
            // iRadius times the scale is the overlay's outer radius in world units; divided by
            // worldPerMm it is in mm and can be compared with the board's enclosing radius.
            const auto& placed = overlays.Targets()[i];
            EXPECT_LT(std::hypot(placed.position.x - expected.x, placed.position.y - expected.y), 2 * worldPerMm) << i;
            EXPECT_NEAR(overlays.iRadius * placed.scale / worldPerMm, board.enclosingRadius, 2.0) << i;
        }
        // Located again from the same picture, every overlay lands on the same spot.
        const auto first = overlays.Targets();
        rig.camera.TakePicture();
        for (size_t i = 0; i < first.size(); ++i)
            EXPECT_NEAR(overlays.Targets()[i].position.x, first[i].position.x, 2 * worldPerMm);
    }
}

TEST(MultiTargetRender, EachDotOnTheRangeIsOneShotScoredByTheZoneOfItsTarget)
{
    BoardRig rig(false);
    const RangeScene scene = rig.Scene();
    rig.camera.TakePicture();
    ASSERT_TRUE(rig.camera.BoardFound());
    // The overlays must be on their targets before shooting starts, because the detectors score a
    // hit by where their overlay lies.
    rig.camera.SetMode(false);
    rig.t.Run(1.0); // the dot detector learns the still picture

    const auto& board = BoardDesign::Silhouettes();
    // Detector i belongs to target i of the board, which the comparison of names below confirms.
    const auto detectors = rig.silhouettes.HitDetectors();
    struct Shot {
        size_t target;
        QPointF offset; // mm from the target's located centre
        int score;
        bool secondary;
    };
    // The sheet's y grows downwards, so an offset of -33 lies above the target's centre, in a
    // secondary zone. The shot at (20, 20) still scores 4, the lowest score among these cases.
    for (const Shot shot : {Shot{0, {0, -33}, 10, true}, Shot{3, {0, 6}, 10, false}, Shot{5, {15, 6}, 6, false},
                            Shot{6, {20, 20}, 4, false}}) {
        const size_t before = rig.hits.size();
        rig.camera.FireAt(rig.ItemPoint(scene, board.targets[shot.target].centre + shot.offset));
        // Longer than the shot delay of 0.5 s, so the window of this shot has run out before the
        // next one is fired.
        rig.t.Run(0.7);
        ASSERT_EQ(rig.hits.size(), before + 1) << "a shot on " << shot.target;
        HitInfo& hit = *rig.hits.back();
        // ProcessShot also writes into the hit it is given, which is why the hit is taken by a
        // non-const reference.
        const HitTargetInfo answer = detectors[shot.target]->ProcessShot(hit);
        EXPECT_EQ(answer.score, shot.score) << shot.target;
        EXPECT_EQ(answer.secondary, shot.secondary) << shot.target;
        EXPECT_EQ(answer.name, board.targets[shot.target].name);
    }
}

TEST(MultiTargetRender, ARecentShotSuppressesOnlyItsOwnSurroundingsAndOnlyForTheShotDelay)
{
    BoardRig rig(true);
    rig.camera.SetMode(false);
    // Hands the driver a finished hit without any picture, so that place, time and suppression
    // radius are exact.
    const auto fire = [&](QPointF world, double radius) {
        rig.camera.TryTriggerHitEvent(MakeHit(QVector3D(float(world.x()), float(world.y()), 0)), radius);
    };
    // Times from here: the shot at 0 s holds its place until 0.5 s. At 0.1 s a hit 0.1 away is
    // inside the radius of 0.2 and is dropped, while one 1.0 away counts and opens its own window
    // until 0.6 s.
    fire({0, 0}, 0.2);
    rig.t.Step(0.1);
    fire({0.1, 0}, 0.2); // the same pulse, drifted
    EXPECT_EQ(rig.hits.size(), 1u);
    fire({1.0, 0}, 0.2); // the neighbouring target 0.1 s later
    EXPECT_EQ(rig.hits.size(), 2u);
    rig.t.Step(0.35);
    fire({0.05, 0}, 0.2); // still inside the first one's window
    EXPECT_EQ(rig.hits.size(), 2u);
    // Now at 0.55 s. The hits dropped at 0.1 s and 0.45 s did not extend the first window; had
    // they done so, the next one would be refused too.
    rig.t.Step(0.1);
    fire({0.05, 0}, 0.2); // its window has run out
    EXPECT_EQ(rig.hits.size(), 3u);
    EXPECT_EQ(rig.camera.RecentHits().size(), 2u) << "the first is gone; the neighbour's window still runs";
}

TEST(MultiTargetRender, InADeveloperBuildAFingerLandingBesideAnotherIsAShotThere)
{
    BoardRig rig(true);
    // Points on the view in item coordinates, not in world units.
    const QPointF first(350, 165), second(300, 100), third(500, 200);
    rig.camera.TouchHits({first, second}); // the board is still being placed
    rig.camera.SetMode(false);
    rig.camera.TouchHits({second}); // one finger alone is no shot
    EXPECT_TRUE(rig.hits.empty());
    rig.camera.TouchHits({first, second, third});
    // Whether touches count depends on the build, so the test holds for both: where they do not,
    // three fingers must raise nothing either.
    if (!rig.camera.TakesTouchHits()) {
        EXPECT_TRUE(rig.hits.empty());
        return;
    }
    ASSERT_EQ(rig.hits.size(), 2u); // every finger after the first
    // Mapped back to the view, the hit must lie under the second finger, so the first finger only
    // enables the others and is no shot itself.
    const QPointF at = rig.camera.WorldToItem(rig.hits[0]->location.toPointF());
    EXPECT_NEAR(at.x(), second.x(), 1e-3);
    EXPECT_NEAR(at.y(), second.y(), 1e-3);
    const QPointF marker = rig.camera.ShotPosition() - rig.hits[1]->location.toPointF();
    EXPECT_LT(marker.manhattanLength(), 1e-5); // the marker is on the last

    rig.t.Step(0.1);
    rig.camera.TouchHits({first, second + QPointF(2, 0)}); // inside the dead zone of a recent one
    EXPECT_EQ(rig.hits.size(), 2u);
}

TEST(BoardHitZones, CirclesScoreTheirRingsAndSilhouettesTheirBoxesThenTheOutline)
{
    // Off the origin and at half scale, so that an error in applying either the position or the
    // scale changes the scores.
    TargetOverlay circle{QStringLiteral("B2"), {2, 1, 0}, 0.5};
    const auto& design = BoardDesign::Circles();
    // A hit at the enclosing radius is thus 2.5 * 0.5 = 1.25 world units from the centre.
    const double k = 2.5 / design.enclosingRadius * circle.scale; // world units per mm
    // The collider radii are given without the overlay's scale, which the detection applies
    // itself. The zone worth 4 carries the target's name, the others their score as a name.
    std::vector<CircleHitDetection::Collider> rings;
    for (const auto& zone : design.zones)
        rings.push_back({zone.score == 4 ? circle.name : QString::number(zone.score),
                         {0, 0},
                         zone.radius * 2.5 / design.enclosingRadius});
    const CircleHitDetection circles(circle, rings);
    struct Case {
        double mm;
        int score;
    };
    // The cases close in on the ring edges: 6 mm still scores 10 and 7.5 mm scores 9; 24 mm is
    // inside the outermost ring and 30 mm is a miss.
    for (const Case c : {Case{0, 10}, Case{6, 10}, Case{7.5, 9}, Case{13, 7}, Case{22, 4}, Case{24, 4}, Case{30, 0}}) {
        HitInfo hit = HitAt({2 + c.mm * k, 1});
        const HitTargetInfo answer = circles.ProcessShot(hit);
        EXPECT_EQ(answer.score, c.score) << c.mm;
        EXPECT_EQ(hit.score, c.score) << c.mm;
        EXPECT_EQ(answer.name, QStringLiteral("B2")) << "named also for a miss";
        EXPECT_NEAR(answer.distance, c.mm * k, 1e-4);
    }

    MultiTargetManipulator silhouettes;
    silhouettes.SetCircles(false);
    const auto* head = silhouettes.HitDetectors()[0];
    const auto& target = silhouettes.Targets()[0];
    const double m = silhouettes.iRadius / BoardDesign::Silhouettes().enclosingRadius * target.scale;
    // The sheet's y grows downwards and the world's y upwards, hence the minus.
    const auto at = [&](QPointF mm) { return QPointF(target.position.x + mm.x() * m, target.position.y - mm.y() * m); };
    const auto& zones = BoardDesign::Silhouettes().zones;
    struct Zone {
        QPointF mm;
        int score;
        bool secondary;
        bool named;
    };
    // Zones 0 and 1 are secondary, zones 2 and 4 are not. From the centre of zone 4, 16 mm
    // sideways is still inside its box and scores 6, while 21 mm is past it and leaves the 4 of
    // the outline. The last point misses everything, and unlike a miss on a circle it gets no
    // name.
    for (const Zone z : {Zone{zones[0].centre, 10, true, true}, Zone{zones[1].centre + QPointF(5, 0), 8, true, true},
                         Zone{zones[2].centre, 10, false, true}, Zone{zones[4].centre + QPointF(16, 0), 6, false, true},
                         Zone{zones[4].centre + QPointF(21, 0), 4, false, true}, Zone{{30, 0}, 0, false, false}}) {
        HitInfo hit = HitAt(at(z.mm));
        const HitTargetInfo answer = head->ProcessShot(hit);
        EXPECT_EQ(answer.score, z.score) << z.mm.x() << "," << z.mm.y();
        EXPECT_EQ(hit.secondary, z.secondary) << z.mm.x() << "," << z.mm.y();
        EXPECT_EQ(!answer.name.isEmpty(), z.named) << z.mm.x() << "," << z.mm.y();
    }
}
