#include "session/engine/SessionEngine.h"

#include "session/audio/AudioManager.h"
#include "session/audio/SessionSounds.h"
#include "session/engine/CountdownCore.h"
#include "session/engine/ShotTimerCircleControl.h"
#include "session/engine/SubSessionPicture.h"

#include <QDebug>

#include <cmath>
#include <numeric>

SessionEngine::SessionEngine(QObject* parent) : Component(parent)
{
    SetReceivesUpdates(true);
}

SessionEngine::~SessionEngine() = default;

double SessionEngine::Now() const
{
    return Frames().Now();
}

int SessionEngine::RoundHalfEven(double seconds)
{
    const double floor = std::floor(seconds);
    const double fraction = seconds - floor;
    if (fraction == 0.5)
        return int(std::fmod(floor, 2.0) == 0 ? floor : floor + 1);
    return int(std::round(seconds));
}

ResultPointer SessionEngine::CurrentResult() const
{
    return currentSession >= 0 && currentSession < int(sessions.size()) ? sessions[size_t(currentSession)] : nullptr;
}

void SessionEngine::SetPictures(QObject* object)
{
    picturesObject = object;
    pictureSource = qobject_cast<SubSessionPictureSource*>(object);
    if (object && !pictureSource)
        qWarning().noquote() << QStringLiteral("The pictures object cannot take sub-session pictures");
    emit partsChanged();
}

void SessionEngine::SetShotTexturePath(const QString& path)
{
    shotTexturePath = path;
    shotImage = QImage(path.startsWith(QStringLiteral("qrc:")) ? path.mid(3) : path);
    if (!path.isEmpty() && shotImage.isNull())
        qWarning().noquote() << QStringLiteral("The hit marker %1 could not be read").arg(path);
    emit settingsChanged();
}

void SessionEngine::SetZoneList(const QVariantList& list)
{
    zoneList = list;
    zones = ZonesFromList(zoneList, zoneCenter);
    emit zonesChanged();
}

void SessionEngine::SetZoneCenter(QPointF center)
{
    zoneCenter = center;
    zones = ZonesFromList(zoneList, zoneCenter);
    emit zonesChanged();
}

void SessionEngine::SetZones(std::vector<HitZone> value)
{
    zones = std::move(value);
    emit zonesChanged();
}

void SessionEngine::SetPanels(bool countdownPanel, bool trainingPanel, bool info, bool shot)
{
    countdownUI = countdownPanel;
    trainingUI = trainingPanel;
    infoPane = info;
    shotVisible = shot;
    emit panelsChanged();
}

void SessionEngine::SetShotVisible(bool shot)
{
    if (shotVisible == shot)
        return;
    shotVisible = shot;
    emit panelsChanged();
}

bool SessionEngine::Timed() const
{
    return shotTimer && shotTimer->IsEnabled();
}

bool SessionEngine::WaitingForFire() const
{
    return shotTimer && shotTimer->IsWaiting();
}

void SessionEngine::StartFireCycle(bool useReadyDelay)
{
    if (shotTimer)
        shotTimer->DisplayFire(useReadyDelay);
}

void SessionEngine::CancelFireCycle()
{
    if (shotTimer)
        shotTimer->CancelFire();
}

float SessionEngine::TimeSinceFire() const
{
    return shotTimer ? shotTimer->GetTimeSinceFire() : 0.0f;
}

int SessionEngine::ShotsPerFire() const
{
    return shotTimer ? shotTimer->ShotTimer().shots() : 1;
}

float SessionEngine::TimeShot(HitInfo& hit)
{
    return shotTimer ? shotTimer->OnShot(hit.score, 0) : -1.0f;
}

void SessionEngine::PrepareRun(const TemplatePointer& session, Constants::DistanceType unit)
{
    userSession = session;
    totalSessions = session->multiSession ? session->multiSessionCount : 1;
    sessionDuration = double(session->sessionDuration) * 60.0;
    if (shotTimer)
        shotTimer->Setup(session->shotTimer, sounds);
    session->distanceUnit = unit;
    sessions.clear();
    // A run always has a result to fill, even when its template asks for no sub-sessions.
    for (int i = 0; i < std::max(totalSessions, 1); ++i)
        sessions.push_back(MatchPlayerDetails::New(*session));
    currentSession = 0;
    endEarly = false;
    ending = false;
    emit runPrepared(session);
}

void SessionEngine::BeginCountdown()
{
    ending = false;
    currentTime = 0;
    SetPanels(true, false, false, shotVisible);
    if (!countdown) {
        StartSession();
        return;
    }
    disconnect(countdownEnd);
    countdownEnd = connect(countdown, &CountdownCore::endCountown, this, &SessionEngine::OnEndCountdownForStart);
    countdown->SetTimer(startTimer);
    countdown->SetSounds(sounds);
}

void SessionEngine::OnEndCountdownForStart()
{
    disconnect(countdownEnd);
    StartSession();
}

void SessionEngine::OnEndCountdown()
{
    disconnect(countdownEnd);
    StartSession();
}

void SessionEngine::StartSession()
{
    if (!userSession || inSession || ending)
        return;
    SetPanels(false, true, true, true);
    inSession = true;
    currentTime = 0;
    if (Timed()) {
        shotsSinceShotTimer = 0;
        StartFireCycle(false);
    } else {
        lastShotTime = Now();
    }
    emit panelsChanged();
    emit setupTraining(userSession);
    emit updateUI(CurrentResult());
}

void SessionEngine::OnShotDetected(QVector3D world)
{
    auto hit = std::make_shared<HitInfo>();
    hit->location = world;
    TakeHit(hit);
}

void SessionEngine::TakeHit(const std::shared_ptr<HitInfo>& hit)
{
    if (!hit)
        return;
    if (!inSession || WaitingForFire()) {
        SetShotVisible(false);
        return;
    }
    SetShotVisible(true);
    if (sounds)
        sounds->PlayShot();
    hit->score = ScoreHit(zones, hit->location.toPointF(), zoneScale).score;
    TrackShot(hit);
}

void SessionEngine::TrackShot(const std::shared_ptr<HitInfo>& hit)
{
    const ResultPointer result = CurrentResult();
    if (!result)
        return;
    const bool timed = Timed();
    if (timed) {
        const float time = TimeShot(*hit);
        if (time < 0) {
            hit->score = 0;
            hit->time = 0;
            if (sounds)
                sounds->PlayMiss();
        } else {
            hit->time = time;
            if (sounds)
                sounds->PlayScoreAndTime(hit->score, hit->time);
        }
    } else {
        if (sounds) {
            sounds->manager->StopAllWithTag(AudioQueueEntry::Tag::ScoreReadout);
            sounds->PlayScore(hit->score);
        }
        hit->time = float(Now() - lastShotTime);
    }
    lastShotTime = Now();

    result->sessionHits.push_back(hit);
    qInfo().noquote() << hit->ToString();
    result->noOfShots += 1;
    result->score += hit->score;
    emit updateUI(result);

    if (HitSessionShotLimit()) {
        BeginEndSession();
        return;
    }
    if (timed && ++shotsSinceShotTimer >= ShotsPerFire()) {
        shotsSinceShotTimer = 0;
        StartFireCycle(true);
    }
}

bool SessionEngine::HitSessionShotLimit() const
{
    if (!userSession || userSession->sessionType != Constants::SessionType::Shot)
        return false;
    const int perFire = Timed() ? ShotsPerFire() : 1;
    const ResultPointer result = CurrentResult();
    return result && result->noOfShots >= userSession->sessionShotCount * perFire;
}

void SessionEngine::TrackMiss()
{
    if (sounds)
        sounds->manager->StopAll();
    auto miss = std::make_shared<HitInfo>();
    miss->textureLocation = QVector2D(OffPicture);
    TrackShot(miss);
}

void SessionEngine::Update(double deltaTime)
{
    if (!inSession)
        return;
    currentTime += deltaTime;
    if (userSession->sessionType == Constants::SessionType::Time && currentTime >= sessionDuration) {
        BeginEndSession();
        return;
    }
    if (Timed() && !WaitingForFire() && TimeSinceFire() > maxShotTime)
        TrackMiss();
}

void SessionEngine::BeginEndSession()
{
    // A limit, a hit and a stop in the same frame end the sub-session once.
    if (ending || !userSession)
        return;
    ending = true;
    StartRoutine(EndSession());
}

Routine SessionEngine::EndSession()
{
    inSession = false;
    CancelFireCycle();
    FinishResult();
    emit panelsChanged();
    emit endSession();

    AudioManager* audio = sounds ? sounds->manager : nullptr;
    co_await WaitUntil{[audio] { return !audio || audio->IsQueueEmpty(); }};
    HideObjectsBeforeScreenshot();
    lastShotTime = 0;
    co_await NextFrame{};
    co_await TakeHiddenScreenshot();
    NextSession();
}

void SessionEngine::FinishResult()
{
    const ResultPointer result = CurrentResult();
    if (!result)
        return;
    result->secondsElapsed = RoundHalfEven(currentTime);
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
        objectStatesBeforeScreenshot.push_back(object && object->property("visible").toBool());
        if (object)
            object->setProperty("visible", false);
    }
}

void SessionEngine::RestoreHiddenObjects()
{
    for (size_t i = 0; i < objectStatesBeforeScreenshot.size() && i < size_t(disabledDuringScreenshots.size()); ++i)
        if (QObject* object = disabledDuringScreenshots[qsizetype(i)].value<QObject*>())
            object->setProperty("visible", bool(objectStatesBeforeScreenshot[i]));
    objectStatesBeforeScreenshot.clear();
}

Routine SessionEngine::TakeHiddenScreenshot()
{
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
    RestoreHiddenObjects();
    std::optional<QString> address;
    try {
        address = co_await YieldTask{upload};
    } catch (const std::exception& error) {
        qWarning().noquote() << QStringLiteral("The picture was not stored: %1").arg(QString::fromUtf8(error.what()));
    }
    if (address)
        result->imageURL = address;
}
