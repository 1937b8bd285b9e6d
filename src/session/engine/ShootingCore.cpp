/*
 * Carries a sub-session from countdown to end for engines that supply the recording and the next
 * step. StartSession opens shooting, hits enter through TakeHit, and Update counts time and turns
 * a long wait into a miss. Hits and misses meet in TrackShot, and every limit ends in
 * BeginEndSession, whose routine awaits SessionEnded before it calls NextSession. The pair
 * inSession and ending keeps late hits and repeated ends out.
 */
#include "session/engine/ShootingCore.h"

#include "data/records/UserSession.h"
#include "session/audio/AudioManager.h"
#include "session/audio/SessionSounds.h"
#include "session/engine/SubSessionPicture.h"

#include <cmath>

ShootingCore::ShootingCore(QObject* parent) : Component(parent)
{
    SetReceivesUpdates(true);
}

ShootingCore::~ShootingCore() = default;

double ShootingCore::Now() const
{
    return Frames().Now();
}

// Exact halves go to the even neighbour, where std::round would go away from zero: 2.5 gives 2 and
// 3.5 gives 4. Other values round to the nearest integer.
int ShootingCore::RoundHalfEven(double seconds)
{
    const double floor = std::floor(seconds);
    const double fraction = seconds - floor;
    if (fraction == 0.5)
        return int(std::fmod(floor, 2.0) == 0 ? floor : floor + 1);
    return int(std::round(seconds));
}

void ShootingCore::SetZoneList(const QVariantList& list)
{
    // The raw list is kept so that list and centre can be set in either order; each setter
    // rebuilds the zones from both.
    zoneList = list;
    zones = ZonesFromList(zoneList, zoneCenter);
    emit zonesChanged();
}

void ShootingCore::SetZoneCenter(QPointF center)
{
    zoneCenter = center;
    zones = ZonesFromList(zoneList, zoneCenter);
    emit zonesChanged();
}

void ShootingCore::SetZones(std::vector<HitZone> value)
{
    // This leaves zoneList untouched, so setting the list or the centre later replaces these
    // zones.
    zones = std::move(value);
    emit zonesChanged();
}

void ShootingCore::SetPanels(bool countdownPanel, bool trainingPanel, bool info, bool shot)
{
    countdownUI = countdownPanel;
    trainingUI = trainingPanel;
    infoPane = info;
    shotVisible = shot;
    emit panelsChanged();
}

void ShootingCore::SetShotVisible(bool shot)
{
    if (shotVisible == shot)
        return;
    shotVisible = shot;
    emit panelsChanged();
}

bool ShootingCore::Timed() const
{
    return shotTimer && shotTimer->IsEnabled();
}

bool ShootingCore::WaitingForFire() const
{
    return shotTimer && shotTimer->IsWaiting();
}

void ShootingCore::StartFireCycle(bool useReadyDelay)
{
    if (shotTimer)
        shotTimer->DisplayFire(useReadyDelay);
}

void ShootingCore::CancelFireCycle()
{
    if (shotTimer)
        shotTimer->CancelFire();
}

float ShootingCore::TimeSinceFire() const
{
    return shotTimer ? shotTimer->GetTimeSinceFire() : 0.0f;
}

int ShootingCore::ShotsPerFire() const
{
    return shotTimer ? shotTimer->ShotTimer().shots() : 1;
}

float ShootingCore::TimeShot(HitInfo& hit)
{
    return shotTimer ? shotTimer->OnShot(hit.score, 0) : -1.0f;
}

void ShootingCore::BeginCountdown()
{
    BeginCountdown(countdown, startTimer);
}

void ShootingCore::BeginCountdown(CountdownCore* which, int seconds)
{
    // Stays true from BeginEndSession through NextSession; StartSession would refuse to run if it
    // were not cleared here.
    ending = false;
    currentTime = 0;
    SetPanels(true, false, false, shotVisible);
    // Drops a connection left from an earlier countdown, so that one countdown end does not call
    // the slot twice.
    disconnect(countdownEnd);
    // With no countdown object, shooting starts at once.
    if (!which) {
        StartSession();
        return;
    }
    countdownEnd = connect(which, &CountdownCore::endCountown, this, &ShootingCore::OnEndCountdownForStart);
    which->SetTimer(seconds);
    which->SetSounds(sounds);
}

void ShootingCore::OnEndCountdownForStart()
{
    disconnect(countdownEnd);
    StartSession();
}

void ShootingCore::OnEndCountdown()
{
    disconnect(countdownEnd);
    StartSession();
}

void ShootingCore::StartSession()
{
    if (!userSession || inSession || ending)
        return;
    SetPanels(false, true, true, true);
    inSession = true;
    currentTime = 0;
    if (Timed()) {
        shotsSinceShotTimer = 0;
        // The first READY of a sub-session skips the delay that AfterShot asks for between cycles.
        StartFireCycle(false);
    } else {
        // The first shot without the timer is timed from this moment.
        lastShotTime = Now();
    }
    // SetPanels notified before inSession changed, so its bindings need this second signal.
    emit panelsChanged();
    OnSessionStarted();
}

void ShootingCore::OnShotDetected(QVector3D world)
{
    auto hit = std::make_shared<HitInfo>();
    hit->location = world;
    TakeHit(hit);
}

void ShootingCore::TakeHit(const std::shared_ptr<HitInfo>& hit)
{
    if (!hit)
        return;
    if (!inSession || ending || WaitingForFire()) {
        if (hideShotOnDroppedHit)
            SetShotVisible(false);
        return;
    }
    // The gunshot first: the shooter hears it before the screen has been told anything.
    if (sounds)
        sounds->PlayShot();
    SetShotVisible(true);
    // Scoring comes before tracking because TrackShot hands the score to the shot timer and the
    // announcement.
    ScoreShot(*hit);
    TrackShot(hit);
}

void ShootingCore::ScoreShot(HitInfo& hit)
{
    // Only x and y count: toPointF drops the depth.
    hit.score = ScoreHit(zones, hit.location.toPointF(), zoneScale).score;
}

void ShootingCore::TrackShot(const std::shared_ptr<HitInfo>& hit)
{
    if (!CanTrack())
        return;
    const bool timed = Timed();
    bool untimed = false;
    if (timed) {
        const float time = TimeShot(*hit);
        untimed = time < 0;
        // A negative time means the cycle did not time the shot, so both score and time become
        // zero.
        hit->score = untimed ? 0 : hit->score;
        hit->time = untimed ? 0 : time;
    } else {
        hit->time = float(Now() - LastShot());
    }
    Announce(*hit, timed, untimed);
    // Moved only after the hit's own time was taken from the previous value; earlier, each untimed
    // interval would come out near zero.
    LastShot() = Now();
    // Recording precedes SessionOver, whose default check counts the recorded shots.
    RecordShot(hit);

    if (SessionOver()) {
        BeginEndSession();
        return;
    }
    AfterShot(timed);
}

void ShootingCore::AfterShot(bool timed)
{
    // With two shots per FIRE, the first raises the counter to 1 and the second to 2, which resets
    // it and starts the next READY. Untimed shots never touch the counter.
    if (timed && ++shotsSinceShotTimer >= ShotsPerFire()) {
        shotsSinceShotTimer = 0;
        StartFireCycle(true);
    }
}

bool ShootingCore::HitSessionShotLimit() const
{
    if (!userSession || userSession->sessionType != Constants::SessionType::Shot)
        return false;
    // The limit counts FIREs when timed: a sessionShotCount of 5 with 2 shots per FIRE ends at 10
    // shots.
    const int perFire = Timed() ? ShotsPerFire() : 1;
    return CanTrack() && ShotsThisSession() >= userSession->sessionShotCount * perFire;
}

void ShootingCore::TrackMiss()
{
    if (sounds)
        sounds->manager->StopAll();
    // Goes straight to TrackShot, so a miss plays no gunshot and is not matched against the zones.
    auto miss = std::make_shared<HitInfo>();
    miss->textureLocation = QVector2D(OffPicture);
    TrackShot(miss);
}

bool ShootingCore::CountTime(double deltaTime)
{
    currentTime += deltaTime;
    // Reads userSession unchecked; Update calls this only while inSession, which StartSession sets
    // only with a template present.
    if (userSession->sessionType == Constants::SessionType::Time && currentTime >= sessionDuration) {
        BeginEndSession();
        return true;
    }
    return false;
}

void ShootingCore::OnDisable()
{
    if (auto* audio = AudioManager::Instance())
        audio->StopAll();
}

void ShootingCore::Update(double deltaTime)
{
    // When the time limit ends the sub-session, the frame stops here and adds no miss.
    if (!inSession || CountTime(deltaTime))
        return;
    // A miss does not restart the FIRE clock, so if this FIRE has shots left, the following frames
    // count them as missed too.
    if (Timed() && !WaitingForFire() && TimeSinceFire() > maxShotTime)
        TrackMiss();
}

void ShootingCore::BeginEndSession()
{
    // A limit, a hit and a stop in the same frame end the sub-session once.
    if (ending || !userSession)
        return;
    // Set before the routine starts, so hits and further end requests are refused from here on.
    ending = true;
    StartRoutine(EndSession());
}

Routine ShootingCore::EndSession()
{
    inSession = false;
    // Stops a cycle still in READY, which could otherwise sound FIRE after shooting has ended.
    CancelFireCycle();
    emit panelsChanged();
    co_await SessionEnded();
    NextSession();
}

Routine ShootingCore::SessionEnded()
{
    co_await NextFrame{};
}
