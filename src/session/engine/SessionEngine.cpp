/*
 * Carries a run through its sub-sessions: PrepareRun makes one result for each, RecordShot fills
 * the current one, and SessionEnded completes it and adds a picture of the target.
 * `currentSession` picks the result that all these steps work on. Screens follow through signals,
 * which go out after the state they report has been written. The closing steps are coroutines,
 * since they wait for audio, a frame and the upload.
 */
#include "session/engine/SessionEngine.h"

#include "session/audio/AudioManager.h"
#include "session/audio/SessionSounds.h"
#include "session/engine/SubSessionPicture.h"

#include <QDebug>

#include <numeric>

SessionEngine::SessionEngine(QObject* parent) : ShootingCore(parent) {}

SessionEngine::~SessionEngine() = default;

// Null when the index lies outside the list, as before any run has been prepared.
ResultPointer SessionEngine::CurrentResult() const
{
    return currentSession >= 0 && currentSession < int(sessions.size()) ? sessions[size_t(currentSession)] : nullptr;
}

void SessionEngine::SetPictures(QObject* object)
{
    picturesObject = object;
    // An object without the picture interface leaves the source null, and sub-sessions then end
    // without a picture.
    pictureSource = qobject_cast<SubSessionPictureSource*>(object);
    if (object && !pictureSource)
        qWarning().noquote() << QStringLiteral("The pictures object cannot take sub-session pictures");
    emit partsChanged();
}

void SessionEngine::SetShotTexturePath(const QString& path)
{
    shotTexturePath = path;
    // QImage reads resources by the ":/" form, so "qrc:/a.png" is cut to ":/a.png".
    shotImage = QImage(path.startsWith(QStringLiteral("qrc:")) ? path.mid(3) : path);
    if (!path.isEmpty() && shotImage.isNull())
        qWarning().noquote() << QStringLiteral("The hit marker %1 could not be read").arg(path);
    emit settingsChanged();
}

void SessionEngine::PrepareRun(const TemplatePointer& session, Constants::DistanceType unit)
{
    userSession = session;
    totalSessions = session->multiSession ? session->multiSessionCount : 1;
    sessionDuration = double(session->sessionDuration) * 60.0;
    if (shotTimer)
        shotTimer->Setup(session->shotTimer, sounds);
    // Set before the results are made, because each is built from this template.
    session->distanceUnit = unit;
    sessions.clear();
    // A run always has a result to fill, even when its template asks for no sub-sessions.
    for (int i = 0; i < std::max(totalSessions, 1); ++i)
        sessions.push_back(MatchPlayerDetails::New(*session));
    currentSession = 0;
    endEarly = false;
    ending = false;
    // Sent last, so listeners find the new results and the reset index in place.
    emit runPrepared(session);
}

void SessionEngine::OnSessionStarted()
{
    emit setupTraining(userSession);
    emit updateUI(CurrentResult());
}

// An untimed run drops earlier score readouts, so quick shots don't pile up speech. In a timed
// run, a hit flagged `untimed` sounds as a miss and others are read with their time; without
// `timed` that flag has no effect.
void SessionEngine::Announce(const HitInfo& hit, bool timed, bool untimed)
{
    if (!sounds)
        return;
    if (!timed) {
        sounds->manager->StopAllWithTag(AudioQueueEntry::Tag::ScoreReadout);
        sounds->PlayScore(hit.score);
    } else if (untimed) {
        sounds->PlayMiss();
    } else {
        sounds->PlayScoreAndTime(hit.score, hit.time);
    }
}

// Needs a current result, which PrepareRun provides. List, count and score change together before
// updateUI, so listeners never see them disagree.
void SessionEngine::RecordShot(const std::shared_ptr<HitInfo>& hit)
{
    const ResultPointer result = CurrentResult();
    result->sessionHits.push_back(hit);
    qInfo().noquote() << hit->ToString();
    result->noOfShots += 1;
    result->score += hit->score;
    emit updateUI(result);
}

int SessionEngine::ShotsThisSession() const
{
    const ResultPointer result = CurrentResult();
    return result ? result->noOfShots : 0;
}

Routine SessionEngine::SessionEnded()
{
    // The result is completed before endSession, so listeners read its final figures.
    FinishResult();
    emit endSession();

    AudioManager* audio = sounds ? sounds->manager : nullptr;
    // Lets queued sounds finish; without audio there is nothing to wait for.
    co_await WaitUntil{[audio] { return !audio || audio->IsQueueEmpty(); }};
    HideObjectsBeforeScreenshot();
    lastShotTime = 0;
    // Gives the hidden objects a frame to leave the window before it is grabbed.
    co_await NextFrame{};
    co_await TakeHiddenScreenshot();
}

void SessionEngine::FinishResult()
{
    const ResultPointer result = CurrentResult();
    if (!result)
        return;
    result->secondsElapsed = RoundHalfEven(currentTime);
    // Without hits the average is left alone, as there is nothing to divide by. Scores 10, 9 and 8
    // give 27 / 3 = 9.
    if (!result->sessionHits.empty()) {
        const double total = std::accumulate(result->sessionHits.begin(), result->sessionHits.end(), 0.0,
                                             [](double sum, const auto& hit) { return sum + hit->score; });
        result->averageRating = total / double(result->sessionHits.size());
        result->ComputeScoreCountsFromSessionHits();
    }
}
void SessionEngine::HideObjectsBeforeScreenshot()
{
    objectStatesBeforeScreenshot.clear();
    for (const QVariant& item : disabledDuringScreenshots) {
        QObject* object = item.value<QObject*>();
        // Null entries are recorded too, as not visible, so the states stay matched by index with
        // the object list.
        objectStatesBeforeScreenshot.push_back(object && object->property("visible").toBool());
        if (object)
            object->setProperty("visible", false);
    }
}

// Gives each object its former visibility back, so one that was already hidden stays hidden.
// Clearing the states makes a second call do nothing.
void SessionEngine::RestoreHiddenObjects()
{
    for (size_t i = 0; i < objectStatesBeforeScreenshot.size() && i < size_t(disabledDuringScreenshots.size()); ++i)
        if (QObject* object = disabledDuringScreenshots[qsizetype(i)].value<QObject*>())
            object->setProperty("visible", bool(objectStatesBeforeScreenshot[i]));
    objectStatesBeforeScreenshot.clear();
}

Routine SessionEngine::TakeHiddenScreenshot()
{
    // Fetched once before any wait, so the address lands on the result the picture shows even if
    // the current session moves on.
    const ResultPointer result = CurrentResult();
    if (!pictureSource || !result) {
        qWarning().noquote() << QStringLiteral("No camera picture is taken of this sub-session");
        RestoreHiddenObjects();
        co_return;
    }
    QImage picture;
    try {
        picture = co_await YieldTask{pictureSource->CaptureCameraArea()};
    } catch (const std::exception& error) {
        // The picture stays null after a failure, and the check below then restores the objects
        // and ends.
        qWarning().noquote() << QStringLiteral("The camera picture failed: %1").arg(QString::fromUtf8(error.what()));
    }
    if (picture.isNull()) {
        RestoreHiddenObjects();
        co_return;
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<HitInfo*> hits;
    for (const auto& hit : result->sessionHits)
        hits.push_back(hit.get());
    StampHits(picture, shotImage, hits, *pictureSource, float(markerDepth));

    QFuture<std::optional<QString>> upload = pictureSource->StorePicture(picture, result->ID());
    // The picture is already taken and stamped, so the objects return without waiting for the
    // upload.
    RestoreHiddenObjects();
    std::optional<QString> address;
    try {
        address = co_await YieldTask{upload};
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("The picture was not stored: %1").arg(QString::fromUtf8(error.what()));
    }
    // A failed or refused upload leaves the result's picture address as it was.
    if (address)
        result->imageURL = address;
}
