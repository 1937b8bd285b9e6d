/*
 * Picks each player's call-out for a board match, shows it through the READY/FIRE steps and turns
 * shots into points. SetupGameMode must come first, since it stores the template and the targets
 * that the later steps read. GameModeCycle's steps arrive through the overrides: ShowCalls fills
 * currentTargets for each player, and ShowFire changes the panels over. OnShot then checks a hit
 * against those same currentTargets. Panels and bubbles are optional parts held in QPointers, so
 * they are tested before use.
 */
#include "session/compete/TournamentGameModeManager.h"

#include "data/records/UserSession.h"
#include "platform/text/Localisation.h"
#include "session/compete/CompetePoints.h"
#include "session/compete/CompeteTexts.h"

#include <QDebug>
#include <QLocale>

using Mode = Constants::GameModeType;

void TournamentMultiTargetTimer::Setup(const TemplatePointer& session, const Compete::PlayerData& player)
{
    TrainingMultiTargetTimerDisplay::Setup(session);
    shooterName = CompeteTexts::PlayerName(player.name.value_or(QString()));
    pointsText.clear();
    pointsShown = false;
    missed = false;
    emit changed();
}

void TournamentMultiTargetTimer::ShowPointsUI(int score, float shotTime, int points, bool doneShooting)
{
    pointsText = QString::number(points);
    // The panel gets the running points with each shot, but they are marked as shown only after
    // the last one.
    pointsShown = doneShooting;
    // Decided by the cycle's points, not by this shot's score.
    missed = points == 0;
    TrainingMultiTargetTimerDisplay::ShowPointsUI(score, shotTime);
}

void CompeteShotTimerControl::OnShot(int score, float time)
{
    scoreText = QString::number(score);
    timeText = QLocale().toString(double(time), 'f', 1);
    emit onShot();
}

void CompeteShotTimerControl::Clear()
{
    scoreText.clear();
    timeText.clear();
    emit onShot();
}

TournamentGameModeManager::TournamentGameModeManager(QObject* parent) : GameModeCycle(parent) {}

void TournamentGameModeManager::SetupGameMode(const TemplatePointer& value, SessionSounds* soundSet,
                                              const Json::List<Compete::PlayerData>& players,
                                              std::array<TargetInfo, 2> info)
{
    session = value;
    sounds = soundSet;
    targets = std::move(info);
    whiteBackground = false;
    fullFireUI = false;
    fireText.clear();
    for (int i = 0; i < totalPlayers; ++i) {
        // Clears what an earlier match left, even for a player who has no panel or bubble.
        totalPoints[size_t(i)] = 0;
        currentTargets[size_t(i)].clear();
        if (timers[size_t(i)] && size_t(i) < players.size() && players[size_t(i)])
            timers[size_t(i)]->Setup(session, *players[size_t(i)]);
        if (controls[size_t(i)])
            controls[size_t(i)]->Clear();
    }
    // Timed free for all has its full-screen view from the start, with no text until ShowCalls
    // writes READY.
    if (session && session->gameMode == Mode::FreeForAll && session->shotTimer.enabled()) {
        qDebug().noquote() << QStringLiteral("Setup FFA");
        fullFireUI = true;
    }
    emit shownChanged();
}

bool TournamentGameModeManager::FreeForAllRules() const
{
    return session && (session->gameMode == Mode::FreeForAll || session->gameMode == Mode::None);
}

void TournamentGameModeManager::ShowCalls()
{
    // Reads the session without a null test, so SetupGameMode must have been given a template
    // before a cycle starts.
    const Mode mode = session->gameMode;
    if (mode == Mode::TargetCallOut || mode == Mode::CriticalThinking)
        whiteBackground = true;
    for (int i = 0; i < totalPlayers; ++i) {
        if (mode == Mode::TargetCallOut)
            DisplayTCO(i);
        else if (mode == Mode::CriticalThinking)
            DisplayCT(i);
    }
    if (mode == Mode::FreeForAll) {
        fireText = Localisation::Text("TRAINING.READY");
        fullFireUI = true;
    }
    emit shownChanged();
}

void TournamentGameModeManager::OnBeforeWait()
{
    // Both totals start again here, so the points that a panel shows belong to one cycle and not
    // to the whole match.
    totalPoints = {0, 0};
}

void TournamentGameModeManager::ShowFire()
{
    const Mode mode = session->gameMode;
    for (const auto& timer : timers) {
        if (!timer)
            continue;
        if (mode == Mode::TargetCallOut)
            timer->ShowTCOUI();
        else if (mode == Mode::CriticalThinking)
            timer->ShowCTUI();
    }
    if (mode == Mode::FreeForAll) {
        fireText = Localisation::Text("TRAINING.FIRE");
        emit shownChanged();
    }
}

void TournamentGameModeManager::DisplayTCO(int player)
{
    CallOut(targets[size_t(player)], currentTargets[size_t(player)], timers[size_t(player)]);
}

void TournamentGameModeManager::DisplayCT(int player)
{
    const TargetInfo& mine = targets[size_t(player)];
    const int count = int(mine.names.size());
    if (count == 0)
        return;
    // The letter and the number come from two different targets, when there are two.
    int letter = Draw(count), number = Draw(count);
    // Both are drawn again until they differ. With a single target they can't differ, so the count
    // test keeps the loop from running forever.
    while (count > 1 && letter == number) {
        letter = Draw(count);
        number = Draw(count);
    }
    // The colour is drawn on its own and may come from the same target as the letter or the
    // number.
    const int colour = Draw(count);
    CallCriticalThinking(mine, letter, number, colour, currentTargets[size_t(player)], timers[size_t(player)]);
}

int TournamentGameModeManager::ComputePoints(const HitInfo& info, float maxShotTime, int maxShotTimerBonusPoints,
                                             float timeElapsed) const
{
    return CompetePoints(info.score, timeElapsed, maxShotTime, maxShotTimerBonusPoints,
                         session && session->shotTimer.enabled());
}

float TournamentGameModeManager::OnShot(HitInfo& hit, int player, int shotCount, float maxShotTime,
                                        int maxShotTimerBonusPoints, int& pointsEarned)
{
    // Set before the first return, so the caller never reads an old value, even for a rejected
    // player.
    pointsEarned = 0;
    if (!session || player < 0 || player >= totalPlayers)
        return -1;
    const float t = TimeSinceFire();
    const Mode mode = session->gameMode;
    if (mode == Mode::TargetCallOut || mode == Mode::CriticalThinking) {
        // A hit on a target that was not called loses its score before the points are worked out.
        // As hit is a reference, the caller sees the zero too.
        if (!currentTargets[size_t(player)].contains(hit.name.value_or(QString())))
            hit.score = 0;
        pointsEarned = ComputePoints(hit, maxShotTime, maxShotTimerBonusPoints, t);
        totalPoints[size_t(player)] += pointsEarned;
        // The panel gets the total, not this shot's points. With 3 shots per FIRE, shotCount 1 and
        // 2 only update it, and 3 also marks the shooting as done.
        if (timers[size_t(player)])
            timers[size_t(player)]->ShowPointsUI(hit.score, t, totalPoints[size_t(player)],
                                                 shotCount >= session->shotTimer.shots());
        return t;
    }
    // Here totalPoints stays untouched: the bubble shows score and time, and the points go back
    // only through pointsEarned.
    if (FreeForAllRules() && session->shotTimer.enabled()) {
        if (controls[size_t(player)])
            controls[size_t(player)]->OnShot(hit.score, t);
        pointsEarned = ComputePoints(hit, maxShotTime, maxShotTimerBonusPoints, t);
        return t;
    }
    return -1;
}

int TournamentGameModeManager::GetPlayerForTarget(const QString& targetName) const
{
    // Names are compared exactly, and if both players had the same target the lower index would
    // win.
    for (int i = 0; i < totalPlayers; ++i)
        if (targets[size_t(i)].names.contains(targetName))
            return i;
    return -1;
}

QStringList TournamentGameModeManager::GetTargetsByPlayer(int playerIndex) const
{
    if (playerIndex < 0 || playerIndex >= totalPlayers) {
        qCritical().noquote() << QStringLiteral("%1 is not a valid player!").arg(playerIndex);
        return {};
    }
    return targets[size_t(playerIndex)].names;
}
