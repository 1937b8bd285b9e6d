/*
 * Decides which targets count in a READY/FIRE cycle and judges shots against them. ShowCalls fills
 * currentTargets at READY, ShowFire switches the panel at FIRE, and OnShot compares the hit's name
 * with that list. SetupGameMode has to come first, because both display steps read the template
 * without checking it.
 */
#include "session/board/TrainingGameModeManager.h"

#include "data/records/UserSession.h"
#include "session/audio/SessionSounds.h"
#include "session/board/TrainingMultiTargetTimerDisplay.h"

#include <algorithm>

using Mode = Constants::GameModeType;

TrainingGameModeManager::TrainingGameModeManager(QObject* parent) : GameModeCycle(parent) {}

void TrainingGameModeManager::SetupGameMode(const TemplatePointer& value, SessionSounds* soundSet, TargetInfo info)
{
    session = value;
    sounds = soundSet;
    targets = std::move(info);
    if (timerUI)
        timerUI->Setup(session);
}

void TrainingGameModeManager::ShowCalls()
{
    const int count = int(targets.names.size());
    const Mode mode = session->gameMode;
    // Cleared first, so that no target called in the last cycle still counts in this one.
    currentTargets.clear();
    if (count > 0 && mode == Mode::TargetCallOut) {
        CallOut(targets, currentTargets, timerUI);
    } else if (count > 0 && mode == Mode::CriticalThinking) {
        // The three targets are drawn each on its own.
        const int a = Draw(count), b = Draw(count), c = Draw(count);
        // The draws may coincide; with a, b and c equal, the call is one target's own name in its
        // own colour.
        CallCriticalThinking(targets, a, b, c, currentTargets, timerUI);
    } else if (mode == Mode::FreeForAll && timerUI) {
        timerUI->ShowReady();
    }
}

void TrainingGameModeManager::ShowFire()
{
    if (!timerUI)
        return;
    const Mode mode = session->gameMode;
    if (mode == Mode::TargetCallOut)
        timerUI->ShowTCOUI();
    else if (mode == Mode::CriticalThinking)
        timerUI->ShowCTUI();
    else if (mode == Mode::FreeForAll)
        timerUI->ShowFFAUI();
}

float TrainingGameModeManager::OnShot(HitInfo& hit)
{
    if (!session || session->gameMode == Mode::RapidFire)
        return -1;
    const Mode mode = session->gameMode;
    // A hit without a name is looked up as an empty string. Free for all skips this test and keeps
    // the score from the target zones.
    if ((mode == Mode::TargetCallOut || mode == Mode::CriticalThinking) &&
        !currentTargets.contains(hit.name.value_or(QString())))
        hit.score = 0;
    // A template without a game mode but with the shot timer is timed as free for all.
    const float seconds = TimeSinceFire();
    // Shown after the judging above, so the panel gives the score that counts.
    if (timerUI)
        timerUI->ShowPointsUI(hit.score, seconds);
    return seconds;
}
