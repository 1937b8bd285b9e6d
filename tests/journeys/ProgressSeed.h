/*
 * Fills the app's data with a fixed shooting history and opens the Progress tab on it. Seed builds
 * the records with Template, Run and Result, appends them to the collections of DataManager, and
 * then calls WriteChanges on all three. The records it returns are the ones it appended, so a
 * journey can compare the screen with them. Ages count back from the current day, so the history
 * looks the same on whatever date it runs. Seed needs a started Journey, because storing the
 * picture waits for the backend and runs frames.
 */
#pragma once

#include "FormSteps.h"
#include "Journey.h"
#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "data/records/RecordPointers.h"
#include "data/storage/StorageManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"

#include <QLocale>
#include <QQuickItem>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <gtest/gtest.h>

// Half a year of a shooter's runs, stored as the app stores them: two templates (one on the
// humanoid board), a run of a deleted template, a run of one round without a count, a migrated
// result with counts but no hits, a run without results, and a result with its picture.
namespace progress {

// The default hour puts templates and runs at 10:00, while Result passes 11, so a result is dated
// one hour after a run of the same age.
inline QDateTime DaysAgo(int days, int hour = 10)
{
    return QDateTime(QDate::currentDate().addDays(-days), QTime(hour, 0));
}

struct Hit {
    int score;
    float time;
    bool secondary = false;
};

// The totals are added up from the hits, so they always agree with them: 10, 9 and 8 give a score
// of 27, 3 shots and an average of 9.
inline ResultPointer Result(const QString& run, int daysAgo, int distance, std::vector<Hit> hits, int seconds = 65)
{
    auto r = MatchPlayerDetails::New(std::optional<QString>());
    r->userSessionID = run;
    r->SetCreatedAt(DaysAgo(daysAgo, 11));
    r->distance = distance;
    r->secondsElapsed = seconds;
    r->sessionType = Constants::SessionType::Shot;
    for (const Hit& h : hits) {
        auto hit = std::make_shared<HitInfo>();
        hit->score = h.score;
        hit->time = h.time;
        hit->secondary = h.secondary;
        // The size is read before the hit is added, so the hits stand side by side at x = 300,
        // 320, 340 and so on.
        hit->textureLocation = QVector2D(300 + 20 * float(r->sessionHits.size()), 400);
        r->sessionHits.push_back(hit);
        r->score += h.score;
        ++r->noOfShots;
        // The score is used directly as an index, so it must be a valid position in scoreCounts;
        // the seeded hits use 5 to 10.
        ++r->scoreCounts[size_t(h.score)];
    }
    // A result without hits, such as that of r5, keeps an average of 0 instead of dividing by
    // zero. The cast keeps fractions: 31 over 4 shots gives 7.75.
    r->averageRating = r->noOfShots > 0 ? double(r->score) / r->noOfShots : 0;
    return r;
}

inline TemplatePointer Template(const QString& id, const QString& name, int daysAgo, Constants::TargetType target)
{
    auto t = UserSession::New(std::nullopt);
    t->id = id;
    t->name = name;
    t->drill = QStringLiteral("Bill Drill");
    t->target = target;
    t->sessionType = Constants::SessionType::Shot;
    t->sessionShotCount = 5;
    t->SetCreatedAt(DaysAgo(daysAgo));
    return t;
}

inline TemplatePointer Run(const TemplatePointer& from, const QString& id, int daysAgo, int distance, bool multi,
                           int count)
{
    // The copy brings along the template's drill, target and name. The new id makes it a record of
    // its own, and copiedFrom is its only link back to the template.
    auto run = from->Copy();
    run->id = id;
    run->copiedFrom = from->id;
    run->SetCreatedAt(DaysAgo(daysAgo));
    run->distanceUpperBound = distance;
    run->multiSession = multi;
    run->multiSessionCount = count;
    return run;
}

inline QImage TargetPicture()
{
    QImage picture(720, 960, QImage::Format_ARGB32);
    picture.fill(QColor(236, 232, 222));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The largest ring is drawn first, because each ellipse is filled and would cover the smaller
    // ones. Ring 10 has a radius of 320, so it fits the width of 720.
    for (int ring = 10; ring >= 1; --ring) {
        p.setBrush(ring >= 7 ? QColor(30, 30, 30) : QColor(236, 232, 222));
        p.setPen(QPen(ring >= 7 ? QColor(236, 232, 222) : QColor(30, 30, 30), 2));
        p.drawEllipse(QPointF(360, 480), ring * 32.0, ring * 32.0);
    }
    return picture;
}

// The picture's address, stored with the clock standing still.
inline QString StorePicture(Journey& j, const QString& id)
{
    EXPECT_TRUE(j.WaitUntil([] { return FirebaseManager::Instance()->IsReady(); }, "the backend"));
    std::optional<QString> address;
    bool answered = false;
    StorageManager::Instance()->StorePicture(TargetPicture(), id, StorageManager::PictureType::Session, nullptr,
                                             [&](const std::optional<QString>& a) {
                                                 address = a;
                                                 answered = true;
                                             });
    QElapsedTimer cap;
    cap.start();
    // Qt's events and the app's frames are both run by hand here, until the callback has answered
    // or 20 seconds of real time have passed.
    while (!answered && cap.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        j.App().GetRuntime().Frames().Tick();
    }
    // An expectation rather than an assertion, since a function that returns a value cannot use
    // ASSERT. After a failure the caller gets an empty address and seeding goes on.
    EXPECT_TRUE(address.has_value());
    return address.value_or(QString());
}

struct Seeded {
    TemplatePointer bill, humanoid;
    std::vector<TemplatePointer> runs;
    std::vector<ResultPointer> results;
};

inline Seeded Seed(Journey& j)
{
    Seeded s;
    DataManager* hub = DataManager::Instance();
    s.bill = Template("t-bill", "Bill drill basics", 200, Constants::TargetType::Single);
    s.bill->top3ShotTimes = {0.52f};
    s.bill->top3cBulleyes = {3};
    s.bill->top3AvgShotScores = {9.2f};
    s.bill->top3AvgShotTimes = {0.81f};
    s.humanoid = Template("t-head", "Head shots", 100, Constants::TargetType::Multi2);
    // This template is never put in a folder; only the copiedFrom of run r3 still names it.
    auto gone = Template("t-gone", "Deleted template", 190, Constants::TargetType::Single);

    const auto templates = hub->Templates->Value();
    // Needs at least one folder to exist already, as front() on an empty list is undefined.
    templates->folders.front()->templates.push_back(s.bill);
    templates->folders.front()->templates.push_back(s.humanoid);

    // Listed from oldest to newest, and appended in that order. Run r2 is the one without a count,
    // and r6 is the one that gets no result below.
    s.runs = {Run(s.bill, "r1", 150, 7, true, 2), Run(s.humanoid, "r2", 60, 15, false, 0),
              Run(gone, "r3", 20, 25, true, 1),   Run(s.bill, "r4", 10, 25, true, 1),
              Run(s.bill, "r5", 3, 7, true, 1),   Run(s.humanoid, "r6", 2, 15, true, 1)};
    // Each result repeats the age and distance of its run. Run r1 has two results, matching its
    // count of 2.
    s.results = {Result("r1", 150, 7, {{10, 1.0f}, {9, 1.2f}, {8, 1.4f}}, 125),
                 Result("r1", 150, 7, {{10, 0.9f}, {10, 1.1f}}, 59),
                 Result("r2", 60, 15, {{10, 0.7f}, {8, 0.9f, true}, {7, 1.1f, true}, {6, 1.3f}}),
                 Result("r3", 20, 25, {{5, 2.0f}}),
                 Result("r4", 10, 25, {{9, 0.8f}, {7, 1.6f}}),
                 Result("r5", 3, 7, {})};
    // A migrated result: its counts and total, but no hits.
    s.results[5]->scoreCounts = {0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2};
    // Two eights and two tens in the counts above make 4 shots, a score of 36 and an average of 9.
    // They are set by hand because there are no hits to add up.
    s.results[5]->noOfShots = 4;
    s.results[5]->score = 36;
    s.results[5]->averageRating = 9;
    // Set before the changes are written, so that the stored result already has its address.
    s.results[0]->imageURL = StorePicture(j, s.results[0]->ID());

    for (const auto& run : s.runs)
        hub->Sessions->Value()->push_back(run);
    for (const auto& result : s.results)
        hub->SessionDetails->Value()->push_back(result);
    hub->Templates->WriteChanges();
    hub->Sessions->WriteChanges();
    hub->SessionDetails->WriteChanges();
    return s;
}

// Past the safety agreement, onto the Progress tab.
inline void OpenProgress(Journey& j)
{
    // The agreement is not always on screen, so both cases are handled; the tab is tapped only
    // once it has closed.
    if (j.IsShown("safetyWarning")) {
        j.Tap("warningConfirm");
        j.Tap("warningAgree");
        EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("safetyWarning"); }, "the warning to close"));
    }
    j.Tap("tabProgress");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Metrics"));
}

} // namespace progress
