/*
 * Fits the general session engine to a board of several targets. The camera's hits go to the
 * inherited TakeHit, and the overrides here answer the engine's questions about scoring, timing
 * and waiting. When locating starts, the template, the sounds and the list of targets are handed
 * to the countdown, the camera and the game mode manager. From then on the READY/FIRE questions
 * are passed on to that manager, with a neutral answer when none is set.
 */
#include "session/board/MultiTargetSessionManager.h"

#include "data/records/UserSession.h"
#include "session/audio/SessionSounds.h"
#include "session/board/BoardHits.h"
#include "session/board/TrainingGameModeManager.h"
#include "session/engine/CountdownCore.h"
#include "vision/targets/BoardDesign.h"

#include <QDebug>

#include <cmath>
#include <limits>

MultiTargetSessionManager::MultiTargetSessionManager(QObject* parent) : SessionManager(parent)
{
    leaveScene = QStringLiteral("MenuInterface_TrainingTemplates");
    hideShotOnDroppedHit = false;
}

void MultiTargetSessionManager::SetMultiRenderCamera(MultiTargetRender* camera)
{
    // Setting the same camera again must not get past here, or listeners would be told of a change
    // that did not happen.
    if (multiRenderCamera == camera)
        return;
    // The old camera's connection goes before the new one is made, so hits reach TakeHit from one
    // camera at a time. On the first call the handle is still empty and disconnecting it does
    // nothing.
    disconnect(boardHits);
    multiRenderCamera = camera;
    if (camera)
        boardHits = connect(camera, &CameraDriver::hitDetected, this, &MultiTargetSessionManager::TakeHit);
    emit partsChanged();
}

bool MultiTargetSessionManager::Circles() const
{
    // Circles are the fallback: a run without a template, or with a target type other than Multi2,
    // uses them.
    return !userSession || userSession->target != Constants::TargetType::Multi2;
}

MultiTargetManipulator* MultiTargetSessionManager::Targets() const
{
    // The camera is held by a QPointer, which turns null when the camera is destroyed, so callers
    // must expect null here.
    if (!multiRenderCamera)
        return nullptr;
    return Circles() ? multiRenderCamera->circleTargetManipulator : multiRenderCamera->humanoidTargetManipulator;
}

void MultiTargetSessionManager::OnLocatingStarts()
{
    if (countdown)
        countdown->SetSounds(sounds);
    emit setupTraining(userSession);
    if (multiRenderCamera)
        multiRenderCamera->SetCircleTargets(Circles());
    if (gameModeManager) {
        // The three lists are filled in step, so one index means the same target in each. The
        // board kind comes from the same Circles() test that sets the camera's overlays, which
        // keeps the called names in line with the targets being scored.
        TrainingGameModeManager::TargetInfo info;
        for (const auto& target :
             BoardDesign::Get(Circles() ? BoardDesign::Kind::Circles : BoardDesign::Kind::Silhouettes).targets) {
            info.names << target.name;
            info.colors.push_back(target.colour);
            info.colourTerms.push_back(target.colourTerm);
        }
        gameModeManager->SetupGameMode(userSession, sounds, std::move(info));
    }
}

void MultiTargetSessionManager::OnCalibrationEnded()
{
    // The panels learn of the end of locating; the board driver has no camera locks.
    emit setupTraining(userSession);
}

void MultiTargetSessionManager::ScoreShot(HitInfo& hit)
{
    double distance = 0;
    // DecideTarget writes the outcome into the hit itself; the distance serves just the log line
    // below.
    DecideTarget(Targets(), hit, &distance);
    qDebug().noquote() << QStringLiteral("%1: %2 | %3 | %4")
                              .arg(hit.score > 0 ? QStringLiteral("Hit") : QStringLiteral("Miss"),
                                   hit.name.value_or(QString()))
                              .arg(hit.score)
                              .arg(distance);
}

bool MultiTargetSessionManager::Timed() const
{
    // Rapid fire has no READY or FIRE, whatever the template says of its timer.
    return userSession && userSession->shotTimer.enabled() &&
           userSession->gameMode != Constants::GameModeType::RapidFire;
}

bool MultiTargetSessionManager::WaitingForFire() const
{
    return gameModeManager && gameModeManager->IsShowingReady();
}

void MultiTargetSessionManager::StartFireCycle(bool useReadyDelay)
{
    // The shot count restarts with the cycle, even when there is no game mode manager to show
    // READY.
    shotsSinceShotTimer = 0;
    if (gameModeManager)
        gameModeManager->ShowReady(useReadyDelay);
}

void MultiTargetSessionManager::CancelFireCycle()
{
    if (gameModeManager)
        gameModeManager->CancelReady();
}

float MultiTargetSessionManager::TimeSinceFire() const
{
    return gameModeManager ? gameModeManager->TimeSinceFire() : 0.0f;
}

int MultiTargetSessionManager::ShotsPerFire() const
{
    // A template that gives 0 shots still counts as one shot for each FIRE.
    return userSession ? std::max(userSession->shotTimer.shots(), 1) : 1;
}

float MultiTargetSessionManager::TimeShot(HitInfo& hit)
{
    // The manager may also set the hit's score to 0 here, so the score is not final until this
    // call returns.
    return gameModeManager ? gameModeManager->OnShot(hit) : -1.0f;
}

void MultiTargetSessionManager::Update(double deltaTime)
{
    SessionManager::Update(deltaTime);
    const ResultPointer result = inSession ? CurrentResult() : nullptr;
    if (!result)
        return;
    // The result keeps whole seconds, and listeners are told when that number changes: at 12.3 s
    // it becomes 12, at 12.9 s nothing is sent, at 13.0 s it becomes 13.
    const int shown = int(std::floor(currentTime));
    if (shown == result->secondsElapsed)
        return;
    result->secondsElapsed = shown;
    emit updateUI(result);
}
