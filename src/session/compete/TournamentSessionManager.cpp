/*
 * Runs a contest in which players take turns on a single target, from calibration through
 * countdowns, shooting and victory to the results screen. Start loads the run and waits for
 * EndCalibration; after that, NextSession steps through a player's rounds, NextPlayer through the
 * players, and ShowVictory closes the match. From the results screen, FinalResultContinue either
 * begins another match or leaves. The match, player and session indices together select the record
 * that a shot is written to, so they must change before the signals and countdowns that depend on
 * them. Once Leave has set its flag, the button handlers and NextSession do nothing.
 */
#include "session/compete/TournamentSessionManager.h"

#include "data/hub/DataManager.h"
#include "data/runs/CompeteSession.h"
#include "platform/async/Then.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "session/audio/AudioManager.h"
#include "session/audio/SessionSounds.h"
#include "session/compete/CompeteCountdownTexts.h"
#include "session/compete/CompetePoints.h"
#include "session/compete/CompeteStatParser.h"
#include "session/compete/CompeteTexts.h"
#include "session/compete/PlayerOrder.h"
#include "session/compete/RankingsDisplayController.h"
#include "ui/navigation/UIManager.h"

#include <QDebug>

#include <algorithm>

using namespace CompeteTexts;

TournamentSessionManager::TournamentSessionManager(QObject* parent) : ShootingCore(parent)
{
    // The camera is looked up when the signal fires, so a camera assigned or replaced later still
    // receives the lock state.
    connect(this, &TournamentSessionManager::cameraLock, this, [this](bool locked) {
        if (renderCamera)
            renderCamera->SetCameraLocks(locked);
    });
}

TournamentSessionManager::~TournamentSessionManager() = default;

void TournamentSessionManager::SetRenderCamera(RenderCamera* camera)
{
    if (renderCamera == camera)
        return;
    // The old camera's connection goes first; otherwise its hits would keep reaching TakeHit
    // alongside those of the new one.
    disconnect(hitConnection);
    renderCamera = camera;
    if (camera)
        hitConnection = connect(camera, &CameraDriver::hitDetected, this, [this](const HitPointer& hit) {
            qDebug().noquote() << QStringLiteral("Shot Detected: %1")
                                      .arg(inSession ? QStringLiteral("True") : QStringLiteral("False"));
            TakeHit(hit);
        });
    emit partsChanged();
}

std::shared_ptr<Compete::Tournament> TournamentSessionManager::tournament() const
{
    return run.tournament();
}

std::shared_ptr<Compete::Match> TournamentSessionManager::CurrentMatchRecord() const
{
    return run.Match(currentMatch);
}

Json::List<Compete::MatchPlayer> TournamentSessionManager::CurrentMatchPlayers() const
{
    const auto match = CurrentMatchRecord();
    return match ? match->players : Json::List<Compete::MatchPlayer>{};
}

// Null until the current round has an entry, which OnSessionStarted adds. During the break after
// round one, for example, currentSession is 1 while details holds one entry, so CanTrack is false
// and no shot can be recorded.
std::shared_ptr<Compete::MatchPlayerDetails> TournamentSessionManager::CurrentDetails() const
{
    const auto matchPlayers = CurrentMatchPlayers();
    if (currentPlayer < 0 || currentPlayer >= int(matchPlayers.size()) || !matchPlayers[size_t(currentPlayer)])
        return nullptr;
    const auto& details = matchPlayers[size_t(currentPlayer)]->details;
    return currentSession >= 0 && currentSession < int(details.size()) ? details[size_t(currentSession)] : nullptr;
}

QString TournamentSessionManager::MatchName() const
{
    return userSession ? userSession->name : QString();
}

QStringList TournamentSessionManager::PlayerNames() const
{
    return run.Names();
}

QObject* TournamentSessionManager::ActiveCountdown() const
{
    return activeCountdown.data();
}

void TournamentSessionManager::SetActiveCountdown(SingleTargetCompeteCountdown* value)
{
    activeCountdown = value;
    emit stateChanged();
}

void TournamentSessionManager::Start()
{
    auto* audio = AudioManager::Instance();
    SetSounds(audio ? audio->GetCompeteSounds() : nullptr);
    auto* hub = DataManager::Instance();
    const auto profile = hub ? hub->UserData_Value() : nullptr;
    // Without a hub or a loaded profile, the countdown length comes from a default-constructed
    // profile.
    startTimer =
        profile ? profile->competeSettings.matchCountdownTime : UserProfile().competeSettings.matchCountdownTime;
    // Only templates with a single target are accepted. If loading fails, Start ends here with
    // runMissing set, before BeginMatch could index an empty template list.
    if (!run.Load([](const UserSession& t) { return t.target == Constants::TargetType::Single; })) {
        runMissing = true;
        emit stateChanged();
        return;
    }
    if (playerOrder)
        playerOrder->SetPlayers(run.players);
    currentMatch = 0;
    currentPlayer = 0;
    BeginMatch(0);
    if (renderCamera) {
        renderCamera->SetMode(true);
        renderCamera->RunCamera();
    }
    emit cameraLock(false);
    calibrationUI = true;
    victoryUI = false;
    resultsUI = false;
    SetActiveCountdown(nullptr);
    SetPanels(false, false, true, false);
    emit stateChanged();
}

// The index must be valid for run.templates, as it is not checked here; FinalResultContinue asks
// IsLastMatch before moving on.
void TournamentSessionManager::BeginMatch(int index)
{
    currentMatch = index;
    currentSession = 0;
    currentPlayer = 0;
    userSession = run.templates[size_t(index)];
    // A template without multiSession gets one round whatever its count, and a count of 0 is
    // raised to 1.
    totalSessions = userSession->multiSession ? std::max(userSession->multiSessionCount, 1) : 1;
    // The template keeps minutes and the engine counts seconds: 1.5 becomes 90.
    sessionDuration = double(userSession->sessionDuration) * 60.0;
    if (shotTimer)
        shotTimer->Setup(userSession->shotTimer, sounds);
}

void TournamentSessionManager::EndCalibration()
{
    if (!calibrationUI || left)
        return;
    if (renderCamera)
        renderCamera->SetMode(false);
    // From here on index 0 is the player who shoots first, here and in the stored matches.
    if (playerOrder && playerOrder->areSwapped())
        run.SwapOrder();
    calibrationUI = false;
    // Emitted after any swap, so listeners receive the players in shooting order.
    emit setupTraining(userSession, run.players, currentPlayer);
    emit cameraLock(true);
    emit stateChanged();
    StartCountdown(false, startTimer);
}

// Picks one of four screens by kind of run and by whether there are results to show. The second
// player's turn in a tournament, for example, uses tournamentWithStats, while the very first
// countdown of a single match uses matchCountdown.
void TournamentSessionManager::StartCountdown(bool withStats, int seconds)
{
    const bool tourney = run.IsTourney();
    SingleTargetCompeteCountdown* screen = tourney ? (withStats ? tournamentWithStats : tournamentCountdown)
                                                   : (withStats ? matchWithStats : matchCountdown);
    if (screen) {
        screen->SetupUI(userSession, run.players, currentPlayer, run.TournamentName());
        if (const auto match = CurrentMatchRecord())
            screen->ShowStats(*match);
    }
    // Remembered before the countdown begins, so that NextMatch and Leave can stop the screen that
    // is showing.
    SetActiveCountdown(screen);
    BeginCountdown(screen, seconds);
}

void TournamentSessionManager::OnSessionStarted()
{
    const auto matchPlayers = CurrentMatchPlayers();
    if (currentPlayer < int(matchPlayers.size()) && matchPlayers[size_t(currentPlayer)]) {
        auto& details = matchPlayers[size_t(currentPlayer)]->details;
        // The player list is a local copy, but its elements are pointers, so the new entry lands
        // in the match record itself. The index then follows from the size: a second round makes
        // two entries and gives currentSession 1.
        details.push_back(Compete::MatchPlayerDetails::New());
        currentSession = int(details.size()) - 1;
    }
    SetActiveCountdown(nullptr);
    SetShotVisible(false);
    emit updateUI(CurrentMatchPlayers());
}

void TournamentSessionManager::Update(double deltaTime)
{
    // The elapsed time is added before the base class runs, so the round's entry already includes
    // this step if the session ends in it.
    if (inSession)
        if (const auto details = CurrentDetails())
            details->timeElapsed += float(deltaTime);
    ShootingCore::Update(deltaTime);
}

void TournamentSessionManager::Announce(const HitInfo& hit, bool, bool)
{
    // A match speaks no score or time: only a miss is heard.
    if (sounds && hit.score == 0)
        sounds->PlayMiss();
}

// Needs an open round entry, the condition CanTrack reports, because details is used without a
// check. The totals are running sums kept beside the hit list: scores of 8 and 9 leave noOfShots
// at 2 and score at 17.
void TournamentSessionManager::RecordShot(const std::shared_ptr<HitInfo>& hit)
{
    const auto details = CurrentDetails();
    hit->competePoints = CompetePoints(hit->score, hit->time, float(maxShotTime), maxShotTimerBonusPoints, Timed());
    details->sessionHits.push_back(hit);
    qDebug().noquote() << QStringLiteral("%1: %2").arg(details->sessionHits.size()).arg(hit->ToString());
    details->noOfShots += 1;
    details->score += hit->score;
    details->competePoints += hit->competePoints;
    emit updateUI(CurrentMatchPlayers());
}

int TournamentSessionManager::ShotsThisSession() const
{
    const auto details = CurrentDetails();
    return details ? details->noOfShots : 0;
}

void TournamentSessionManager::NextSession()
{
    if (left)
        return;
    // With three rounds, the index becomes 1 and 2 with a break before each, then 3, which resets
    // it and passes the turn to the next player.
    ++currentSession;
    SetShotVisible(false);
    if (currentSession < totalSessions) {
        emit setupTraining(userSession, run.players, currentPlayer);
        StartCountdown(true, int(userSession->multiSessionBreak));
        return;
    }
    currentSession = 0;
    NextPlayer();
}

void TournamentSessionManager::NextPlayer()
{
    ++currentPlayer;
    if (currentPlayer < int(run.players.size())) {
        emit setupTraining(userSession, run.players, currentPlayer);
        auto* hub = DataManager::Instance();
        const auto profile = hub ? hub->UserData_Value() : nullptr;
        StartCountdown(true, profile ? profile->competeSettings.breakTimeBetweenUsersSingleTarget
                                     : UserProfile().competeSettings.breakTimeBetweenUsersSingleTarget);
        emit stateChanged();
        return;
    }
    // Everyone has shot, so the index returns to the first player before the victory is shown.
    currentPlayer = 0;
    StartRoutine(ShowVictory());
}

// Cuts the current match short and judges it on what has been shot so far. It is refused during
// calibration, victory and results, where no match is being played.
void TournamentSessionManager::NextMatch()
{
    if (left || victoryUI || resultsUI || calibrationUI)
        return;
    // Must come before ShowVictory is started, since it would stop that routine too.
    StopAllRoutines();
    inSession = false;
    CancelFireCycle();
    if (countdown)
        countdown->Stop();
    if (activeCountdown)
        activeCountdown->Stop();
    StartRoutine(ShowVictory());
}

// Runs as a coroutine: the victory shows at once, and everything after the wait happens
// victoryTransitionDelay seconds later. The routine can be stopped during that wait, as Leave
// does, and the results screen then does not open.
Routine TournamentSessionManager::ShowVictory()
{
    const auto match = CurrentMatchRecord();
    if (!match)
        co_return;
    SetActiveCountdown(nullptr);
    SetPanels(false, false, false, false);
    // Equal totals name the second player: there is no draw.
    winner = run.Winner(*match);
    victoryText = FillTerm(victoryFormat, {run.Name(winner)});
    victoryMatchLabel = userSession->name;
    victoryUI = true;
    emit stateChanged();
    run.PlayVictory(sounds, currentMatch);
    co_await WaitForSeconds{victoryTransitionDelay};

    victoryUI = false;
    if (finalChart) {
        finalChart->Setup(run.players, userSession->name + Localisation::Text(resultsFormat));
        finalChart->ShowStats(CompeteStatParser().Parse(*match));
    }
    // Set after the chart has been filled, so the results screen opens with its data in place. It
    // also unlocks the two results buttons, which ignore calls until then.
    resultsUI = true;
    emit stateChanged();
}

void TournamentSessionManager::FinalResultContinue()
{
    if (!resultsUI || left)
        return;
    if (run.IsLastMatch(currentMatch)) {
        Leave(true);
        return;
    }
    // Moves every index to the new match first, so the signals and the countdown below already
    // describe it.
    BeginMatch(currentMatch + 1);
    victoryUI = false;
    resultsUI = false;
    emit stateChanged();
    emit updateUI(CurrentMatchPlayers());
    auto* hub = DataManager::Instance();
    const auto profile = hub ? hub->UserData_Value() : nullptr;
    StartCountdown(true, profile ? profile->competeSettings.breakTimeBetweenMatches
                                 : UserProfile().competeSettings.breakTimeBetweenMatches);
}

// Stores the run even when matches remain, unlike StopTraining.
void TournamentSessionManager::FinalResultsStop()
{
    if (!resultsUI || left)
        return;
    Leave(true);
}

void TournamentSessionManager::StopTraining()
{
    if (left)
        return;
    Leave(false);
}

void TournamentSessionManager::Leave(bool store)
{
    // Set first, so a second press while the run is being stored cannot leave or store twice.
    left = true;
    StopAllRoutines();
    inSession = false;
    CancelFireCycle();
    if (activeCountdown)
        activeCountdown->Stop();
    if (renderCamera)
        renderCamera->KillCamera();
    if (!store) {
        CompeteRun::Leave(leaveScene);
        return;
    }
    // The scene is left only after storing has finished, whatever result it reports. The scene
    // name is captured by value, so the callback does not read the member.
    Then(run.Store(), this, [scene = leaveScene](bool) { CompeteRun::Leave(scene); });
}
