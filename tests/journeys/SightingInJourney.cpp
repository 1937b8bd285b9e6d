#include "BoardSteps.h"
#include "ProfileSteps.h"
#include "RunSteps.h"
#include "accounts/profile/GunRowController.h"
#include "vision/targets/BoardDesign.h"

#include <QQuickWindow>

using namespace profile;

namespace {

// The camera driver of the shown picture, through the view that holds it.
QObject* Driver(Journey& j)
{
    for (QQuickItem* item = j.Find("shownPicture"); item; item = item->parentItem())
        if (QObject* driver = item->property("driver").value<QObject*>())
            return driver;
    return nullptr;
}

// A spot of the shown picture (shares of its width) in world units from another: y up.
QPointF WorldOffset(Journey& j, QPointF from, QPointF to)
{
    QObject* driver = Driver(j);
    QQuickItem* picture = j.Find("shownPicture");
    double unit = 0;
    if (!driver || !picture ||
        !QMetaObject::invokeMethod(driver, "WorldLengthToItem", Q_RETURN_ARG(double, unit), Q_ARG(double, 1.0)) ||
        unit <= 0) {
        ADD_FAILURE() << "no camera to measure with";
        return {};
    }
    const QPointF d = (to - from) * picture->width() / unit;
    return {d.x(), -d.y()};
}

void ShootDistance(Journey& j, QPointF spot, const QString& state = {})
{
    for (int shot = 0; shot < 5; ++shot) {
        Shoot(j, spot, 1.0);
        if (shot == 1 && !state.isEmpty())
            j.Snapshot(state);
    }
    j.Wait(1.5); // the quiet time before the next distance
}

void ExpectMeans(const std::vector<CalibrationData>& stored, const std::vector<int>& ranges, QPointF offset)
{
    ASSERT_EQ(stored.size(), ranges.size());
    for (size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_EQ(stored[i].range, ranges[i]);
        // The detector finds a dot to within a pixel or so of the camera's picture.
        EXPECT_NEAR(stored[i].offset.x(), offset.x(), 0.04) << "at " << ranges[i];
        EXPECT_NEAR(stored[i].offset.y(), offset.y(), 0.04) << "at " << ranges[i];
    }
}

bool OpenSetup(Journey& j)
{
    j.Tap("sightFirearm_0");
    return j.WaitForScreen("MenuInterface_SightingSetup") &&
           j.WaitUntil([&] { return j.IsShown("startSighting"); }, "the distances");
}

} // namespace

// Two distances, the second dragged first, on the paper target and then on the board, with every
// dot at a known offset from the centre: the stored means are that offset. A run stopped before
// its end leaves the firearm as it was.
TEST(Journey, SightingIn)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    ASSERT_TRUE(OpenProfile(j));
    AddFirearm(j, "Carry 9mm");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("firearmRow_0"); }, "the firearm"));
    j.Tap("kitBoard");
    ASSERT_TRUE(j.WaitUntil([&] { return DataManager::Instance()->UserData->Value()->proSystem; }, "the board kit"));

    // The five standard distances; the add button waits for a free place, duplicates stop the start.
    ASSERT_TRUE(OpenSetup(j));
    EXPECT_EQ(j.Text("distanceLabel_0"), "0 - 20 Feet");
    EXPECT_EQ(j.Text("distanceLabel_4"), "81 - 100 Feet");
    EXPECT_FALSE(j.Find("addDistance")->isEnabled());
    j.Snapshot();
    for (int row = 4; row >= 2; --row)
        j.Tap(QStringLiteral("removeDistance_%1").arg(row));
    ASSERT_FALSE(j.IsShown("distanceRow_2"));
    j.Tap("closerDistance_1");
    EXPECT_EQ(j.Text("distanceLabel_1"), "0 - 20 Feet");
    EXPECT_FALSE(j.Find("startSighting")->isEnabled()) << "20 twice";
    EXPECT_TRUE(j.IsShown("duplicateHint"));
    j.Tap("furtherDistance_1");
    EXPECT_EQ(j.Text("distanceLabel_1"), "21 - 40 Feet");
    ASSERT_TRUE(j.Find("startSighting")->isEnabled());
    j.Snapshot("two");
    j.Tap("startSighting");

    // On the paper target: placed, then 40 dragged before 20.
    ASSERT_TRUE(j.WaitForScreen("Calibration_Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    const Rings rings = ReadRings(j);
    const QPointF spot = rings.centre + QPointF(rings.radius.at(8) * 0.7, -rings.radius.at(8) * 0.4);
    const QPointF paperOffset = WorldOffset(j, spot, rings.centre);
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("sightingRow_1"); }, "the distances"));
    EXPECT_EQ(j.Text("sightingDistance_0"), "20 feet");
    j.DragBy("dragRow_1", QPointF(0, -j.Find("sightingRow_0")->height()));
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("sightingDistance_0") == "40 feet"; }, "40 first"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.Text("sightingCall").startsWith("From 40 feet, fire 5 shots"); },
                            "the call for 40"));
    j.Snapshot("ready");
    ShootDistance(j, spot, "shooting");
    EXPECT_EQ(j.Text("sightingStatus_0"), "Done");
    EXPECT_TRUE(j.Text("sightingCall").startsWith("From 20 feet"));
    ShootDistance(j, spot);
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("endSighting") == "Continue on the board"; }, "the board next"));
    EXPECT_EQ(j.Text("sightingCall"), "Sighting in complete");
    j.Snapshot("complete");
    EXPECT_FALSE(StoredFirearms()[0]->isCalibrated()) << "nothing is stored before the board is done";

    // On the board: the same distances, every dot at the marked first target.
    j.Tap("endSighting");
    ASSERT_TRUE(j.WaitForScreen("Calibration_Multi"));
    ASSERT_TRUE(LocateBoard(j, QStringLiteral("")));
    const QString first = BoardDesign::Circles().targets.front().name;
    const BoardSpots spots = ReadBoard(j, {first});
    const QPointF boardSpot = OnTarget(spots, first, 0.5) + QPointF(0, spots.at(first + "/r").x() * 0.3);
    const QPointF boardOffset = WorldOffset(j, boardSpot, spots.at(first));
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("aimMarker") && j.IsShown("sightingRow_1"); }, "the marked target"));
    EXPECT_EQ(j.Text("sightingDistance_0"), "20 feet") << "the board takes the distances as they were chosen";
    j.Wait(1.5);
    ShootDistance(j, boardSpot, "shooting");
    ShootDistance(j, boardSpot);
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("endSighting") == "Done"; }, "done"));
    j.Snapshot("complete");
    j.Tap("endSighting");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.App().Window()->height() > j.App().Window()->width(); }, "upright again"));

    const auto firearm = StoredFirearms().at(0);
    ASSERT_TRUE(firearm->calibration && firearm->landscapedCalibration);
    ExpectMeans(*firearm->calibration, {40, 20}, paperOffset);
    ExpectMeans(*firearm->landscapedCalibration, {20, 40}, boardOffset);
    EXPECT_EQ(j.Text("firearmSighted_0"),
              QStringLiteral("Sighted in on ") + GunRowController::SightedDate(QDateTime::currentDateTime()));
    j.Snapshot("sighted");

    // A run stopped after one distance stores nothing.
    const auto before = *firearm->calibration;
    ASSERT_TRUE(OpenSetup(j));
    EXPECT_EQ(j.Text("distanceLabel_4"), "81 - 100 Feet") << "this run's distances were not made the defaults";
    j.Tap("startSighting");
    ASSERT_TRUE(j.WaitForScreen("Calibration_Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    j.Tap("confirmTarget");
    j.Wait(1.5);
    ShootDistance(j, rings.centre);
    EXPECT_EQ(j.Text("endSighting"), "Stop");
    j.Tap("endSighting");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Profile"));
    const auto after = StoredFirearms().at(0);
    ASSERT_TRUE(after->calibration);
    ASSERT_EQ(after->calibration->size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after->calibration->at(i).offset, before[i].offset);
}
