/*
 * Checks the numbers behind the progress screens and the small widgets that show them. The table
 * tests put runs, results and templates into the hub's lists, write the changes, refresh the
 * MetricsTables and wait until they are ready before reading them. Runs are tied to a template by
 * copiedFrom and results to a run by userSessionID, so these ids must match for a hit to count.
 * The widget tests need no stored data.
 */
#include "ReviewFixture.h"
#include "data/metrics/MetricsTables.h"
#include "review/history/StatisticWidgets.h"
#include "review/metrics/ShotGroupingArea.h"
#include "review/pickers/RangePickers.h"

namespace {

// Each hit is a score and whether it is secondary. The result's own score stays unset, so averages
// must come from the hits.
ResultPointer WithHits(const QString& run, QDateTime created, std::vector<std::pair<int, bool>> hits)
{
    auto r = MatchPlayerDetails::New(std::optional<QString>());
    r->userSessionID = run;
    r->SetCreatedAt(created);
    for (auto [score, secondary] : hits) {
        auto hit = std::make_shared<HitInfo>();
        hit->score = score;
        hit->secondary = secondary;
        hit->time = 1;
        r->sessionHits.push_back(hit);
    }
    return r;
}

class MetricsTablesTest : public ReviewFixture {
protected:
    // Adds to the hub's list in place; the caller calls WriteChanges once all runs are in. The run
    // is returned so that a test can still set its date.
    TemplatePointer AddRun(const QString& id, const QString& from)
    {
        auto run = std::make_shared<UserSession>();
        run->id = id;
        run->copiedFrom = from;
        Hub().Sessions->Value()->push_back(run);
        return run;
    }
};

} // namespace

TEST_F(MetricsTablesTest, GroupingSharesAndAveragesOverThePeriodOnly)
{
    const QDateTime start(QDate(2026, 6, 1), QTime(0, 0));
    AddRun("r1", "t1");
    AddRun("r2", "t1");
    Hub().SessionDetails->Value()->push_back(WithHits("r1", start, {{10, false}})); // at the start: outside
    Hub().SessionDetails->Value()->push_back(
        WithHits("r1", start.addSecs(1), {{10, false}, {10, false}, {4, true}, {0, false}}));
    // r2 lies in the period but has no hits, to show that it adds neither a share nor a point.
    Hub().SessionDetails->Value()->push_back(WithHits("r2", start.addDays(1), {}));
    Hub().Templates->WriteChanges();
    Hub().Sessions->WriteChanges();
    Hub().SessionDetails->WriteChanges();
    MetricsTables* tables = Hub().tables();
    tables->SetTableStartDate(start);
    int ready = 0;
    QObject::connect(tables, &MetricsTables::onTablesReady, [&] { ++ready; });
    tables->Refresh();
    ASSERT_TRUE(Until([&] { return ready > 0; }));

    const auto* grouping = tables->GetGroupingInfo("t1");
    // Eleven buckets for main hits, scores 0 to 10, then eleven for secondary ones at 11 + score.
    // Shares are taken of all four hits together: two main 10s give 0.5, and the secondary 4 gives
    // 0.25 at index 15.
    ASSERT_EQ(grouping->size(), 22u);
    EXPECT_FLOAT_EQ((*grouping)[10].percentage, 0.5f);
    EXPECT_FLOAT_EQ((*grouping)[0].percentage, 0.25f);
    EXPECT_FLOAT_EQ((*grouping)[11 + 4].percentage, 0.25f);
    EXPECT_FLOAT_EQ((*grouping)[9].percentage, 0.f);
    // One point: the result without hits adds none.
    ASSERT_EQ(tables->GetAvgScores("t1")->size(), 1u);
    // 10 + 10 + 4 + 0 = 24 over four hits; the secondary hit and the miss both count.
    EXPECT_FLOAT_EQ(tables->GetAvgScores("t1")->front(), 24.f / 4.f);

    // A period without hits: every share is 0, never 0 divided by 0.
    tables->SetTableStartDate(start.addDays(2));
    tables->Refresh();
    ASSERT_TRUE(Until([&] { return !tables->Dirty(); }));
    for (const auto& bucket : *tables->GetGroupingInfo("t1"))
        EXPECT_EQ(bucket.percentage, 0.f);
    EXPECT_TRUE(tables->GetAvgScores("t1")->empty());
}

TEST_F(MetricsTablesTest, SortsAndTheMainListRule)
{
    // A gets three runs, C two and B one, so the order by number of sessions differs from the
    // order by date.
    for (int i = 0; i < 3; ++i)
        AddRun(QStringLiteral("a%1").arg(i), "A");
    AddRun("b0", "B");
    AddRun("c0", "C")->SetCreatedAt(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    AddRun("c1", "C");
    auto templates = Hub().Templates->Value();
    // Only A and B get a template. C is known from its runs alone.
    for (auto [id, day] : {std::pair{"A", 1}, {"B", 5}}) {
        auto t = std::make_shared<UserSession>();
        t->id = id;
        t->SetCreatedAt(QDateTime(QDate(2026, 1, day), QTime(0, 0)));
        templates->folders.front()->templates.push_back(t);
    }
    // Dated now, so that it falls in the period used when a test sets no start date.
    Hub().SessionDetails->Value()->push_back(WithHits("a0", QDateTime::currentDateTime(), {{9, false}}));
    Hub().Templates->WriteChanges();
    Hub().Sessions->WriteChanges();
    Hub().SessionDetails->WriteChanges();
    MetricsTables* tables = Hub().tables();
    tables->Refresh();
    ASSERT_TRUE(Until([&] { return !tables->Dirty(); }));

    const auto ids = [](const auto& pairs) {
        QStringList out;
        for (const auto& p : pairs)
            out << p.first;
        return out;
    };
    EXPECT_EQ(ids(tables->GetSortedSessions(MetricsTables::SortMode::MostSessions)), (QStringList{"A", "C", "B"}));
    // A key without a template counts as the oldest.
    EXPECT_EQ(ids(tables->GetSortedSessions(MetricsTables::SortMode::LastCreated)), (QStringList{"B", "A", "C"}));
    const auto sorted = tables->GetSortedSessions(MetricsTables::SortMode::MostSessions);
    EXPECT_TRUE(tables->PassesMainListRule(sorted[0]));  // A: a result in the period
    EXPECT_FALSE(tables->PassesMainListRule(sorted[1])); // C: its template is gone
    EXPECT_FALSE(tables->PassesMainListRule(sorted[2])); // B: no result
}

TEST(ProgressWidgets, GroupingCellLabelColourAndPercent)
{
    ShotGroupingArea cell(10);
    // 0.257 rounds to 26%. The upper colour begins above one half: 0.5 itself still has the lower
    // one.
    for (auto [share, label, upper] : {std::tuple{0.257f, "26%", false}, {0.5f, "50%", false}, {0.51f, "51%", true}}) {
        cell.SetValue(share);
        EXPECT_EQ(cell.Label(), label);
        EXPECT_EQ(cell.LabelColor(), upper ? cell.labelUpperColor : cell.labelLowerColor) << share;
    }
}

TEST(ProgressWidgets, PieTurnsWithTheFingerCounterClockwise)
{
    // A quarter turn from the x axis to the y axis is positive, and the way back is negative.
    EXPECT_NEAR(PieChartRotator::SignedAngle({1, 0}, {0, 1}), 90, 1e-9);
    EXPECT_NEAR(PieChartRotator::SignedAngle({0, 1}, {1, 0}), -90, 1e-9);
    PieChartShotPercentageController pie;
    // Only the scores with hits, 5, 8 and 10, get a slice, so slice 2 is the score 10 and not the
    // score 2.
    pie.Configure({0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1});
    ASSERT_EQ(pie.SliceList().size(), 3u);
    EXPECT_EQ(pie.SliceList()[2].label, "10");
}

TEST(ProgressWidgets, RangeButtonReportsOnlyChanges)
{
    TestRuntime t;
    RangePopupController popup;
    RangeButton button;
    button.popupController = &popup;
    int changed = 0, cleared = 0;
    QObject::connect(&button, &RangeButton::onRangeChanged, [&] { ++changed; });
    QObject::connect(&button, &RangeButton::onRangeCleared, [&] { ++cleared; });
    button.OnClick();
    // With no range chosen yet, the popup opens on its first entry.
    EXPECT_EQ(popup.CurrentIndex(), 0); // unlimited
    popup.Choose(3);                    // 21 - 40
    EXPECT_EQ(button.Label(), "21 - 40");
    button.OnClick();
    // Two changes are counted in all, the first choice of 3 and the one after the clear. This
    // repeated choice adds none, and going back to 0 counts as a clear, not as a change.
    popup.Choose(3); // already on: nothing
    popup.Choose(0);
    button.OnClick();
    popup.Choose(3);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(cleared, 1);
}
