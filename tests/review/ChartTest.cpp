/*
 * Gives LineChartController lists of numbers and reads back the points, axis bounds and labels it
 * writes into LineChartData. An axis title takes the first label place, so points move up by one
 * on an axis that has one, and many expected numbers follow from that shift. The last tests check
 * on their own how LineChartLabel picks colour and alignment and how LineChartData maps values
 * into a drawing area.
 */
#include "review/charts/LineChartController.h"
#include "review/charts/LineChartLabel.h"

#include <gtest/gtest.h>

namespace {

// Gives an empty list when there is no data set, as front() needs at least one.
QList<QPointF> Points(const LineChartData& chart)
{
    return chart.DataSets().isEmpty() ? QList<QPointF>{} : chart.DataSets().front()->Points();
}

// The controller keeps a pointer to data, so data is declared first and destroyed last.
struct Chart {
    LineChartData data;
    LineChartController controller;
    Chart(int maxX = 10, int maxY = 5)
    {
        controller.chartObj = &data;
        controller.maxXAxisLabels = maxX;
        controller.maxYAxisLabels = maxY;
    }
};

} // namespace

TEST(LineChart, ScoresBecomeShiftedPointsWithWholeBoundsAndTheirAverage)
{
    Chart c;
    int ready = 0;
    QObject::connect(&c.controller, &LineChartController::ready, [&] { ++ready; });
    std::vector<float> scores{7, 8, 9};
    // The flags ask for uninverted values and a vertical axis that starts at the least score; the
    // two nullopts leave the labels to the controller.
    c.controller.Configure(&scores, false, std::nullopt, std::nullopt, true);

    // The first score, 7 at index 0, lands at (0 + 1, 7 + 1) because both axes have a title.
    EXPECT_EQ(Points(c.data), (QList<QPointF>{{1, 8}, {2, 9}, {3, 10}}));
    EXPECT_EQ(c.data.YAxis()->labels, (QStringList{"Value", "7", "8", "9"}));
    EXPECT_EQ(c.data.XAxis()->labels, (QStringList{"Shots", "1", "2", "3"}));
    EXPECT_DOUBLE_EQ(c.data.YMin(), 7);
    // The greatest score 9 plus the shift of 1; the title stands at 7 and the labels at 8, 9 and
    // 10.
    EXPECT_DOUBLE_EQ(c.data.YMax(), 10);
    EXPECT_DOUBLE_EQ(c.data.XMin(), 0);
    EXPECT_DOUBLE_EQ(c.data.XMax(), 3);
    // Label "7" stands where the point of a 7 is drawn.
    EXPECT_DOUBLE_EQ(c.data.YLabelValue(1), 8);
    EXPECT_EQ(c.data.YAxis()->labelColor, c.controller.DataConfig()->color);
    EXPECT_EQ(c.controller.AverageText(), "Average: 8");
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(c.data.Redraws(), 1);

    // Without the vertical minimum, the axis starts at 0.
    c.controller.Configure(&scores, false, std::nullopt, std::nullopt, false);
    EXPECT_DOUBLE_EQ(c.data.YMin(), 0);
}

TEST(LineChart, InvertedTimesPlotHigherWhenFasterAndTheCallersListIsRestored)
{
    Chart c(10, 3);
    std::vector<float> times{0.5f, 2.3f};
    c.controller.Configure(&times, true, std::nullopt, std::nullopt, true);
    ASSERT_EQ(Points(c.data).size(), 2);
    // Inversion negates the time before the shift, so 0.5 lands at 0.5 and 2.3 at -1.3, and the
    // faster one is higher.
    EXPECT_FLOAT_EQ(Points(c.data)[0].y(), -0.5f + 1);
    EXPECT_FLOAT_EQ(Points(c.data)[1].y(), -2.3f + 1);
    EXPECT_EQ(c.data.YAxis()->labels, (QStringList{"Value", "3", "2", "1", "0"}));
    // The range -2.3 to -0.5 widens to the whole numbers -3 and 0, and the shift raises the top to
    // 1.
    EXPECT_DOUBLE_EQ(c.data.YMin(), -3);
    EXPECT_DOUBLE_EQ(c.data.YMax(), 1);
    // The list is passed by pointer, so a negated value left in it would reach the caller.
    EXPECT_EQ(times, (std::vector<float>{0.5f, 2.3f}));
    EXPECT_EQ(c.controller.AverageText(), "Average: 1.4");
}

TEST(LineChart, EdgesOfBoundsLabelsAndTitles)
{
    {
        SCOPED_TRACE("one value is widened by one each way");
        Chart c;
        std::vector<float> one{5};
        c.controller.Configure(&one, false, std::nullopt, std::nullopt, true);
        EXPECT_EQ(c.data.YAxis()->labels, (QStringList{"Value", "4", "5", "6"}));
        EXPECT_DOUBLE_EQ(c.data.YMin(), 4);
        EXPECT_DOUBLE_EQ(c.data.YMax(), 7);
    }
    {
        SCOPED_TRACE("a wide range gets spread labels, halves to even, and no label at the minimum");
        Chart c(10, 4);
        // Four steps of 2.5 from 0 give 2.5, 5, 7.5 and 10, which round to 2, 5, 8 and 10.
        EXPECT_EQ(c.controller.GetYLabels({}, 0, 10, false), (QStringList{"Value", "2", "5", "8", "10"}));
    }
    {
        SCOPED_TRACE("empty titles: no shifts and no title labels");
        Chart c;
        c.controller.xAxisTitle.clear();
        c.controller.yAxisTitle.clear();
        std::vector<float> scores{7, 8, 9};
        c.controller.Configure(&scores, false, std::nullopt, std::nullopt, true);
        EXPECT_EQ(Points(c.data), (QList<QPointF>{{0, 7}, {1, 8}, {2, 9}}));
        EXPECT_EQ(c.data.XAxis()->labels, (QStringList{"1", "2", "3"}));
        EXPECT_EQ(c.data.YAxis()->labels, (QStringList{"7", "8", "9"}));
        EXPECT_DOUBLE_EQ(c.data.YMax(), 9);
    }
    {
        SCOPED_TRACE("given labels are kept, and the shifts still apply");
        Chart c;
        std::vector<float> counts{1, 4};
        c.controller.Configure(&counts, false, QStringList{"W", "Mon", "Tue"}, QStringList{"N", "0", "5"}, false);
        EXPECT_EQ(c.data.XAxis()->labels, (QStringList{"W", "Mon", "Tue"}));
        EXPECT_EQ(c.data.YAxis()->labels, (QStringList{"N", "0", "5"}));
        // The second count, 4 at index 1, becomes (2, 5) although the labels were given.
        EXPECT_EQ(Points(c.data), (QList<QPointF>{{1, 2}, {2, 5}}));
    }
}

TEST(LineChart, TwentyLabelsWithAtMostSixKeepEveryFourth)
{
    Chart c(6);
    QStringList labels;
    for (int i = 0; i < 20; ++i)
        labels << QString::number(i);
    // Twenty labels at a step of 3 would keep seven, so the step is 4 and five stay; the others
    // become empty, which keeps the list's length and positions.
    c.controller.CutExtraLabels(labels, 6, true);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(labels[i].isEmpty(), i % 4 != 0) << i;

    QStringList few{"Shots", "1", "2"};
    c.controller.CutExtraLabels(few, 6, true);
    EXPECT_EQ(few, (QStringList{"Shots", "1", "2"}));
}

TEST(LineChart, NoDataClearsTheChartWithoutARedraw)
{
    Chart c;
    std::vector<float> scores{7, 8};
    c.controller.Configure(&scores, false, std::nullopt, std::nullopt, true);
    int ready = 0;
    QObject::connect(&c.controller, &LineChartController::ready, [&] { ++ready; });
    std::vector<float> none;
    c.controller.Configure(&none, false, std::nullopt, std::nullopt, true);
    EXPECT_TRUE(c.data.DataSets().isEmpty());
    EXPECT_EQ(c.controller.AverageText(), "Average: 0");
    EXPECT_EQ(c.data.Redraws(), 1);
    EXPECT_EQ(ready, 0);
}

TEST(LineChartLabel, NumbersTakeTheirColourTitlesTheAxisColourAndAlignmentCanLock)
{
    LineChartLabel label;
    label.numberColor = Qt::white;
    label.SetLabelColor(Qt::red);
    // Whole numbers, with or without a minus, and empty text take the number colour; 1.5 does not
    // count as one.
    for (auto [text, number] : {std::pair{"-12", true}, {"", true}, {"7", true}, {"Shots", false}, {"1.5", false}}) {
        label.SetLabelText(text);
        EXPECT_EQ(label.Color(), number ? QColor(Qt::white) : QColor(Qt::red)) << text;
    }
    label.colorAll = true;
    EXPECT_EQ(label.Color(), QColor(Qt::white));

    label.SetLabelTextAlignment(LineChartLabel::LowerRight);
    EXPECT_EQ(label.Alignment(), int(Qt::AlignBottom | Qt::AlignRight));
    // A value that matches no alignment gives the centre.
    label.SetLabelTextAlignment(42);
    EXPECT_EQ(label.Alignment(), int(Qt::AlignCenter));
    label.lockAlignment = true;
    label.SetLabelTextAlignment(LineChartLabel::UpperLeft);
    EXPECT_EQ(label.Alignment(), int(Qt::AlignCenter));
}

TEST(LineChart, PointsArePlacedInTheAreaWithTheBottomAtTheLeastValue)
{
    LineChartData chart;
    for (ChartAxis* axis : {chart.XAxis(), chart.YAxis()}) {
        axis->minFixed = axis->maxFixed = true;
        axis->min = 0;
    }
    chart.XAxis()->max = 10;
    chart.YAxis()->max = 5;
    LineDataSet set;
    // Over 200 by 100 pixels, x = 5 gives 40 + 100 = 140 and y = 2.5 gives 108 - 50 = 58; the last
    // point is outside the axes and is not clamped.
    set.SetPoints({{0, 0}, {10, 5}, {5, 2.5}, {-5, 10}});
    chart.SetDataSets({&set});
    const QRectF area(40, 8, 200, 100);
    EXPECT_EQ(chart.Plotted(&set, area), (QPolygonF{{40, 108}, {240, 8}, {140, 58}, {-60, -92}}));
    // A single point, a guide or a label, lands where the line's own point does.
    EXPECT_EQ(chart.Placed(5, 2.5, area), QPointF(140, 58));
    EXPECT_TRUE(chart.Plotted(nullptr, area).isEmpty());
    LineDataSet empty;
    EXPECT_TRUE(chart.Plotted(&empty, area).isEmpty());
}
