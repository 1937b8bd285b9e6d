/*
 * Checks how a list of hits becomes chart points, axis labels and an average text, and which shots
 * keep a number when there are many. Configure writes into the LineChartData that the test hands
 * over through chartObj, so results are read back there. ShotLabels is called directly and needs
 * no chart data.
 */
#include "review/charts/HitInfoChartController.h"

#include <gtest/gtest.h>

namespace {

Json::List<HitInfo> Hits(std::initializer_list<std::pair<int, float>> hits)
{
    Json::List<HitInfo> list;
    for (const auto& [score, time] : hits) {
        auto h = std::make_shared<HitInfo>();
        h->score = score;
        h->time = time;
        list.push_back(h);
    }
    return list;
}

} // namespace

TEST(HitInfoChart, PlotsEachHitByScoreOrTimeWithoutAVerticalTitle)
{
    LineChartData data;
    HitInfoChartController chart;
    chart.chartObj = &data;
    int ready = 0;
    QObject::connect(&chart, &LineChartController::ready, [&] { ++ready; });
    const auto hits = Hits({{9, 1.5f}, {7, 2.0f}, {10, 0.75f}});

    chart.Configure(hits);
    EXPECT_EQ(data.DataSets().front()->Points(), (QList<QPointF>{{1, 9}, {2, 7}, {3, 10}}));
    EXPECT_EQ(data.XAxis()->labels, (QStringList{"Shots", "1", "2", "3"}));
    // The average is (9 + 7 + 10) / 3 = 26 / 3, shown with two decimals.
    EXPECT_EQ(chart.AverageText(), "Average: 8.67");

    chart.mode = HitInfoChartController::Time;
    chart.Configure(hits);
    EXPECT_EQ(data.DataSets().front()->Points(), (QList<QPointF>{{1, 1.5}, {2, 2.0}, {3, 0.75}}));
    EXPECT_EQ(ready, 2);

    // No hits leave the chart as it was.
    chart.Configure({});
    EXPECT_EQ(data.DataSets().front()->Points().size(), 3);
    EXPECT_EQ(ready, 2);
}

TEST(HitInfoChart, ManyHitsNumberOnlyEvenlySpreadShots)
{
    HitInfoChartController chart;
    chart.maxXAxisLabels = 4;
    // 10 / 4 = 2.5: 2.5 and 7.5 go to the even neighbours 2 and 8.
    EXPECT_EQ(chart.ShotLabels(10), (QStringList{"Shots", "", "2", "", "", "5", "", "", "8", "", "10"}));
    EXPECT_EQ(chart.ShotLabels(4), (QStringList{"Shots", "1", "2", "3", "4"}));
    // A limit of 0 numbers no shot, but each keeps an empty entry so that labels and points stay
    // aligned.
    chart.maxXAxisLabels = 0;
    EXPECT_EQ(chart.ShotLabels(2), (QStringList{"Shots", "", ""}));
}
