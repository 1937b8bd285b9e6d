/*
 * Checks the history page against a seeded half year of runs: totals, filters, paging, the
 * details' pie and picture, and deletion. The tests seed the running app after its first launch
 * and before opening the progress screen, then compare rows with the seeded records. The filters
 * stay set from step to step, so a row number means a place in the list as filtered at that
 * moment. The long test ends by starting a second app on the same data folder, to see that the
 * deletion was stored; a shorter one takes pictures of a small Spanish window.
 */
#include "ProgressSeed.h"

#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/device/Device.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <cmath>

using namespace progress;

namespace {

// Gives -1 when the list cannot be found, so a missing list is never taken for an empty one where
// a test waits for 0 rows.
int Rows(Journey& j)
{
    QQuickItem* list = j.Find("historyList");
    return list ? list->property("count").toInt() : -1;
}

// The index is the place in the list as now filtered, newest run first. A row far out of view may
// have no item yet, so the tests scroll to it before reading.
QString RowLabel(Journey& j, int index)
{
    return j.Text(QStringLiteral("historyRowLabel%1").arg(index));
}

// Builds the expected label from the run's own creation time in English, whatever the machine's
// locale, with the number of rounds behind it, such as " (2)".
QString RunLabel(const TemplatePointer& run, int rounds)
{
    return QLocale(QStringLiteral("en")).toString(run->CreatedAt(), QStringLiteral("MMM dd yyyy - hh:mm:ss AP")) +
           QStringLiteral(" (%1)").arg(rounds);
}

// Picks a day in the open calendar, counting the months back from the one it shows.
void PickDay(Journey& j, QDate day, QDate shown)
{
    // Counts both months from year 0 so that a change of year needs no special case: January 2025
    // is 24301 and December 2024 is 24300, one step back. A day in a later month than the one
    // shown gives a negative number, and the loop does not run, so the day must not lie in a later
    // month.
    const int back = (shown.year() * 12 + shown.month()) - (day.year() * 12 + day.month());
    for (int i = 0; i < back; ++i)
        j.Tap("previousMonth");
    j.Tap(QStringLiteral("day%1").arg(day.day()));
    j.Tap("confirmDate");
}

void ScrollTo(Journey& j, int index)
{
    // The last argument, 1, is ListView's Center mode. The short wait after it gives the list time
    // to lay out the rows there.
    QMetaObject::invokeMethod(j.Find("historyList"), "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
    j.Wait(0.2);
}

} // namespace

// The history of half a year: the overall figures, both filters, "show all", paging through a
// run with its pie and picture, and a delete that removes that run and its results only, also
// after a restart.
TEST(Journey, History)
{
    // Declared before the journey so that it is destroyed after it: the folder outlasts the app
    // that saves into it.
    QTemporaryDir pictures;
    Journey j({.sceneFolders = {QStringLiteral(QUORVALEN_TEST_SCENES)}});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    // Sends saved pictures to the temporary folder, where the test can look for the file. It must
    // be set before the save button is tapped.
    static_cast<DesktopGallery*>(Runtime::Current().GetDevice().gallery)->picturesFolder = pictures.path();
    const Seeded s = Seed(j);
    OpenProgress(j);
    j.Tap("historyPage");

    // Six runs of seven rounds (a run of one round counts one); 16 shots in all.
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("overallTotalSessions") == "7"; }, "the overall figures"));
    EXPECT_EQ(j.Text("overallTotalShots"), "16");
    // The scores add up to 135 over six results, so 22.50. The divisor is the number of results,
    // not the seven rounds counted above, since one run has none. The ranges add up to 86 and give
    // 14.33.
    EXPECT_EQ(j.Text("overallAverageScore"), QString::number((27 + 20 + 31 + 5 + 16 + 36) / 6.0, 'f', 2));
    EXPECT_EQ(j.Text("overallAverageRange"), QString::number((7 + 7 + 15 + 25 + 25 + 7) / 6.0, 'f', 2));
    // From the oldest result to today; the last 30 days are shown, the rest wait behind "show all".
    ASSERT_TRUE(j.WaitUntil([&] { return Rows(j) == 4; }, "the recent runs"));
    EXPECT_EQ(RowLabel(j, 0), RunLabel(s.runs[5], 1));
    ScrollTo(j, 3);
    EXPECT_EQ(RowLabel(j, 3), RunLabel(s.runs[2], 1));
    EXPECT_TRUE(j.IsShown("averageOverTime"));
    EXPECT_TRUE(j.IsShown("overallPie"));
    j.Snapshot();

    // Distances from 21 to 40: the two runs at 25.
    ScrollTo(j, 0);
    j.Tap("distanceFilter");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("rangePopup"); }, "the distances"));
    j.Snapshot("distances");
    j.Tap("distanceOption3");
    // Both runs at 25 fall in the band from 21 to 40. Option 0 below lifts the filter again, so
    // the date filter starts from all four recent rows.
    EXPECT_TRUE(j.WaitUntil([&] { return Rows(j) == 2; }, "the runs at 25"));
    EXPECT_TRUE(j.ShowsText("21 - 40"));
    j.Snapshot("distance-filter");
    ScrollTo(j, 0);
    j.Tap("distanceFilter");
    j.Tap("distanceOption0");
    EXPECT_TRUE(j.WaitUntil([&] { return Rows(j) == 4; }, "every distance again"));

    // Up to twelve days ago: the run of 20 days ago; the older ones wait behind "show all".
    const QDate end = QDate::currentDate().addDays(-12);
    ScrollTo(j, 0);
    j.Tap("endDate");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("datePopup"); }, "the calendar"));
    j.Snapshot("calendar");
    // The calendar is taken to open on the current month, so today is passed as the month shown.
    // In the first twelve days of a month the end date lies in the month before.
    PickDay(j, end, QDate::currentDate());
    EXPECT_TRUE(j.WaitUntil([&] { return Rows(j) == 1; }, "the runs up to the end date"));
    EXPECT_EQ(RowLabel(j, 0), RunLabel(s.runs[2], 1));
    ScrollTo(j, 0);
    ASSERT_TRUE(j.IsShown("showAll"));
    j.Snapshot("date-filter");
    j.Tap("showAll");
    // The end date still applies after "show all": the three runs that remain are numbered from
    // the newest, so the oldest is row 2.
    ASSERT_TRUE(j.WaitUntil([&] { return Rows(j) == 3; }, "every run up to the end date"));
    ScrollTo(j, 2);
    EXPECT_EQ(RowLabel(j, 1), RunLabel(s.runs[1], 1)); // one round, stored without a count
    EXPECT_EQ(RowLabel(j, 2), RunLabel(s.runs[0], 2));

    // Paging through the oldest run: two rounds, each with every figure.
    ScrollTo(j, 2);
    j.Tap("viewRun2");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("historyDetails"); }, "the details"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.Text("detailsTotalScore") == "27"; }, "the first round"));
    // 27 points over 3 shots make 9.0. The time is 125 seconds, and one ten among three shots
    // gives the 33% below.
    EXPECT_EQ(j.Text("detailsAverageScore"), "9.0");
    EXPECT_EQ(j.Text("detailsShots"), "3/5");
    EXPECT_EQ(j.Text("detailsTime"), "2:05");
    EXPECT_EQ(j.Text("detailsRange"), "7");
    EXPECT_TRUE(j.ShowsText("1/2"));
    EXPECT_TRUE(j.ShowsText("10: 33%"));
    // The button may not exist yet when the details open, hence the check for null before asking
    // whether it is enabled.
    ASSERT_TRUE(
        j.WaitUntil([&] { return j.Find("saveToGallery") && j.Find("saveToGallery")->isEnabled(); }, "the picture"));
    j.Snapshot("details");

    // A finger turns the pie: a quarter turn clockwise around its centre turns it by 90°.
    {
        QQuickItem* pie = j.Find("resultPie");
        ASSERT_TRUE(pie);
        QQuickItem* flick = pie;
        // Climbs from the pie to the nearest ancestor with a contentY property, the item that
        // scrolls it. If there is none the loop ends on null and the assertion stops the test.
        while (flick && flick->metaObject()->indexOfProperty("contentY") < 0)
            flick = flick->parentItem();
        ASSERT_TRUE(flick);
        const QPointF inFlick = pie->mapToItem(flick, QPointF(pie->width() / 2, pie->height() / 2));
        // Scrolls the pie's centre to the middle of the view so that the whole drag lands on
        // screen. With the centre at 700 in a view 600 high, contentY grows by 700 - 300 = 400.
        flick->setProperty("contentY", flick->property("contentY").toDouble() + inFlick.y() - flick->height() / 2);
        j.Wait(0.1);
        QObject* slices = pie->property("controller").value<QObject*>();
        ASSERT_TRUE(slices);
        const double before = slices->property("startAngle").toDouble();
        // Taken after the scroll, because scene coordinates from before it would miss the pie.
        const QPointF centre = pie->mapToScene(QPointF(pie->width() / 2, pie->height() / 2));
        const double reach = pie->width() / 3;
        // Angles run clockwise from the top. Scene y grows downwards, hence the minus: 0 degrees
        // is straight above the centre and 90 is to its right. A third of the width keeps the
        // finger inside the circle.
        const auto at = [&](double degrees) {
            const double r = qDegreesToRadians(degrees);
            return (centre + QPointF(std::sin(r), -std::cos(r)) * reach).toPoint();
        };
        QTest::mousePress(j.App().Window(), Qt::LeftButton, Qt::NoModifier, at(0));
        j.Wait(1.0 / 30);
        // Nine moves of 10 degrees, each with time for a frame, make the quarter turn a drag and
        // not one jump.
        for (int step = 1; step <= 9; ++step) {
            QTest::mouseMove(j.App().Window(), at(10.0 * step));
            j.Wait(1.0 / 30);
        }
        // Measured with the finger still down and again after release, so letting go must not turn
        // the pie further or back. The tolerance of 3 degrees leaves room for points rounded to
        // whole pixels.
        EXPECT_NEAR(slices->property("startAngle").toDouble() - before, 90, 3);
        QTest::mouseRelease(j.App().Window(), Qt::LeftButton, Qt::NoModifier, at(90));
        j.Wait(1.0 / 30);
        EXPECT_NEAR(slices->property("startAngle").toDouble() - before, 90, 3);
        EXPECT_TRUE(j.ShowsText("10: 33%"));
        j.Snapshot("details-turned");
    }

    j.Tap("saveToGallery");
    // The file is named after the ID of the first round's result, the one on the page shown.
    const QString saved = QDir(pictures.path()).filePath("Quorvalen/" + s.results[0]->ID() + ".jpeg");
    EXPECT_TRUE(j.WaitUntil([&] { return QFile::exists(saved); }, "the saved picture"));
    j.Tap("sharePicture");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("shareSheet"); }, "the share sheet"));
    EXPECT_TRUE(static_cast<DesktopShareSheet*>(Runtime::Current().GetDevice().shareSheet)->HasFile());
    // Back closes the share sheet alone; the details stay open, and the paging below goes on from
    // them.
    j.PressBack();
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("shareSheet"); }, "the share sheet to close"));

    j.Tap("pageNext");
    EXPECT_TRUE(j.WaitUntil([&] { return j.Text("detailsTotalScore") == "20"; }, "the second round"));
    EXPECT_TRUE(j.ShowsText("2/2"));
    // Under a minute still shows the zero minutes. This is the last page, so the button to the
    // next one is gone.
    EXPECT_EQ(j.Text("detailsTime"), "0:59");
    EXPECT_FALSE(j.IsShown("pageNext"));
    j.Snapshot("details-page2");
    j.PressBack();
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("historyDetails"); }, "the details to close"));

    // Delete the run of 20 days ago: it and its result go, nothing else.
    ScrollTo(j, 0);
    // The end date is still set, so row 0 is the run of 20 days ago and not the newest run.
    j.Tap("deleteRun0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("deletePopup"); }, "the confirmation"));
    j.Snapshot("delete");
    j.Tap("popupYes");
    // The older two wait behind "show all" again.
    EXPECT_TRUE(j.WaitUntil([&] { return Rows(j) == 0 && j.IsShown("historyEmpty"); }, "the run to go"));
    const auto runs = DataManager::Instance()->Sessions->Value();
    const auto results = DataManager::Instance()->SessionDetails->Value();
    // Six runs and six results were seeded; this run had one result, so five of each remain.
    EXPECT_EQ(runs->size(), 5u);
    EXPECT_EQ(results->size(), 5u);
    for (const auto& result : *results)
        EXPECT_NE(result->userSessionID, QStringLiteral("r3"));
    // The first app is shut down before the second opens its data folder.
    j.Quit();

    Journey again({.dataDir = j.DataDir(), .sceneFolders = {QStringLiteral(QUORVALEN_TEST_SCENES)}});
    ASSERT_TRUE(again.Start());
    ASSERT_TRUE(again.WaitForScreen("MenuInterface_TrainingTemplates"));
    OpenProgress(again);
    again.Tap("historyPage");
    EXPECT_TRUE(again.WaitUntil([&] { return again.Text("overallTotalSessions") == "6"; }, "the figures"));
    // The new start has no date filter, so the recent list is back: four rows less the deleted
    // one. The total falls from 7 to 6 because the run had one round.
    EXPECT_TRUE(again.WaitUntil([&] { return Rows(again) == 3; }, "the recent runs"));
    const auto kept = DataManager::Instance()->Sessions->Value();
    const auto keptResults = DataManager::Instance()->SessionDetails->Value();
    EXPECT_EQ(kept->size(), 5u);
    EXPECT_EQ(keptResults->size(), 5u);
    for (const auto& run : *kept)
        EXPECT_NE(run->id, QStringLiteral("r3"));
    for (const auto& result : *keptResults)
        EXPECT_NE(result->userSessionID, QStringLiteral("r3"));

    // A run without results, and a migrated result without hits, show sensibly.
    again.Tap("viewRun0");
    // The newest run has no result, so its details show a notice in place of figures. The next row
    // is the migrated round, whose score and shares must appear although it holds no hits.
    ASSERT_TRUE(again.WaitUntil([&] { return again.IsShown("detailsNoResults"); }, "no results"));
    again.Snapshot("no-results");
    again.PressBack();
    again.Tap("viewRun1");
    ASSERT_TRUE(again.WaitUntil([&] { return again.Text("detailsTotalScore") == "36"; }, "the migrated round"));
    EXPECT_TRUE(again.ShowsText("10: 50%"));
    again.Snapshot("migrated");
}

// The same seeded history in a small window with Spanish texts. It compares no figures; the waits
// make sure that the rows and the details are there before the pictures are taken.
TEST(Journey, HistorySmallSpanish)
{
    Journey j({.size = {360, 640}, .language = "es", .sceneFolders = {QStringLiteral(QUORVALEN_TEST_SCENES)}});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    Seed(j);
    OpenProgress(j);
    j.Tap("historyPage");
    ASSERT_TRUE(j.WaitUntil([&] { return Rows(j) == 4; }, "the recent runs"));
    j.Snapshot("es-small");
    ScrollTo(j, 3);
    j.Snapshot("es-small-rows");
    j.Tap("viewRun3");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("historyDetails"); }, "the details"));
    j.Wait(0.5);
    j.Snapshot("es-small-details");
}
