/*
 * Opens the pages of a finished run and checks what a shooter can do there: look through shots and
 * charts, save and share the picture, and move to a page that has none. SeedRun builds the run in
 * memory and stores a picture for the first result only. OpenPager then loads a probe screen,
 * takes the pager object from its host item and hands it the run and results directly. Each
 * journey must start and pass the first launch before seeding, since the upload needs the backend
 * and the frame loop.
 */
#include "Journey.h"

#include "data/hub/FirebaseManager.h"
#include "data/records/MatchPlayerDetails.h"
#include "data/records/UserSession.h"
#include "data/storage/StorageManager.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "review/pages/MultiSessionPageView.h"
#include "session/engine/SessionEngine.h"
#include "ui/navigation/UIManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A target picture with two hits marked, as an engine stamps it.
QImage TargetPicture()
{
    QImage picture(720, 960, QImage::Format_ARGB32);
    picture.fill(QColor(236, 232, 222));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn from the largest ring inwards, because each filled ellipse covers what lies under it.
    for (int ring = 10; ring >= 1; --ring) {
        p.setBrush(ring >= 7 ? QColor(30, 30, 30) : QColor(236, 232, 222));
        p.setPen(QPen(ring >= 7 ? QColor(236, 232, 222) : QColor(30, 30, 30), 2));
        p.drawEllipse(QPointF(360, 480), ring * 32.0, ring * 32.0);
    }
    p.setBrush(QColor(229, 56, 59));
    p.setPen(Qt::NoPen);
    // The painter counts y from the top, while the hits count it from the bottom, so y is taken
    // from the height of 960: the hit at (360, 500) is drawn at 460. These two marks must match
    // the first two hits in SeedRun.
    p.drawEllipse(QPointF(360, 960 - 500), 9, 9);
    p.drawEllipse(QPointF(420, 960 - 380), 9, 9);
    return picture;
}

// Adds up the score and the number of shots only; averageRating and scoreCounts stay as New left
// them. A miss counts as a shot with a score of 0.
ResultPointer Result(const QString& run, std::vector<std::tuple<int, float, QVector2D>> hits)
{
    auto result = MatchPlayerDetails::New(std::optional<QString>());
    result->userSessionID = run;
    for (auto [score, time, at] : hits) {
        auto hit = std::make_shared<HitInfo>();
        hit->score = score;
        hit->time = time;
        hit->textureLocation = at;
        result->sessionHits.push_back(hit);
        result->score += score;
        ++result->noOfShots;
    }
    return result;
}

// The order of the results is the order of the pages: the first has the picture, the second has
// none.
struct Seeded {
    TemplatePointer run;
    std::vector<ResultPointer> results;
};

Seeded SeedRun(Journey& j)
{
    Seeded s;
    s.run = std::make_shared<UserSession>();
    s.run->id = QStringLiteral("run-1");
    s.run->drill = QStringLiteral("Bill drill");
    s.run->distanceUpperBound = 7;
    s.run->distanceUnit = Constants::DistanceType::Yards;
    // The third hit is the miss: it scores 0 and lies at (-100, -100), outside the picture, so no
    // mark is drawn for it. The first result therefore has 18 points over 3 shots, and the average
    // shown is 6.
    s.results = {
        Result("run-1",
               {{10, 1.42f, QVector2D(360, 500)}, {8, 0.96f, QVector2D(420, 380)}, {0, 3.0f, QVector2D(-100, -100)}}),
        Result("run-1", {{9, 1.10f, QVector2D(300, 420)}, {7, 1.85f, QVector2D(460, 560)}})};
    // The callback writes to these two by reference, and the loop below watches them.
    std::optional<QString> address;
    bool answered = false;
    // This wait may step the clock, so it comes before the upload and not during it.
    EXPECT_TRUE(j.WaitUntil([] { return FirebaseManager::Instance()->IsReady(); }, "the backend"));
    StorageManager::Instance()->StorePicture(TargetPicture(), s.results[0]->ID(), StorageManager::PictureType::Session,
                                             nullptr, [&](const std::optional<QString>& a) {
                                                 address = a;
                                                 answered = true;
                                             });
    // The clock stands still meanwhile: the storage gives an upload ten seconds of it, and frames
    // of a stepped clock pass faster than the backend writes. The wall time only caps a hang.
    QElapsedTimer cap;
    cap.start();
    while (!answered && cap.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        j.App().GetRuntime().Frames().Tick();
    }
    // Two checks tell the failures apart: without an answer the upload hung until the cap, while
    // an answer without an address means that it was refused.
    EXPECT_TRUE(answered);
    EXPECT_TRUE(address.has_value());
    s.results[0]->imageURL = address;
    return s;
}

void OpenPager(Journey& j, const Seeded& s)
{
    UIManager::Instance()->LoadUIScreen("ResultPagesProbe", std::function<void()>(), true);
    ASSERT_TRUE(j.WaitForScreen("ResultPagesProbe"));
    QQuickItem* host = j.Find("resultPager");
    ASSERT_TRUE(host);
    // The value is null when the property is missing or holds another type, so it is checked
    // separately from the host item.
    auto* pager = host->property("pager").value<MultiSessionPageView*>();
    ASSERT_TRUE(pager);
    pager->Activate(s.run, s.results, true);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("resultPage0"); }, "the first page"));
}

} // namespace

// A shooter looks through the pages of a finished run: the shots over the picture with a spotlight
// on the chosen one (none for a miss), the charts, and the picture saved to the gallery and shared.
TEST(Journey, ResultPages)
{
    // Declared before the journey, so it is destroyed after it and the folder exists for as long
    // as the app runs. The folder and the saved picture are then removed.
    QTemporaryDir pictures;
    Journey j({.sceneFolders = {QStringLiteral(QUORVALEN_TEST_SCENES)}});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    // The gallery exists only after the start, and the folder must be changed before anything is
    // saved, or the picture would land in the gallery's usual place. The cast relies on the
    // desktop gallery being in use.
    static_cast<DesktopGallery*>(Runtime::Current().GetDevice().gallery)->picturesFolder = pictures.path();
    const Seeded s = SeedRun(j);
    OpenPager(j, s);

    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("Session 1"); }, "the page name"));
    EXPECT_TRUE(j.ShowsText("6")); // 18 over 3 shots
    EXPECT_TRUE(j.ShowsText("Tap for shots"));
    j.Snapshot("page1");

    j.Tap("openBreakdown");
    // Row 2 is the last of the three hits, so waiting for it means that the other rows can be
    // tapped too.
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("breakdownRow2"); }, "the shot rows"));
    EXPECT_TRUE(j.ShowsText("1.42 sec"));
    // The spotlight is hidden until a shot is chosen, so it is found through its picture.
    QQuickItem* spot = nullptr;
    for (QQuickItem* child : j.Find("breakdownPicture")->childItems())
        if (child->objectName() == QLatin1String("spotlight"))
            spot = child;
    ASSERT_TRUE(spot);
    j.Tap("breakdownRow0");
    EXPECT_TRUE(j.WaitUntil([&] { return spot->opacity() >= 1.0; }, "the spotlight"));
    // Read only once the spotlight is fully visible, as the starting point for the comparison
    // after the next tap.
    const QPointF first = spot->position();
    j.Snapshot("breakdown");
    j.Tap("breakdownRow1");
    // There is no change of opacity to wait for here: the spotlight stays visible and only moves
    // to the other hit, so a short fixed time is given.
    j.Wait(0.3);
    EXPECT_NE(spot->position(), first);
    EXPECT_GE(spot->opacity(), 1.0);
    j.Tap("breakdownRow2"); // the miss
    EXPECT_TRUE(j.WaitUntil([&] { return spot->opacity() <= 0.0; }, "the spotlight to leave"));
    j.Snapshot("breakdown-miss");
    j.PressBack();
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("shotBreakdownPanel"); }, "the breakdown to close"));

    j.Tap("openCharts");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("chartsPanel"); }, "the charts"));
    // The same 18 over 3 shots as on the page, so the charts count the miss as well.
    EXPECT_TRUE(j.ShowsText("Average: 6"));
    j.Snapshot("charts");
    j.PressBack();
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("chartsPanel"); }, "the charts to close"));

    // The button may be missing or disabled at first, so both are checked before the tap.
    ASSERT_TRUE(j.WaitUntil([&] { return j.Find("saveToGallery") && j.Find("saveToGallery")->isEnabled(); },
                            "the picture to save"));
    j.Tap("saveToGallery");
    // The file is named after the ID of the result, which is also the name its picture was stored
    // under.
    const QString saved = QDir(pictures.path()).filePath("Quorvalen/" + s.results[0]->ID() + ".jpeg");
    EXPECT_TRUE(j.WaitUntil([&] { return QFile::exists(saved); }, "the saved picture"));
    // The full size of the seeded picture, which shows that the saved file is not scaled down to
    // the size on the screen.
    EXPECT_EQ(QImage(saved).size(), QSize(720, 960));
    j.Snapshot("saved");

    j.Tap("sharePicture");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("shareSheet"); }, "the share sheet"));
    // Checks that a file is attached, which the title on the sheet alone would not show.
    EXPECT_TRUE(static_cast<DesktopShareSheet*>(Runtime::Current().GetDevice().shareSheet)->HasFile());
    EXPECT_TRUE(j.ShowsText("Quorvalen Pro - Session"));
    j.Snapshot("share");
    j.PressBack();
    EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("shareSheet"); }, "the share sheet to close"));

    // The second page has no picture: it says so and shows none of the first one's.
    auto* list = j.Find("resultPages");
    ASSERT_TRUE(list);
    // Turns the page through the list's own method instead of a swipe. Pages count from 0, so
    // resultPage1 is the second one.
    QMetaObject::invokeMethod(list, "incrementCurrentIndex");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("resultPage1"); }, "the second page"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("No picture of this session"); }, "the missing picture"));
    j.Snapshot("page2");
}

// Repeats only the opening and the first spotlight, in Spanish on a screen of 360 by 640. Nothing
// is saved here, so the gallery keeps its folder.
TEST(Journey, ResultPagesSmallSpanish)
{
    Journey j({.size = {360, 640}, .language = "es", .sceneFolders = {QStringLiteral(QUORVALEN_TEST_SCENES)}});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    const Seeded s = SeedRun(j);
    OpenPager(j, s);
    EXPECT_TRUE(j.WaitUntil([&] { return j.ShowsText("Sesión 1"); }, "the page name"));
    j.Snapshot("es-small");
    j.Tap("openBreakdown");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("breakdownRow0"); }, "the shot rows"));
    j.Tap("breakdownRow0");
    // Gives the spotlight time to appear before the snapshot; its position and opacity are checked
    // in the longer journey.
    j.Wait(0.3);
    j.Snapshot("es-small-breakdown");
}
