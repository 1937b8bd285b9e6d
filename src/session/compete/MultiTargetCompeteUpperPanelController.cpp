/*
 * Chooses one of three countdowns from the match template and keeps its texts. ConfigForSession
 * picks the state and sets the starting value; later calls to the setters count it down.
 */
#include "session/compete/MultiTargetCompeteUpperPanelController.h"

#include "data/records/UserSession.h"
#include "session/engine/ShootingCore.h"

using PanelState = MultiTargetCompeteUpperPanelController::PanelState;

// A timed session wins over the shot timer: with both set, the panel shows time.
PanelState MultiTargetCompeteUpperPanelController::DeduceState(const UserSession& matchTemplate)
{
    if (matchTemplate.sessionType == Constants::SessionType::Time)
        return PanelState::Time;
    // Rapid fire runs no READY or FIRE, whatever the template says of its timer, so no round passes.
    const bool rounds =
        matchTemplate.shotTimer.enabled() && matchTemplate.gameMode != Constants::GameModeType::RapidFire;
    return rounds ? PanelState::Rounds : PanelState::Shots;
}

void MultiTargetCompeteUpperPanelController::ConfigForSession(const TemplatePointer& matchTemplate)
{
    if (!matchTemplate)
        return;
    // The state must be set before the values, since each setter returns early in a state not its
    // own.
    state = DeduceState(*matchTemplate);
    if (state == PanelState::Time)
        SetTimeRemaining(double(matchTemplate->sessionDuration) * 60.0);
    else if (state == PanelState::Shots)
        SetAllShotsRemaining(matchTemplate->sessionShotCount);
    else
        SetRoundsRemaining(matchTemplate->sessionShotCount);
    emit changed();
}

void MultiTargetCompeteUpperPanelController::SetTimeRemaining(double totalSeconds)
{
    if (state != PanelState::Time)
        return;
    // Never below zero; 65 seconds become minutes 1 and seconds 05.
    const int s = std::max(ShootingCore::RoundHalfEven(totalSeconds), 0);
    minutes = QString::number(s / 60);
    seconds = QStringLiteral("%1").arg(s % 60, 2, 10, QLatin1Char('0'));
    emit changed();
}

void MultiTargetCompeteUpperPanelController::SetAllShotsRemaining(int value)
{
    if (state != PanelState::Shots)
        return;
    // Makes one entry for each of the two players; SetShotsRemaining ignores a player index
    // outside them.
    shots = {QString::number(value), QString::number(value)};
    emit changed();
}

void MultiTargetCompeteUpperPanelController::SetShotsRemaining(int value, int player)
{
    if (state != PanelState::Shots || player < 0 || player >= shots.size())
        return;
    shots[player] = QString::number(std::max(value, 0));
    emit changed();
}

// Negative counts show as 0.
void MultiTargetCompeteUpperPanelController::SetRoundsRemaining(int value)
{
    if (state != PanelState::Rounds)
        return;
    rounds = QString::number(std::max(value, 0));
    emit changed();
}
