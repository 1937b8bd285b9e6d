/*
 * Checks the training engine from the scoring of one hit to the storing of a whole run. The plain
 * tests cover pieces that need no engine: finding the zone of a hit, rounding seconds and stamping
 * markers on a picture. The engine tests open a run on a stored template and drive frames and
 * shots by hand through countdown, shooting, picture and storage. Storing ends some frames after
 * the last shot, so they wait for it before reading the results. The last test leaves the engine
 * aside and replaces a summary picture, with fakes for the gallery and the file storage.
 */
#include "EngineFixture.h"
#include "data/storage/StorageManager.h"
#include "platform/device/Device.h"
#include "session/summary/TrainingHistoryManager.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Changes the template it is given and hands the same one back, so the call can sit inside Open
// while the hub keeps that template. A count of one turns multiSession off.
std::shared_ptr<UserSession> ShotTemplate(std::shared_ptr<UserSession> tmpl, int shots, int subSessions)
{
    tmpl->sessionType = Constants::SessionType::Shot;
    tmpl->sessionShotCount = shots;
    tmpl->multiSession = subSessions > 1;
    tmpl->multiSessionCount = subSessions;
    tmpl->multiSessionBreak = 30; // plays no part in a training
    return tmpl;
}

} // namespace

using EngineTest = EngineFixture;

TEST(HitZonesTest, TheFirstZoneThatHoldsTheHitScoresItEdgesIncluded)
{
    // The zones lie inside one another, so a centre hit is in all four and the order of the list
    // decides its score.
    const std::vector<HitZone> zones = {
        {"10", {0, 0}, 1}, {"9", {0, 0}, 2}, {"TargetCircle", {0, 0}, 3}, {"Rim", {0, 0}, 4}};
    struct Case {
        QPointF at;
        double scale;
        int score;
        const char* zone; // none outside every zone
    };
    // The scale multiplies the radii: at 2 the rim reaches out to 8, so 7.9 is still on it and 8.1
    // is outside. The point (1.2, 1.6) lies at a distance of 2, on the edge of the 9. A hit on the
    // rim scores 0 like one outside, but it still names a zone.
    const std::vector<Case> cases = {
        {{0, 0}, 1, 10, "10"},
        {{1, 0}, 1, 10, "10"},
        {{0, -1.0001}, 1, 9, "9"},
        {{1.2, 1.6}, 1, 9, "9"},
        {{0, 2.5}, 1, 4, "TargetCircle"},
        {{0, 3.5}, 1, 0, "Rim"},
        {{4.01, 0}, 1, 0, nullptr},
        {{2, 0}, 2, 10, "10"},
        {{0, 7.9}, 2, 0, "Rim"},
        {{0, 8.1}, 2, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y() << " x" << c.scale);
        const ZoneHit hit = ScoreHit(zones, c.at, c.scale);
        EXPECT_EQ(hit.score, c.score);
        // The zone is null when nothing was hit; both sides then become an empty name.
        EXPECT_EQ(hit.zone ? hit.zone->name : QString(), c.zone ? QString(c.zone) : QString());
    }
}

TEST(HitZonesTest, ZonesFromTheOverlayShareItsCentreUnlessTheyGiveTheirOwn)
{
    // The first entry has no name and takes it from its score. The second has no score, and its
    // name alone makes it worth 4.
    const QVariantList list = {QVariantMap{{"score", 10}, {"radius", 1.5}},
                               QVariantMap{{"name", "TargetCircle"}, {"radius", 3.0}, {"x", 1.0}, {"y", 2.0}}};
    const auto zones = ZonesFromList(list, {4, 5});
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0].name, "10");
    EXPECT_EQ(zones[0].center, QPointF(4, 5));
    EXPECT_EQ(zones[1].center, QPointF(1, 2));
    EXPECT_EQ(ScoreHit(zones, {4, 6.4}, 1).score, 10);
    // This point is 2.9 from the zone's own centre, (1, 2), but just over 3 from the shared one,
    // (4, 5), so it scores only if x and y were read.
    EXPECT_EQ(ScoreHit(zones, {1, 4.9}, 1).score, 4);
}

TEST(SessionEngineTest, WholeSecondsRoundHalvesToEven)
{
    // Rounding halves away from zero, as std::round does, would turn 2.5 into 3 and 0.5 into 1.
    // Here they go to the even 2 and 0, while 3.5 still goes up to 4.
    const std::vector<std::pair<double, int>> cases = {{2.5, 2},  {3.5, 4},  {0.5, 0},   {1.5, 2},
                                                       {2.49, 2}, {2.51, 3}, {60.0, 60}, {0, 0}};
    for (const auto& [seconds, whole] : cases)
        EXPECT_EQ(SessionEngine::RoundHalfEven(seconds), whole) << seconds;
}

TEST(SubSessionPictureTest, MarkersAreStampedWhereTheHitsStruckCountedFromTheBottomLeft)
{
    FakePictures source;
    QImage picture(100, 50, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QImage marker(3, 3, QImage::Format_ARGB32);
    marker.fill(qRgba(255, 0, 0, 255));
    // One clear corner pixel shows two things: transparent parts leave the picture as it was, and
    // the marker is not stamped upside down.
    marker.setPixel(0, 0, qRgba(0, 0, 0, 0)); // top left of the marker: transparent

    HitInfo inside, edge, miss;
    inside.location = {2.07f, 1.02f, 0}; // picture point (20.7, 10.2)
    edge.location = {0, 0, 0};           // half the marker falls off the picture
    // The location of this miss is the default origin, the same as that of the edge hit. The
    // off-picture mark alone tells them apart, so stamping has to keep it.
    miss.textureLocation = QVector2D(OffPicture);
    StampHits(picture, marker, {&inside, &edge, &miss}, source, 0);

    EXPECT_NEAR(inside.textureLocation.x(), 20.7, 1e-4);
    // The x keeps its fraction, while the y, 10.2 as a picture point, is expected as a whole 10.
    EXPECT_EQ(inside.textureLocation.y(), 10);
    EXPECT_EQ(miss.textureLocation, QVector2D(OffPicture));
    // QImage counts rows from the top, so 9 from the bottom is row 50 - 1 - 9 = 40.
    const auto at = [&](int x, int yFromBottom) { return picture.pixel(x, picture.height() - 1 - yFromBottom); };
    const QRgb red = qRgba(255, 0, 0, 255);
    // The marker's bottom-left pixel goes to (trunc(20.7 - 1), trunc(10.2 - 1)).
    EXPECT_EQ(at(19, 9), red);
    EXPECT_EQ(at(21, 11), red);
    EXPECT_EQ(at(19, 11), qRgba(255, 255, 255, 255)); // its transparent top-left pixel
    // The marker covers 19 to 21 across, so the columns 18 and 22 stay white.
    EXPECT_EQ(at(22, 10), qRgba(255, 255, 255, 255));
    EXPECT_EQ(at(18, 10), qRgba(255, 255, 255, 255));
    // Centred on (0, 0), the marker would begin at -1. The part from 0 to 1 is drawn and the rest
    // is cut off.
    EXPECT_EQ(at(0, 0), red);
    EXPECT_EQ(at(1, 1), red);
}

TEST_F(EngineTest, TwoSubSessionsOfFiveShotsAreShotPicturedAndStored)
{
    Open(ShotTemplate(StoredTemplate(), 5, 2));
    // The spy needs an engine to listen to, and Open is what makes it, so it cannot be set up
    // earlier.
    QSignalSpy ends(engine, &SessionEngine::endSession);
    EXPECT_TRUE(engine->CountdownUI());

    // Hits during the countdown are dropped.
    t.Run(1.0);
    Shoot(5, 2.5);
    EXPECT_FALSE(engine->ShotVisible());

    // The distances from the centre are 0, 1.5, 2.5, 4 and about 0.71. The fourth lies beyond the
    // outermost radius of 3, so it scores 0 but still uses up a shot.
    const std::vector<QPointF> shots = {{5, 2.5}, {6.5, 2.5}, {5, 5.0}, {9, 2.5}, {5.5, 3}};
    const std::vector<int> scores = {10, 9, 8, 0, 10};
    for (int sub = 0; sub < 2; ++sub) {
        UntilShooting();
        EXPECT_EQ(engine->CurrentSessionIndex(), sub);
        for (const QPointF& p : shots) {
            t.Run(0.5);
            Shoot(float(p.x()), float(p.y()));
        }
        // The fifth shot ends the sub-session within its own frame, before the next countdown is
        // awaited.
        EXPECT_FALSE(engine->InSession());
        if (sub == 0)
            ASSERT_TRUE(Until([this] { return engine->CountdownUI() && countdown->IsRunning(); }));
    }
    UntilStored();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(ends.count(), 2);
    EXPECT_FALSE(run->active);
    EXPECT_FALSE(engine->CameraRunning());

    ASSERT_EQ(run->sessionDetails.size(), 2u);
    ASSERT_EQ(pictures.stored.size(), 2u);
    for (size_t sub = 0; sub < 2; ++sub) {
        const auto& result = run->sessionDetails[sub];
        ASSERT_EQ(result->sessionHits.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(result->sessionHits[i]->score, scores[i]);
            // The second shot came 0.5 s after the first, on the frame clock.
            if (i > 0)
                EXPECT_NEAR(result->sessionHits[i]->time, 0.5 + kFrame, 1e-3);
            EXPECT_NEAR(result->sessionHits[i]->textureLocation.x(), shots[i].x() * 10, 1e-3);
        }
        // 10 + 9 + 8 + 0 + 10 is 37. The average is taken over five shots, so the miss pulls it
        // down.
        EXPECT_EQ(result->score, 37);
        EXPECT_EQ(result->noOfShots, 5);
        EXPECT_DOUBLE_EQ(result->averageRating, 37.0 / 5.0);
        EXPECT_EQ(result->scoreCounts[10], 2);
        EXPECT_EQ(result->scoreCounts[0], 1);
        EXPECT_EQ(result->imageURL, QStringLiteral("pictures/") + result->ID());
        EXPECT_EQ(pictures.stored[sub].first, result->ID());
        // The first hit's marker, red on the white camera picture.
        const QImage& picture = pictures.stored[sub].second;
        EXPECT_EQ(picture.pixel(50, picture.height() - 1 - 25), qRgba(255, 0, 0, 255));
        EXPECT_EQ(result->userSessionID, run->session->id);
    }

    // The run is in the stored runs, its results with it, and the template holds its records.
    auto* hub = DataManager::Instance();
    // The stored list may have no value yet, so the pointer is tested before its size.
    ASSERT_TRUE(Until([hub] { return hub->Sessions->PeekValue() && hub->Sessions->PeekValue()->size() == 1; }));
    EXPECT_EQ(hub->SessionDetails_Value().size(), 2u);
    EXPECT_FALSE(run->template_->top3cBulleyes.empty());
}

TEST_F(EngineTest, TheShotTimerPacesShotsAndAMissFollowsTheLongestWait)
{
    auto tmpl = ShotTemplate(StoredTemplate(), 3, 1);
    tmpl->shotTimer = UserSession::ShotTimer::Enabled(2, 2, 4);
    Open(tmpl);
    QSignalSpy readies(timer, &ShotTimerCircleControl::onShowReady);

    ASSERT_TRUE(Until([this] { return engine->InSession(); }));
    EXPECT_TRUE(timer->IsWaiting());
    // The sub-session is running while the timer still waits, so InSession alone does not mean
    // that shots count.
    Shoot(5, 2.5); // before FIRE: dropped
    EXPECT_FALSE(engine->ShotVisible());
    EXPECT_EQ(engine->CurrentResult()->noOfShots, 0);

    // First FIRE: two shots.
    UntilShooting();
    t.Run(0.4);
    Shoot(5, 2.5);
    Shoot(5, 2.5);
    // The second shot uses up this FIRE, so the timer is waiting again and the ready signal has
    // come just once so far.
    EXPECT_TRUE(timer->IsWaiting());
    EXPECT_EQ(readies.count(), 1);

    // Second FIRE: one shot, then no second one comes within the longest wait: a miss.
    UntilShooting();
    EXPECT_EQ(readies.count(), 2);
    t.Run(1.0);
    Shoot(6.5, 2.5);
    // Two shots came from the first FIRE and one from this one, so the fourth is the miss that the
    // engine adds itself. The frame limit ends the loop if it does not come.
    for (int frame = 0; frame < 11 * 60 && engine->CurrentResult()->noOfShots < 4; ++frame)
        t.Step(kFrame);

    // Third FIRE: the limit is three FIREs of two shots.
    UntilShooting();
    Shoot(5, 2.5);
    EXPECT_TRUE(engine->InSession());
    Shoot(5, 2.5);
    EXPECT_FALSE(engine->InSession());
    UntilStored();

    const auto& hits = run->sessionDetails.at(0)->sessionHits;
    // Two hits, then one with its miss, then two: the miss takes a place of its own, at index 3,
    // and counts towards the limit.
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_NEAR(hits[0]->time, 0.4 + kFrame, 0.02);
    const HitInfo& miss = *hits[3];
    EXPECT_EQ(miss.score, 0);
    EXPECT_EQ(miss.location, QVector3D());
    EXPECT_EQ(miss.textureLocation, QVector2D(OffPicture)); // kept through the picture step
    // The limit is noticed on a frame, so the time of the miss lies a little past it, by less than
    // two frames.
    EXPECT_GT(miss.time, float(engine->maxShotTime));
    EXPECT_LT(miss.time, float(engine->maxShotTime + 2 * kFrame));
    EXPECT_EQ(hits[2]->score, 9);
    // Timed from FIRE, not from the previous shot.
    EXPECT_NEAR(hits[2]->time, 1.0, 0.02);
}

TEST_F(EngineTest, ATimeLimitEndsTheSubSessionAtTheFirstFramePastIt)
{
    auto tmpl = StoredTemplate();
    tmpl->sessionType = Constants::SessionType::Time;
    tmpl->sessionDuration = 1; // minute
    Open(tmpl);
    UntilShooting();
    const double from = t.clock().Now();
    Shoot(5, 2.5);
    // Steps of 0.25 s get through the minute with fewer frames, and the bound of 70 s keeps the
    // loop finite. The end can come up to one step late, hence the tolerance of 0.26 below.
    while (engine->InSession() && t.clock().Now() - from < 70)
        t.Step(0.25);
    EXPECT_NEAR(t.clock().Now() - from, 60.0, 0.26);
    UntilStored();
    ASSERT_EQ(run->sessionDetails.size(), 1u);
    // Whole seconds hide the late step: 60.25 still gives 60.
    EXPECT_EQ(run->sessionDetails[0]->secondsElapsed, 60);
    EXPECT_EQ(run->sessionDetails[0]->noOfShots, 1);
}

TEST_F(EngineTest, AStopStoresWhatWasShotAndASecondStopIsIgnored)
{
    Open(ShotTemplate(StoredTemplate(), 5, 3));
    QSignalSpy ends(engine, &SessionEngine::endSession);
    UntilShooting();
    t.Run(2.5);
    Shoot(5, 2.5);
    Shoot(9, 2.5);
    engine->StopTraining();
    // The first stop only begins the end, as the picture and the storing come after it. In that
    // time another stop must not start a second end, and a shot must not reach the result.
    engine->StopTraining(); // while the end is under way
    Shoot(5, 2.5);          // dropped
    UntilStored();
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(ends.count(), 1);
    // Three sub-sessions were planned, but those not begun leave no entry.
    ASSERT_EQ(run->sessionDetails.size(), 1u);
    EXPECT_EQ(run->sessionDetails[0]->noOfShots, 2);
    // The shot at x = 9 is outside the rings: it is one of the two shots but adds nothing to the
    // 10.
    EXPECT_EQ(run->sessionDetails[0]->score, 10);
    EXPECT_EQ(pictures.captures, 1);
    engine->StopTraining(); // after the run has ended
    t.Run(0.5);
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(EngineTest, AStopDuringTheNextCountdownEndsItAndStoresNoTimeForThatSubSession)
{
    Open(ShotTemplate(StoredTemplate(), 1, 3));
    UntilShooting();
    t.Run(4.2);
    Shoot(5, 2.5);
    ASSERT_TRUE(Until([this] { return countdown->IsRunning(); }));
    t.Run(1.0);
    engine->StopTraining();
    EXPECT_FALSE(countdown->IsRunning());
    UntilStored();
    // The countdown is set to 3 s, so one that was still running would have started the
    // sub-session within these 4 s.
    t.Run(4.0); // the countdown that was stopped starts nothing
    EXPECT_FALSE(engine->InSession());
    ASSERT_EQ(run->sessionDetails.size(), 2u);
    // The 4.2 s before the shot are stored as whole seconds.
    EXPECT_EQ(run->sessionDetails[0]->secondsElapsed, 4);
    EXPECT_EQ(run->sessionDetails[1]->secondsElapsed, 0);
    EXPECT_EQ(run->sessionDetails[1]->noOfShots, 0);
    // The sub-session cut off in its countdown has an entry with no shots, and its average must be
    // 0, not the NaN of 0 / 0.
    EXPECT_EQ(run->sessionDetails[1]->averageRating, 0);
}

TEST_F(EngineTest, AFailedUploadLeavesNoAddressAndTheRunGoesOn)
{
    pictures.failUploads = true;
    Open(ShotTemplate(StoredTemplate(), 1, 2));
    for (int sub = 0; sub < 2; ++sub) {
        UntilShooting();
        Shoot(5, 2.5);
    }
    UntilStored();
    EXPECT_EQ(stored, 1);
    ASSERT_EQ(run->sessionDetails.size(), 2u);
    // A failed upload leaves the address without a value, and the run still counts as stored.
    EXPECT_FALSE(run->sessionDetails[0]->imageURL);
    // The fake notes a picture before it fails, so two entries mean that the second sub-session
    // tried its upload after the first had failed.
    EXPECT_EQ(pictures.stored.size(), 2u);
}

namespace {

// A gallery whose user always picks the same file.
class PickingGallery final : public Gallery {
public:
    // Both calls below answer with futures that are already finished, so no test has to wait for a
    // dialog.
    explicit PickingGallery(QString path) : picked(std::move(path)) {}
    QFuture<std::optional<QString>> SaveImage(const QByteArray&, const QString&, const QString&) override
    {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    QFuture<std::optional<QString>> PickImage(const QString&, const QString&) override
    {
        return QtFuture::makeReadyFuture(std::optional<QString>(picked));
    }
    QString picked;
};

// A storage that refuses every upload.
class RefusingFiles final : public Backend::FileStorage {
public:
    QFuture<Backend::UploadResult> Upload(const QString& path, const QByteArray&) override
    {
        // The path is noted before the refusal, so the test can check where the upload was aimed.
        paths << path;
        return QtFuture::makeReadyFuture(Backend::UploadResult{
            Backend::Status::Fail(Backend::Error::PermissionDenied, QStringLiteral("refused")), {}});
    }
    // Downloading and removing give back an empty future, which holds no result to read; just the
    // upload is played out here.
    QFuture<Backend::DownloadResult> Download(const QString&) override { return {}; }
    QFuture<Backend::WriteResult> Remove(const QString&) override { return {}; }
    bool IsOwnAddress(const QString&) const override { return false; }
    QStringList paths;
};

} // namespace

TEST_F(EngineTest, ASummaryPictureThatCannotBeUploadedGivesWayToTheRunsOwnAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    // The photo is wider than it is high, so the cut to a centred square can be seen: 300 by 200
    // becomes 200 by 200.
    QImage photo(300, 200, QImage::Format_ARGB32);
    photo.fill(Qt::white);
    ASSERT_TRUE(photo.save(path));
    // This gallery and the storage below live on the test's stack and are handed over by address,
    // so they are put in place before the upload starts and must outlast it.
    PickingGallery gallery(path);
    t.runtime().GetDevice().gallery = &gallery;

    RefusingFiles files;
    StorageManager::Instance()->SetStorage(&files);

    // A run whose result has no picture.
    run = DataManager::Instance()->NewTraining(StoredTemplate());
    const auto result = MatchPlayerDetails::New(std::nullopt);
    run->AddSessionDetail(result);
    auto* summary = new TrainingHistoryManager(&screen);
    summary->DisableListening();
    summary->AttachTo(&screen);
    t.Step(kFrame);
    ASSERT_FALSE(summary->HasImage());

    QSignalSpy refused(summary, &TrainingHistoryManager::uploadRefused);
    QSignalSpy ended(summary, &TrainingHistoryManager::uploadEnd);
    std::vector<QSize> shown;
    // The sizes are collected at each change, because the picked photo is no longer shown once the
    // upload has ended.
    QObject::connect(summary, &TrainingHistoryManager::imageChanged,
                     [&] { shown.push_back(summary->SessionImage().size()); });
    summary->UploadReplacementImage();
    ASSERT_TRUE(Until([&] { return ended.size() == 1; }));
    EXPECT_FALSE(summary->IsUploading());
    // The picked file is a PNG, but the upload goes under a .jpg name built from the ID of the
    // result.
    EXPECT_EQ(files.paths, QStringList{QStringLiteral("Session/") + result->ID() + QStringLiteral("_override.jpg")});
    // The centred square while it uploads, then the run's own picture (none), which the post carries.
    EXPECT_EQ(shown, (std::vector<QSize>{QSize(200, 200), QSize(0, 0)}));
    ASSERT_EQ(refused.size(), 1);
    // The signal's first argument is the message; it must hold some text, whatever the wording.
    EXPECT_FALSE(refused.front().front().toString().isEmpty());
}
