/*
 * Checks that results are grouped by calendar day, earliest first, and averaged by hit. Result
 * builds a record whose scoreCounts index is the score.
 */
#include "review/metrics/OldMetricsController.h"

#include "data/records/RecordPointers.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

ResultPointer Result(const QDateTime& at, std::vector<qint32> counts)
{
    auto r = MatchPlayerDetails::New(std::optional<QString>());
    r->SetCreatedAt(at);
    // Pads to 11 counts, scores 0 to 10, so {} stands for a run without hits.
    counts.resize(11, 0);
    r->scoreCounts = counts;
    return r;
}

} // namespace

TEST(OldMetrics, EachDayAveragesTheScoresOfAllItsHitsInDateOrder)
{
    const QDate first(2024, 3, 9), second(2024, 3, 10);
    // The 10th: two 10s and one 7 over two runs; the 9th: no hits at all.
    const auto days = OldMetricsController::DailyAverages({
        Result(QDateTime(second, QTime(18, 0)), {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}),
        Result(QDateTime(first, QTime(9, 0)), {}),
        Result(QDateTime(second, QTime(8, 0)), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
    });
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].label, QLocale().toString(first, "MMM dd"));
    EXPECT_FLOAT_EQ(days[0].average, 0);
    EXPECT_EQ(days[1].label, QLocale().toString(second, "MMM dd"));
    // (7 + 10 + 10) / 3 = 9. Averaging the two runs first would give (8.5 + 10) / 2 = 9.25.
    EXPECT_FLOAT_EQ(days[1].average, 27.0f / 3.0f);
    EXPECT_TRUE(OldMetricsController::DailyAverages({}).empty());
}
