#include "ProgressSeed.h"

#include <QQuickItem>

using namespace progress;

namespace {

QString CardName(Journey& j, int index)
{
    QQuickItem* card = j.Find(QStringLiteral("templateCard%1").arg(index));
    if (!card)
        return {};
    for (QQuickItem* child : card->findChildren<QQuickItem*>())
        if (child->objectName() == QLatin1String("cardName"))
            return child->property("text").toString();
    return {};
}

} // namespace

// Over a seeded half year: each period and sort gives its cards; a card's averages, grouping and
// records are those worked out by hand; its runs open their result pages, down to a shot's spotlight.
TEST(Journey, Metrics)
{
    Journey j({.sceneFolders = {QStringLiteral(QUORVALEN_TEST_SCENES)}});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    Seed(j);
    OpenProgress(j);

    // The last 30 days: only the bill drill has a result; the run of a deleted template has none.
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("templateCard0"); }, "the cards"));
    EXPECT_EQ(CardName(j, 0), "Bill drill basics");
    EXPECT_FALSE(j.IsShown("templateCard1"));
    EXPECT_FALSE(j.ShowsText("Deleted template"));
    j.Snapshot("cards");

    j.Tap("toggleGraphs");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("cardCharts"); }, "the charts"));
    // In the period: 9 and 7 in 0.8 and 1.6 s; the migrated result without hits adds no point.
    EXPECT_EQ(j.Text("cardScoreChartAverage"), "Average: 8");
    EXPECT_EQ(j.Text("cardTimeChartAverage"), "Average: 1.2 sec");
    EXPECT_EQ(j.Text("groupingCell9Label"), "50%");
    EXPECT_EQ(j.Text("groupingCell7Label"), "50%");
    EXPECT_EQ(j.Text("groupingCell10Label"), "0%");
    EXPECT_EQ(j.Text("recordFastestDescription"), "PR fastest time - 0.52 sec");
    EXPECT_EQ(j.Text("recordBullsDescription"), "PR - 3 scores of 5");
    EXPECT_EQ(j.Text("recordAvgScoreDescription"), "PR - 9.2");
    j.Snapshot("charts");
    j.Tap("groupingHelp");
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("About the shot grouping"); }, "the help"));
    j.Snapshot("grouping-help");
    j.PressBack();
    EXPECT_TRUE(j.WaitUntil([&] { return !j.ShowsText("About the shot grouping"); }, "the help to close"));

    // The last 6 months: both templates. Last used puts the run of two days ago first; most runs
    // puts the bill drill's three first.
    Choose(j, "periodDropdown", 3);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("templateCard1"); }, "two cards"));
    EXPECT_EQ(CardName(j, 0), "Head shots");
    EXPECT_EQ(CardName(j, 1), "Bill drill basics");
    Choose(j, "sortDropdown", 2);
    EXPECT_TRUE(j.WaitUntil([&] { return CardName(j, 0) == "Bill drill basics"; }, "most runs first"));
    Choose(j, "sortDropdown", 1);
    EXPECT_TRUE(j.WaitUntil([&] { return CardName(j, 0) == "Head shots"; }, "the newest template first"));
    Choose(j, "sortDropdown", 2);
    ASSERT_TRUE(j.WaitUntil([&] { return CardName(j, 0) == "Bill drill basics"; }, "most runs first"));

    // Over the half year: results of 9, 10 and 8 points a shot; 7 hits, 3 of them tens.
    j.Tap("toggleGraphs");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("cardCharts"); }, "the charts"));
    EXPECT_EQ(j.Text("cardScoreChartAverage"), "Average: 9");
    EXPECT_EQ(j.Text("groupingCell10Label"), "43%");
    EXPECT_EQ(j.Text("groupingCell9Label"), "29%");
    EXPECT_EQ(j.Text("groupingCell8Label"), "14%");
    j.Snapshot("half-year");
    // Closing the charts closes the settings too.
    j.Tap("toggleLabels");
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("Shot timer"); }, "the settings"));
    j.Snapshot("settings");
    j.Tap("toggleGraphs");
    EXPECT_TRUE(j.WaitUntil([&] { return !j.ShowsText("Shot timer"); }, "the settings to close"));

    // The humanoid board: head hits of 8 and 7 in the head zones, 10 and 6 on the body.
    QQuickItem* list = j.Find("templateCards");
    ASSERT_TRUE(list);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 1), Q_ARG(int, 0));
    j.Wait(0.2);
    QQuickItem* second = j.Find("templateCard1");
    ASSERT_TRUE(second);
    QQuickItem* toggle = nullptr;
    for (QQuickItem* child : second->findChildren<QQuickItem*>())
        if (child->objectName() == QLatin1String("toggleGraphs"))
            toggle = child;
    ASSERT_TRUE(toggle);
    QMetaObject::invokeMethod(toggle, "clicked");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("humanoidGrouping"); }, "the silhouette"));
    EXPECT_TRUE(j.IsShown("groupingHeadCell8"));
    EXPECT_TRUE(j.IsShown("noRecords"));
    // Down to the silhouette, as a user scrolls to it.
    QQuickItem* silhouette = j.Find("humanoidGrouping");
    ASSERT_TRUE(silhouette);
    const double top = silhouette->mapToItem(list, QPointF(0, 0)).y() - list->height() / 4;
    list->setProperty("contentY", list->property("contentY").toDouble() + top);
    j.Wait(0.3);
    j.Snapshot("humanoid");
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 0), Q_ARG(int, 1));
    j.Wait(0.2);

    // The runs of the bill drill, newest first, also those outside the period.
    j.Tap("viewRuns");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("runRow2"); }, "three runs"));
    EXPECT_TRUE(j.ShowsText("Runs of Bill drill basics"));
    j.Snapshot("runs");
    j.Tap("runRow2");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("resultPage0"); }, "the result pages"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("Session 1"); }, "the first page"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.Find("shareRunPage") && j.Find("shareRunPage")->isEnabled(); },
                            "the page's picture to share"));
    j.Snapshot("run");
    j.Tap("openBreakdown");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("breakdownRow2"); }, "the shots"));
    QQuickItem* spot = nullptr;
    for (QQuickItem* child : j.Find("breakdownPicture")->childItems())
        if (child->objectName() == QLatin1String("spotlight"))
            spot = child;
    ASSERT_TRUE(spot);
    j.Tap("breakdownRow0");
    EXPECT_TRUE(j.WaitUntil([&] { return spot->opacity() >= 1.0; }, "the spotlight"));
    j.Snapshot("spotlight");
    j.PressBack();
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("shotBreakdownPanel"); }, "the breakdown to close"));
    j.Tap("openCharts");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("chartsPanel"); }, "the charts"));
    EXPECT_TRUE(j.ShowsText("Average: 9"));
    j.Snapshot("run-charts");

    // The back key closes the topmost view each time.
    j.PressBack();
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("chartsPanel"); }, "the charts to close"));
    EXPECT_TRUE(j.IsShown("runView"));
    EXPECT_FALSE(j.IsShown("historyPage")); // a view of its own, without the page switch
    j.PressBack();
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("runView"); }, "the run to close"));
    EXPECT_TRUE(j.IsShown("runList"));
    j.PressBack();
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("runList"); }, "the runs to close"));
    EXPECT_TRUE(j.IsShown("templateCard0"));
    EXPECT_TRUE(j.IsShown("historyPage"));

    // A run without results opens no endless spinner.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 1), Q_ARG(int, 0));
    j.Wait(0.2);
    QQuickItem* view = nullptr;
    for (QQuickItem* child : j.Find("templateCard1")->findChildren<QQuickItem*>())
        if (child->objectName() == QLatin1String("viewRuns"))
            view = child;
    ASSERT_TRUE(view);
    QMetaObject::invokeMethod(view, "clicked");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("runRow1"); }, "the head shot runs"));
    j.Tap("runRow0");
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("noResults"); }, "no results"));
    j.Snapshot("run-without-results");
}

TEST(Journey, MetricsSmallSpanish)
{
    Journey j({.size = {360, 640}, .language = "es", .sceneFolders = {QStringLiteral(QUORVALEN_TEST_SCENES)}});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    Seed(j);
    OpenProgress(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("templateCard0"); }, "the cards"));
    j.Snapshot("es-small");
    j.Tap("toggleGraphs");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("cardCharts"); }, "the charts"));
    j.Snapshot("es-small-charts");
}
