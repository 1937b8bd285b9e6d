/*
 * Runs a whole match or tournament on a shared board, from locating the targets to storing the
 * result. Start loads the run and opens calibration; EndCalibration fixes the player order and
 * begins the countdown. During a session OnShotDetected finds whose half was hit and sets
 * trackingPlayer, which the scoring and recording functions read. NextSession repeats sessions
 * until the match is complete, and ShowVictory then moves to the next match, the final charts or
 * the exit. Every exit goes through Leave, whose left flag stops later calls from starting
 * anything again.
 */
#include "session/compete/TournamentMultiSessionManager.h"

#include "data/hub/DataManager.h"
#include "data/runs/CompeteSession.h"
#include "platform/async/Then.h"
#include "session/audio/AudioManager.h"
#include "session/audio/SessionSounds.h"
#include "session/board/BoardHits.h"
#include "session/compete/CompeteCountdownTexts.h"
#include "session/compete/CompeteTexts.h"
#include "session/compete/FinalCharts.h"
#include "session/compete/MultiTargetCompeteUpperPanelController.h"
#include "session/compete/PlayerOrder.h"
#include "session/compete/TournamentGameModeManager.h"
#include "vision/overlay/MultiTargetHitDetection.h"
#include "vision/overlay/MultiTargetManipulator.h"
#include "vision/targets/BoardDesign.h"

#include <QDebug>

using Mode = Constants::GameModeType;

namespace {

// Without a hub or a profile, the settings of a default UserProfile are used. That object is
// static because the function returns a reference into it.
const UserProfile::CompeteSettingsContainer& CompeteSettings()
{
    static const UserProfile defaults;
    auto* hub = DataManager::Instance();
    const auto profile = hub ? hub->UserData_Value() : nullptr;
    return profile ? profile->competeSettings : defaults.competeSettings;
}

// Each player's half of the board: the first player the left one, as the shooters face the paper.
std::array<TournamentGameModeManager::TargetInfo, 2> Halves(bool circles)
{
    std::array<TournamentGameModeManager::TargetInfo, 2> halves;
    for (const auto& target :
         BoardDesign::Get(circles ? BoardDesign::Kind::Circles : BoardDesign::Kind::Silhouettes).targets) {
        // A centre at exactly x = 0 falls to the second player. The three lists grow together, so
        // one index describes the same target in each of them.
        auto& half = halves[target.centre.x() < 0 ? 0 : 1];
        half.names << target.name;
        half.colors.push_back(target.colour);
        half.colourTerms.push_back(target.colourTerm);
    }
    return halves;
}

} // namespace

TournamentMultiSessionManager::TournamentMultiSessionManager(QObject* parent) : ShootingCore(parent) {}

TournamentMultiSessionManager::~TournamentMultiSessionManager() = default;

void TournamentMultiSessionManager::SetMultiRenderCamera(MultiTargetRender* camera)
{
    if (multiRenderCamera == camera)
        return;
    // The old connection goes first, so that a replaced camera can no longer report shots here;
    // with a null camera none is made.
    disconnect(boardHits);
    multiRenderCamera = camera;
    if (camera)
        boardHits = connect(camera, &CameraDriver::hitDetected, this, &TournamentMultiSessionManager::OnShotDetected);
    emit partsChanged();
}

MultiTargetManipulator* TournamentMultiSessionManager::Targets() const
{
    if (!multiRenderCamera)
        return nullptr;
    return circles ? multiRenderCamera->circleTargetManipulator : multiRenderCamera->humanoidTargetManipulator;
}

bool TournamentMultiSessionManager::TargetVisible() const
{
    auto* hub = DataManager::Instance();
    // Targets show throughout calibration, but during a session only if the hub's setting asks for
    // them.
    return calibrationUI || (inSession && hub && hub->KeepTargetsVisible());
}

int TournamentMultiSessionManager::OwnerOf(const QString& targetName) const
{
    return gameModes ? gameModes->GetPlayerForTarget(targetName) : -1;
}

// Gives the player's record for the current session, or null if there is no match, the player
// index is out of range, or currentSession has no entry yet. The last case holds between
// NextSession raising the index and OnSessionStarted adding the entry.
std::shared_ptr<Compete::MatchPlayerDetails> TournamentMultiSessionManager::CurrentDetails(int player) const
{
    const auto match = CurrentMatchRecord();
    if (!match || player < 0 || player >= int(match->players.size()) || !match->players[size_t(player)])
        return nullptr;
    const auto& details = match->players[size_t(player)]->details;
    return currentSession >= 0 && currentSession < int(details.size()) ? details[size_t(currentSession)] : nullptr;
}

void TournamentMultiSessionManager::Start()
{
    auto* audio = AudioManager::Instance();
    SetSounds(audio ? audio->GetCompeteSounds() : nullptr);
    // Read once here and kept until EndCalibration, which uses it for the first countdown.
    startTimer = CompeteSettings().matchCountdownTime;
    const auto board = circles ? Constants::TargetType::Multi1 : Constants::TargetType::Multi2;
    // Only templates made for the board in use are accepted. If loading fails, runMissing is
    // announced and neither camera nor calibration starts.
    if (!run.Load([board](const UserSession& t) { return t.target == board; }, playerOrder)) {
        runMissing = true;
        emit stateChanged();
        return;
    }
    if (competeCountdown)
        competeCountdown->isATournament(run.IsTourney(), run.TournamentName());
    // Must come before the signal below, because it sets the userSession that the signal carries.
    BeginMatch(0);
    emit setupTraining(userSession, run.players);
    if (multiRenderCamera) {
        multiRenderCamera->SetCircleTargets(circles);
        multiRenderCamera->SetMode(true);
        multiRenderCamera->RunCamera();
    }
    calibrationUI = true;
    SetPanels(false, false, true, false);
    emit stateChanged();
}

void TournamentMultiSessionManager::BeginMatch(int index)
{
    currentMatch = index;
    currentSession = 0;
    userSession = run.templates[size_t(index)];
    // A template without multiSession, or with a count below 1, still gives one session.
    totalSessions = userSession->multiSession ? std::max(userSession->multiSessionCount, 1) : 1;
    // Turns minutes into seconds, so a duration of 5 becomes 300, to be compared with currentTime.
    sessionDuration = double(userSession->sessionDuration) * 60.0;
    lastShotByPlayer = {0, 0};
}

// Hands the current template and players to the game modes and the countdown. It needs BeginMatch
// to have run, and for the first match the order must be final, since Halves gives the left
// targets to index 0.
void TournamentMultiSessionManager::SetupMatch()
{
    if (gameModes)
        gameModes->SetupGameMode(userSession, sounds, run.players, Halves(circles));
    if (competeCountdown)
        competeCountdown->SetupBoard(userSession, run.players);
    emit setupTraining(userSession, run.players);
}

void TournamentMultiSessionManager::EndCalibration()
{
    if (!calibrationUI || left)
        return;
    if (multiRenderCamera)
        multiRenderCamera->SetMode(false);
    // From here on index 0 shoots at the left half, here and in the stored matches.
    if (playerOrder && playerOrder->areSwapped())
        run.SwapOrder();
    // Lowered before the setup, so a second call returns at the top and can't swap the order back.
    calibrationUI = false;
    emit stateChanged();
    SetupMatch();
    if (competeCountdown)
        competeCountdown->ShowStatsPanel(false);
    BeginCountdown(competeCountdown, startTimer);
}

void TournamentMultiSessionManager::OnSessionStarted()
{
    const auto match = CurrentMatchRecord();
    for (size_t p = 0; match && p < match->players.size() && p < 2; ++p) {
        // Each session adds its own record to both players, and the new last entry becomes the
        // current one: the first push gives size 1 and so index 0, the next gives index 1.
        match->players[p]->details.push_back(Compete::MatchPlayerDetails::New());
        lastShotByPlayer[p] = Now();
    }
    currentSession = match && !match->players.empty() ? int(match->players[0]->details.size()) - 1 : 0;
    lastScores = {QString(), QString()};
    emit shotTracked();
    emit updateUI(match);
    SetShotVisible(userSession->gameMode == Mode::RapidFire || userSession->gameMode == Mode::FreeForAll);
    if (upperPanel)
        upperPanel->ConfigForSession(userSession);
    emit stateChanged();
}

bool TournamentMultiSessionManager::Timed() const
{
    // Rapid fire has no READY or FIRE, whatever the template says of its timer.
    return userSession && userSession->shotTimer.enabled() && userSession->gameMode != Mode::RapidFire;
}

bool TournamentMultiSessionManager::WaitingForFire() const
{
    return gameModes && gameModes->IsShowingReady();
}

void TournamentMultiSessionManager::StartFireCycle(bool useReadyDelay)
{
    // Both players get their full number of shots for the new FIRE.
    shotsSince = {0, 0};
    if (upperPanel)
        upperPanel->SetRoundsRemaining(userSession->sessionShotCount - shotTimersShown);
    ++shotTimersShown;
    if (gameModes)
        gameModes->ShowReady(useReadyDelay);
}

void TournamentMultiSessionManager::CancelFireCycle()
{
    if (gameModes)
        gameModes->CancelReady();
}

float TournamentMultiSessionManager::TimeSinceFire() const
{
    return gameModes ? gameModes->TimeSinceFire() : 0.0f;
}

// At least 1, so that a template with no shots set can't make a FIRE count as used up before
// anyone shoots.
int TournamentMultiSessionManager::ShotsPerFire() const
{
    return userSession ? std::max(userSession->shotTimer.shots(), 1) : 1;
}

float TournamentMultiSessionManager::TimeShot(HitInfo& hit)
{
    pendingPoints = 0;
    if (!gameModes)
        return -1;
    // shotsSince holds only finished shots, as AfterShot raises it later, so 1 is added for the
    // shot being judged. The points wait in pendingPoints until RecordShot takes them.
    return gameModes->OnShot(hit, trackingPlayer, shotsSince[size_t(trackingPlayer)] + 1, float(maxShotTime),
                             maxShotTimerBonusPoints, pendingPoints);
}

// Applies only to sessions limited by shots. When timed, sessionShotCount counts FIREs, so 5
// rounds with 2 shots each allow 10 shots per player; otherwise it is the number of shots itself.
bool TournamentMultiSessionManager::ReachedSessionShotLimit(int player) const
{
    if (!userSession || userSession->sessionType != Constants::SessionType::Shot)
        return false;
    const auto details = CurrentDetails(player);
    const int perFire = Timed() ? ShotsPerFire() : 1;
    return details && details->noOfShots >= userSession->sessionShotCount * perFire;
}

void TournamentMultiSessionManager::OnShotDetected(const HitPointer& hit)
{
    if (!hit || !inSession || ending)
        return;
    double distance = 0;
    const MultiTargetHitDetection* decided = DecideTarget(Targets(), *hit, &distance);
    const int player = decided ? OwnerOf(decided->Target().name) : -1;
    // Written before the checks below, so shots that they drop also appear in the log.
    qDebug().noquote() << QStringLiteral("%1: %2 | %3 | %4 | %5")
                              .arg(hit->score > 0 ? QStringLiteral("Hit") : QStringLiteral("Miss"),
                                   hit->name.value_or(QString()))
                              .arg(hit->score)
                              .arg(distance)
                              .arg(player);
    // A target of nobody's half (none on the printed boards) counts for nobody.
    if (player < 0 || ReachedSessionShotLimit(player) || WaitingForFire() ||
        (Timed() && shotsSince[size_t(player)] >= ShotsPerFire()))
        return;
    if (sounds)
        sounds->PlayShot();
    // Must be set before TrackShot, since TimeShot, RecordShot and AfterShot take the shooter from
    // it.
    trackingPlayer = player;
    TrackShot(hit);
}

void TournamentMultiSessionManager::Announce(const HitInfo& hit, bool, bool)
{
    if (sounds && hit.score == 0)
        sounds->PlayMiss();
}

void TournamentMultiSessionManager::RecordShot(const std::shared_ptr<HitInfo>& hit)
{
    // Timed shots earn what TimeShot left in pendingPoints, so it must run first; untimed shots
    // earn their plain score.
    hit->competePoints = Timed() ? pendingPoints : hit->score;
    qDebug().noquote() << QStringLiteral("Tellurin: Player %1 earned %2").arg(trackingPlayer).arg(hit->competePoints);
    const auto details = CurrentDetails(trackingPlayer);
    details->noOfShots += 1;
    details->score += hit->score;
    details->competePoints += hit->competePoints;
    details->sessionHits.push_back(hit);
    lastScores[trackingPlayer] = QString::number(hit->score);
    emit shotTracked();
    emit updateUI(CurrentMatchRecord());
    if (upperPanel)
        upperPanel->SetShotsRemaining(userSession->sessionShotCount - details->noOfShots, trackingPlayer);
}

int TournamentMultiSessionManager::ShotsThisSession() const
{
    const auto details = CurrentDetails(trackingPlayer);
    return details ? details->noOfShots : 0;
}

bool TournamentMultiSessionManager::SessionOver() const
{
    // A player who has used all shots waits for the other. In sessions not limited by shots this
    // stays false.
    return ReachedSessionShotLimit(0) && ReachedSessionShotLimit(1);
}

void TournamentMultiSessionManager::AfterShot(bool timed)
{
    if (!timed)
        return;
    // A new READY starts only when both have used this FIRE. With 2 shots each, counts of 2 and 1
    // still wait, while 2 and 2 start the next cycle.
    ++shotsSince[size_t(trackingPlayer)];
    if (shotsSince[0] >= ShotsPerFire() && shotsSince[1] >= ShotsPerFire())
        StartFireCycle(true);
}

void TournamentMultiSessionManager::Update(double deltaTime)
{
    if (!inSession)
        return;
    // Time runs for both players, whoever is shooting.
    for (int p = 0; p < 2; ++p)
        if (const auto details = CurrentDetails(p))
            details->timeElapsed += float(deltaTime);
    if (CountTime(deltaTime))
        return;
    if (upperPanel)
        upperPanel->SetTimeRemaining(sessionDuration - currentTime);
    if (userSession->gameMode == Mode::RapidFire)
        emit updateUI(CurrentMatchRecord());
    // Past this point a FIRE is open and its time has run out; a time exactly equal to maxShotTime
    // is still within the limit.
    if (!Timed() || WaitingForFire() || TimeSinceFire() <= maxShotTime)
        return;
    // Each shot of this FIRE that a player has not fired in time is a miss, one a frame.
    for (int p = 0; p < 2 && inSession && !ending; ++p) {
        if (ReachedSessionShotLimit(p) || shotsSince[size_t(p)] >= ShotsPerFire())
            continue;
        trackingPlayer = p;
        TrackMiss();
    }
}

Routine TournamentMultiSessionManager::SessionEnded()
{
    lastShotByPlayer = {0, 0};
    // The next session counts its rounds from the full number again.
    shotTimersShown = 0;
    if (auto* audio = AudioManager::Instance())
        audio->StopAll();
    emit stateChanged();
    co_await NextFrame{};
}

void TournamentMultiSessionManager::NextSession()
{
    if (left)
        return;
    // Raised before the test, so with 3 sessions the values 1 and 2 lead to another countdown and
    // 3 leads to the victory.
    ++currentSession;
    SetShotVisible(false);
    if (competeCountdown && run.IsTourney())
        competeCountdown->ShowStats(*run.tournament(), run.players);
    if (currentSession < totalSessions) {
        if (competeCountdown)
            if (const auto match = CurrentMatchRecord()) {
                competeCountdown->ShowMatchStats(*match);
                competeCountdown->ShowStatsPanel(true);
            }
        BeginCountdown(competeCountdown, int(userSession->multiSessionBreak));
        return;
    }
    currentSession = 0;
    StartRoutine(ShowVictory());
}

void TournamentMultiSessionManager::NextMatch()
{
    // Skipping is possible only while a match is being played or counted down. The victoryUI test
    // also keeps a second press from skipping another match during the victory delay.
    if (left || victoryUI || finalChartsUI || calibrationUI)
        return;
    // The running routines are stopped before the victory starts, as the other order would stop
    // the new routine as well.
    StopAllRoutines();
    inSession = false;
    CancelFireCycle();
    if (competeCountdown)
        competeCountdown->Stop();
    StartRoutine(ShowVictory());
}

Routine TournamentMultiSessionManager::ShowVictory()
{
    const auto match = CurrentMatchRecord();
    if (!match)
        co_return;
    SetPanels(false, false, false, false);
    winner = run.Winner(*match);
    victoryText = CompeteTexts::FillTerm(victoryFormat, {run.Name(winner)});
    victoryUI = true;
    emit stateChanged();
    // Decided while currentMatch still names the match just won, and used after the delay to
    // choose the way on.
    const bool last = run.IsLastMatch(currentMatch);
    run.PlayVictory(sounds, currentMatch);
    co_await WaitForSeconds{victoryTransitionDelay};

    // A finished tournament stays on its final charts until EndTournament is called, while a
    // single match leaves and stores by itself.
    if (last && run.IsTourney()) {
        if (mfcc)
            mfcc->ShowMatches(*run.tournament(), run.players);
        finalChartsUI = true;
        emit stateChanged();
        co_return;
    }
    if (last) {
        Leave(true);
        co_return;
    }
    // Loads the next template first, because SetupMatch and the countdown read it.
    BeginMatch(currentMatch + 1);
    victoryUI = false;
    emit stateChanged();
    SetupMatch();
    if (competeCountdown)
        competeCountdown->ShowStatsPanel(true);
    BeginCountdown(competeCountdown, CompeteSettings().breakTimeBetweenMatches);
}

void TournamentMultiSessionManager::EndTournament()
{
    // Works only from the final charts and only once, so the run is not stored a second time.
    if (!finalChartsUI || left)
        return;
    Leave(true);
}

// Leaves without storing the run, unlike the end of a match or tournament.
void TournamentMultiSessionManager::StopTraining()
{
    if (!left)
        Leave(false);
}

void TournamentMultiSessionManager::Leave(bool store)
{
    // Set before the rest, so that EndCalibration, NextSession and NextMatch refuse to start
    // anything while the run is being stored.
    left = true;
    StopAllRoutines();
    inSession = false;
    CancelFireCycle();
    if (competeCountdown)
        competeCountdown->Stop();
    if (multiRenderCamera)
        multiRenderCamera->KillCamera();
    if (!store) {
        CompeteRun::Leave(leaveScene);
        return;
    }
    // The scene changes only after Store has finished, whichever bool it answers. The scene is
    // captured by value, so the callback does not read the member later.
    Then(run.Store(), this, [scene = leaveScene](bool) { CompeteRun::Leave(scene); });
}
