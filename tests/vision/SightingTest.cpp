/*
 * Exercises picking sighting distances and then shooting through them, from the stored defaults to
 * the offset kept for each distance. A run takes its distances from the sighting created before it
 * is shown, waits out a quiet time, averages the shots that count and passes the result on before
 * calling the next distance. Two tests drive a small subclass that keeps results in memory; the
 * last shoots at a real overlay and reads the saved sighting back. Tests move time on with t.Run,
 * so the order of waits and shots decides each outcome.
 */
#include "WidgetFixture.h"

#include "platform/storage/PreferenceStore.h"
#include "vision/overlay/TargetManipulator.h"
#include "vision/sighting/CalibrationManager.h"
#include "vision/sighting/SightingRun.h"
#include "vision/sighting/SightingSetupManager.h"

namespace {

// A run whose target sits at the origin and counts only shots within a radius of 10.
class RunOnATarget : public SightingRun {
public:
    using SightingRun::SightingRun;
    // Collects what the run hands to Store, in order, so a test can check each result without
    // going through a saved sighting.
    std::vector<CalibrationData> stored;
    void StopSighting() override {}

protected:
    CameraDriver* Driver() const override { return nullptr; }
    // An empty result makes the run ignore the shot; a point is the centre its offset is measured
    // from. A hit at exactly 10 still counts, and depth plays no part because z is dropped.
    std::optional<QPointF> CountingCentre(const HitInfo& hit) const override
    {
        if (QVector2D(hit.location.x(), hit.location.y()).length() > 10)
            return std::nullopt;
        return QPointF(0, 0);
    }
    void Store(const CalibrationData& result) override { stored.push_back(result); }
    QString FinishedButtonText() const override { return Localisation::Text(doneButtonText); }
};

} // namespace

class SightingSetup : public WidgetFixture {
protected:
    // Writes the preference text directly, past SaveDistancesAsDefault, so that malformed lists
    // can be put in place.
    void Store(const QString& text) { t.runtime().Preferences().SetString(SightingSetupManager::DistancesKey(), text); }
    std::vector<int> Defaults() { return SightingSetupManager::LoadDefaultDistances(); }
};

TEST_F(SightingSetup, DefaultsAreTheRangeEndsUnlessUsableOnesAreStored)
{
    const std::vector<int> standard{20, 40, 60, 80, 100};
    EXPECT_EQ(Defaults(), standard);
    SightingSetupManager::SaveDistancesAsDefault({40, 20});
    EXPECT_EQ(t.runtime().Preferences().GetString(SightingSetupManager::DistancesKey()), "[40,20]");
    EXPECT_EQ(Defaults(), (std::vector<int>{40, 20}));
    Store("[33]");
    EXPECT_EQ(Defaults(), (std::vector<int>{33})) << "kept as stored, though no range ends there";
    // Each text fails differently: cut short, an object, a string among numbers, a fraction, no
    // JSON at all. One bad entry rejects the whole list, so "[20,\"x\"]" gives the five standard
    // distances and not just 20.
    for (const char* unreadable : {"[20,", "{\"a\":1}", "[20,\"x\"]", "[2.5]", "garbage"}) {
        Store(unreadable);
        EXPECT_EQ(Defaults(), standard) << unreadable;
    }
}

TEST_F(SightingSetup, RowsAreCappedDistinctAndAtLeastOne)
{
    SightingSetupManager setup;
    Show(setup, screen);
    ASSERT_EQ(setup.RowCount(), 5);
    EXPECT_FALSE(setup.AddEnabled());
    EXPECT_TRUE(setup.StartEnabled());
    setup.AddSlider();
    EXPECT_EQ(setup.RowCount(), 5) << "no sixth row";

    // With 20 removed the rows hold 40 to 100. The added row takes the one standard distance not
    // in use and goes to the end, which keeps the rows distinct.
    setup.RemoveSlider(0);
    EXPECT_TRUE(setup.AddEnabled());
    setup.AddSlider();
    EXPECT_EQ(setup.GetCurrentDistances(), (std::vector<int>{40, 60, 80, 100, 20}));
    EXPECT_TRUE(setup.StartEnabled());
    // The last row is the new 20; one step up makes it 40, the same as the first row, and that
    // blocks the start until it steps back.
    auto* last = setup.RowObjects().back().value<SightingDistanceSlider*>();
    last->IncreaseValue();
    EXPECT_FALSE(setup.StartEnabled()) << "40 twice";
    last->DecreaseValue();
    EXPECT_TRUE(setup.StartEnabled());

    while (setup.RowCount() > 0)
        setup.RemoveSlider(0);
    EXPECT_FALSE(setup.StartEnabled()) << "a run with no distance would store nothing over the earlier offsets";
}

TEST_F(SightingSetup, OnlyABoardOwnerSightsInOnTheBoard)
{
    SightingSetupManager setup;
    UserProfile profile;
    // Only the board without the single system selects the multi scene. Owning both, or neither,
    // gives the standard one.
    const struct {
        bool single, board;
        const char* scene;
    } cases[] = {{true, false, "Calibration_Standard"},
                 {true, true, "Calibration_Standard"},
                 {false, true, "Calibration_Multi"},
                 {false, false, "Calibration_Standard"}};
    for (const auto& c : cases) {
        profile.standardSystem = c.single;
        profile.proSystem = c.board;
        EXPECT_EQ(setup.SceneFor(&profile), c.scene) << c.single << c.board;
    }
}

// A row counts in feet, as the ranges are printed, with the word in the app's language.
TEST_F(SightingSetup, ADistanceRowLabelsItsRangeInFeetAndKeepsOddDistances)
{
    SightingDistanceSlider row;
    EXPECT_EQ(row.DistanceLabel(), "0 - 20 Feet");
    row.SetIndex(1);
    EXPECT_EQ(row.Distance(), 40);
    EXPECT_EQ(row.DistanceLabel(), "21 - 40 Feet");
    // Index 1 is one of the four steps between five ranges, hence 1 / 4.
    EXPECT_DOUBLE_EQ(row.Fill(), 0.25);
    t.runtime().Text().SetLanguage("es");
    EXPECT_EQ(row.DistanceLabel(), "21 - 40 pies");
    t.runtime().Text().SetLanguage("en");
    row.SetIndex(9);
    EXPECT_EQ(row.Distance(), 100) << "clamped to the last range";
    // A distance that ends no range is kept for Distance(), while the index falls back to 0 and
    // the label to an empty range. Code that needs the real distance must not derive it from
    // Value().
    row.SetDistance(33);
    EXPECT_EQ(row.Distance(), 33);
    EXPECT_EQ(row.Value(), 0);
    EXPECT_EQ(row.DistanceLabel(), "0 - 0 Feet");
}

class Sighting : public WidgetFixture {
protected:
    // The order matters: the firearm is pushed before a sighting is made for its ID, and the
    // distances, delay and shot count are set before the run is shown. Tests start with the run in
    // its quiet time for 20 feet.
    Sighting()
    {
        auto firearm = Firearm::New(QStringLiteral("Carry 9mm"));
        Hub().Firearms->Push(firearm);
        Hub().NewSighting(firearm->ID())->SetDistances({20, 40});
        run.preparationDelay = 1.0;
        run.shotsPerDistance = 3;
        Show(run, screen);
        run.EndCalibration();
    }
    void Fire(float x, float y) { run.OnShotDetected(MakeHit(QVector3D(x, y, 0))); }
    RunOnATarget run;
};

TEST_F(Sighting, AShotDuringTheQuietTimeStartsItAgain)
{
    EXPECT_EQ(run.ShownLabel(), SightingRun::PreparingLabel);
    t.Run(0.8);
    Fire(1, 1);
    // 1.6 seconds have now passed in all, beyond the delay of 1.0, but only 0.8 since the shot.
    // The 0.4 that follows makes it 1.2 and ends the wait.
    t.Run(0.8);
    EXPECT_EQ(run.ShownLabel(), SightingRun::PreparingLabel) << "the wait counts from the false shot";
    t.Run(0.4);
    EXPECT_EQ(run.ShownLabel(), SightingRun::InstructionLabel);
    EXPECT_EQ(run.LabelText(), "From 20 feet, fire 3 shots at the centre. 3 to go.");
    EXPECT_FALSE(run.HitOffsets().has_value()) << "the false shot counted nothing";
}

TEST_F(Sighting, EachDistanceStoresTheMeanOffsetOfItsCountedShots)
{
    t.Run(1.1);
    Fire(-2, 1);
    EXPECT_EQ(run.LabelText(), "From 20 feet, fire 3 shots at the centre. 2 to go.");
    Fire(50, 50); // off the target: ignored
    Fire(-4, 3);
    Fire(-3, 2);
    ASSERT_EQ(run.stored.size(), 1u);
    EXPECT_EQ(run.stored[0].range, 20);
    // The counted hits (-2, 1), (-4, 3) and (-3, 2) average (-3, 2), and the origin minus that is
    // (3, -2). Had the shot at (50, 50) counted, the third counted hit would have been (-4, 3) and
    // the mean far off.
    EXPECT_EQ(run.stored[0].offset, QVector2D(3, -2)) << "centre minus hit";
    EXPECT_EQ(run.ShownLabel(), SightingRun::SightedLabel);
    EXPECT_EQ(run.LabelText(), "20 FT SIGHTED");
    auto* done = run.RowObjects()[0].value<SightingDistanceEntry*>();
    EXPECT_EQ(done->GetStatus(), SightingDistanceEntry::Complete);
    EXPECT_FALSE(done->Interactable());

    // The next distance has a quiet time of its own; shots fired before it ends would restart it
    // instead of counting.
    t.Run(1.1);
    for (int shot = 0; shot < 3; ++shot)
        Fire(1, 1);
    ASSERT_EQ(run.stored.size(), 2u);
    EXPECT_EQ(run.stored[1].range, 40);
    EXPECT_EQ(run.stored[1].offset, QVector2D(-1, -1));
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(run.ShownLabel(), SightingRun::CompleteLabel);
    EXPECT_EQ(run.EndButtonLabel(), "Done");
}

TEST_F(Sighting, APendingRowMovesAndTheCallFollowsIt)
{
    t.Run(1.1);
    run.BeginDrag(1);
    run.MoveRow(1, 0);
    EXPECT_EQ(run.RowObjects()[0].value<SightingDistanceEntry*>()->Distance(), 40);
    // The quiet time is already over, so it is the held row alone that keeps this shot from
    // counting.
    Fire(1, 1);
    EXPECT_FALSE(run.HitOffsets().has_value()) << "no shot counts while the next place is held";
    run.EndDrag();
    // One step after the drag lets the call catch up with the new order before it is read.
    t.Step();
    EXPECT_TRUE(run.LabelText().startsWith("From 40 feet"));
    Fire(1, 1);
    EXPECT_EQ(run.HitOffsets()->size(), 1u);
    // Started rows stay where they are.
    run.BeginDrag(0);
    run.MoveRow(0, 1);
    EXPECT_EQ(run.RowObjects()[0].value<SightingDistanceEntry*>()->Distance(), 40);
}

TEST_F(SightingSetup, OnThePaperOnlyShotsInsideTheOuterRingCount)
{
    auto firearm = Firearm::New(QStringLiteral("Carry 9mm"));
    Hub().Firearms->Push(firearm);
    Hub().NewSighting(firearm->ID())->SetDistances({20});
    TargetManipulator target;
    // Off the origin on purpose, so the offsets come out right only if the target's position is
    // subtracted from the hit.
    target.SetPosition({1, 2});
    double outer = 0;
    // The outer radius in world units is the largest share times the unscaled radius and the
    // current scale. Taking the maximum avoids relying on the order of the zones.
    for (const auto& zone : target.Zones())
        outer = std::max(outer, zone.share * target.iRadius * target.Scale());
    ASSERT_GT(outer, 0);
    CalibrationManager run;
    run.targetCollider = &target;
    run.shotsPerDistance = 2;
    Show(run, screen);
    run.EndCalibration();
    t.Run(1.1);

    run.OnShotDetected(MakeHit(QVector3D(1 + float(outer) * 1.01f, 2, 0)));
    // Either no list yet or an empty one will do; what matters is that the shot was not counted.
    EXPECT_TRUE(!run.HitOffsets() || run.HitOffsets()->empty()) << "just outside the outer ring";
    run.OnShotDetected(MakeHit(QVector3D(1 + float(outer) * 0.99f, 2, 0)));
    ASSERT_TRUE(run.HitOffsets().has_value());
    EXPECT_EQ(run.HitOffsets()->size(), 1u);
    run.OnShotDetected(MakeHit(QVector3D(1, 3, 0)));
    const auto& stored = Hub().GetCurrentSighting()->GetPortraitCalibrationData();
    ASSERT_EQ(stored.size(), 1u);
    // The two counted hits lie 0.99 outer radii and 0 to the right of the centre, so the mean is
    // half of the first. Vertically they lie 0 and 1 above it, which gives -0.5.
    EXPECT_NEAR(stored[0].offset.x(), -float(outer) * 0.99f / 2, 1e-4);
    EXPECT_NEAR(stored[0].offset.y(), -0.5, 1e-4);
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(run.EndButtonLabel(), "Done") << "no board kit to continue on";
}
