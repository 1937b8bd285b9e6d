/*
 * Runs the READY/FIRE cycle and measures each shot from the moment FIRE appears. Setup supplies
 * the timer values and sounds, DisplayFire starts the Fire routine, and OnShot reads the clock
 * that routine sets. The waiting flag spans the cycle up to FIRE and blocks both a second cycle
 * and the timing of shots.
 */
#include "session/engine/ShotTimerCircleControl.h"

#include "platform/text/Localisation.h"
#include "session/audio/AudioManager.h"
#include "session/audio/SessionSounds.h"

#include <QDebug>

ShotTimerCircleControl::ShotTimerCircleControl(QObject* parent)
    : Component(parent),
      ready(Localisation::Text("TRAINING.READY")),
      fire(Localisation::Text("TRAINING.FIRE")),
      timeFormat(Localisation::Text("TRAINING.SHOT_TIME_FORMAT")),
      fireText(ready)
{
}

double ShotTimerCircleControl::Now() const
{
    return Frames().Now();
}

void ShotTimerCircleControl::Setup(const UserSession::ShotTimer& value, SessionSounds* soundSet)
{
    sounds = soundSet;
    if (!sounds) {
        qWarning().noquote() << QStringLiteral("Given null sounds object, falling back to training sounds");
        if (auto* audio = AudioManager::Instance())
            sounds = audio->GetTrainingSounds();
    }
    shotTimer = value;
    SetFireText(ready);
    SetWaiting(false);
    timerEnabled = shotTimer.enabled();
}

void ShotTimerCircleControl::DisplayFire(bool useReadyDelay)
{
    if (waiting || !timerEnabled)
        return;
    StartRoutine(Fire(useReadyDelay));
}

void ShotTimerCircleControl::CancelFire()
{
    // The routine must stop before the flags are reset, or it would resume and still show FIRE.
    StopAllRoutines();
    SetFireScreenVisible(false);
    SetWaiting(false);
}

float ShotTimerCircleControl::OnShot(int score, float soundDelay)
{
    Q_UNUSED(soundDelay)
    if (waiting || !timerEnabled)
        return -1;
    const float seconds = GetTimeSinceFire();
    scoreText = QString::number(score);
    // Only the text is cut to two decimals; the caller gets the full value.
    timeText = Localisation::Format(timeFormat, {QString::number(seconds, 'f', 2)});
    emit shotShown();
    emit onShot();
    return seconds;
}

float ShotTimerCircleControl::GetTimeSinceFire() const
{
    // Subtracts in double and narrows afterwards, so a long-running clock does not cost precision.
    return float(Now() - displayFireTime);
}

Routine ShotTimerCircleControl::Fire(bool useReadyDelay)
{
    SetFireScreenVisible(true);
    SetWaiting(true);
    AudioManager* audio = sounds ? sounds->manager : nullptr;
    // Lets queued announcements finish before READY; without an audio manager the wait ends at
    // once.
    co_await WaitUntil{[audio] { return !audio || audio->IsQueueEmpty(); }};
    if (useReadyDelay)
        co_await WaitForSeconds{readyDelay};
    if (sounds)
        sounds->PlayReady();
    SetFireText(ready);
    emit onShowReady();
    // Orders the bounds because the distribution requires low <= high: 5 and 2 become 2 and 5,
    // giving a whole wait of 2, 3, 4 or 5 seconds.
    const auto [low, high] = std::minmax(shotTimer._timerLowerBound, shotTimer._timerUpperBound);
    const int wait = std::uniform_int_distribution<int>(low, high)(random);
    co_await WaitForSeconds{double(wait)};
    if (sounds)
        sounds->PlayFire();
    SetFireText(fire);
    // Nothing suspends between here and the new displayFireTime, so no frame update sees waiting
    // cleared with the previous FIRE's time. The fire screen stays visible until CancelFire.
    SetWaiting(false);
    displayFireTime = Now();
    emit onShowFire();
}

void ShotTimerCircleControl::SetWaiting(bool value)
{
    if (waiting == value)
        return;
    waiting = value;
    emit waitingChanged();
}

void ShotTimerCircleControl::SetFireText(const QString& value)
{
    if (fireText == value)
        return;
    fireText = value;
    emit fireTextChanged();
}

void ShotTimerCircleControl::SetFireScreenVisible(bool value)
{
    if (fireScreenVisible == value)
        return;
    fireScreenVisible = value;
    emit fireScreenVisibleChanged();
}
