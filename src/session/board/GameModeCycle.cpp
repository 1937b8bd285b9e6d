#include "session/board/GameModeCycle.h"

#include "data/records/UserSession.h"
#include "session/audio/AudioManager.h"
#include "session/audio/SessionSounds.h"

#include <algorithm>

GameModeCycle::GameModeCycle(QObject* parent) : Component(parent) {}

double GameModeCycle::Now() const
{
    return Frames().Now();
}

void GameModeCycle::SetShowingReady(bool value)
{
    if (showingReady == value)
        return;
    showingReady = value;
    emit showingReadyChanged();
}

void GameModeCycle::ShowReady(bool useReadyDelay)
{
    if (!session || session->gameMode == Constants::GameModeType::RapidFire)
        return;
    // Hits are dropped from the very start of the cycle.
    SetShowingReady(true);
    StartRoutine(Cycle(useReadyDelay));
}

void GameModeCycle::CancelReady()
{
    StopAllRoutines();
    SetShowingReady(false);
}

int GameModeCycle::Draw(int count)
{
    return std::uniform_int_distribution<int>(0, std::max(count - 1, 0))(random);
}

float GameModeCycle::TimeSinceFire() const
{
    return float(Now() - displayFireTime);
}

Routine GameModeCycle::Cycle(bool useReadyDelay)
{
    AudioManager* audio = sounds ? sounds->manager : nullptr;
    if (WaitsForQuiet())
        co_await WaitUntil{[audio] { return !audio || audio->IsQueueEmpty(); }};
    if (useReadyDelay)
        co_await WaitForSeconds{readyDelay};

    ShowCalls();
    if (sounds)
        sounds->PlayReady();
    OnBeforeWait();

    const QPoint bounds = session->shotTimer.timerBounds();
    const auto [low, high] = std::minmax(bounds.x(), bounds.y());
    co_await WaitForSeconds{double(std::uniform_int_distribution<int>(low, high)(random))};

    displayFireTime = Now();
    ShowFire();
    if (sounds)
        sounds->PlayFire();
    SetShowingReady(false);
}
