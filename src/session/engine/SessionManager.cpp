/*
 * Takes one training from locating the target to storage, on top of the countdown and shooting
 * cycle it inherits. Start loads the training and turns the camera on, EndCalibration moves on to
 * the first countdown, and NextSession then either begins another countdown or ends the run. The
 * flags locating and runEnded decide which calls still have an effect, so a call that comes too
 * early or too late returns without changing anything.
 */
#include "session/engine/SessionManager.h"

#include "data/hub/DataManager.h"
#include "data/runs/TrainingSession.h"
#include "platform/async/Then.h"
#include "platform/runtime/Runtime.h"
#include "session/audio/AudioManager.h"
#include "session/engine/CountdownCore.h"
#include "ui/navigation/UIManager.h"

#include <QDebug>

SessionManager::SessionManager(QObject* parent) : SessionEngine(parent)
{
    // The lambda reads renderCamera when the signal fires, so a camera assigned after construction
    // still gets its locks.
    connect(this, &SessionManager::cameraLock, this, [this](bool locked) {
        if (renderCamera)
            renderCamera->SetCameraLocks(locked);
    });
}

void SessionManager::SetRenderCamera(RenderCamera* camera)
{
    if (renderCamera == camera)
        return;
    // The old camera's connection goes first; otherwise its hits would still reach TakeHit after
    // the swap.
    disconnect(hitConnection);
    renderCamera = camera;
    if (camera)
        hitConnection = connect(camera, &CameraDriver::hitDetected, this, &SessionManager::TakeHit);
    emit partsChanged();
}

bool SessionManager::GetSession()
{
    auto* hub = DataManager::Instance();
    currentTraining = hub ? hub->GetCurrentTraining() : nullptr;
    if (!currentTraining || !currentTraining->GetUserSession()) {
        qCritical().noquote() << QStringLiteral("Session was null");
        return false;
    }
    return true;
}

void SessionManager::Start()
{
    auto* audio = AudioManager::Instance();
    SetSounds(audio ? audio->GetTrainingSounds() : nullptr);
    auto* hub = DataManager::Instance();
    const auto profile = hub ? hub->UserData_Value() : nullptr;
    // Without a profile startTimer keeps the value it already has.
    if (profile)
        startTimer = profile->trainingSettings.countdownTimer;
    // Leaving here keeps locating unset on a fresh engine, so EndCalibration and CancelRun then do
    // nothing.
    if (!GetSession())
        return;
    PrepareRun(currentTraining->GetUserSession(), profile ? profile->distanceMetric : UserProfile().distanceMetric);

    OnLocatingStarts();
    if (CameraDriver* driver = Driver()) {
        driver->SetMode(true);
        driver->RunCamera();
    }
    locating = true;
    cameraRunning = true;
    calibrationUI = true;
    targetVisible = true;
    runEnded = false;
    SetPanels(false, false, InfoPane(), false);
    emit stateChanged();
    emit cameraLock(false);
}

void SessionManager::EndCalibration()
{
    if (!locating || runEnded || !userSession)
        return;
    locating = false;
    calibrationUI = false;
    targetVisible = false;
    if (CameraDriver* driver = Driver())
        driver->SetMode(false);
    emit stateChanged();
    BeginCountdown();
    OnCalibrationEnded();
}

void SessionManager::StopTraining()
{
    if (!userSession || ending || runEnded)
        return;
    // Makes NextSession take its closing branch even when sub-sessions are left.
    endEarly = true;
    // A stop during the countdown ends it; its sub-session was not shot.
    if (countdown && countdown->IsRunning()) {
        countdown->Stop();
        currentTime = 0;
    }
    BeginEndSession();
}

void SessionManager::CancelRun()
{
    if (!locating || runEnded)
        return;
    // This also sets runEnded, so a later StopTraining or StoreBeforeClosing finds nothing to do.
    StopCamera();
    if (Runtime::Current().Services().HasTemplate(QStringLiteral("UIManager")))
        UIManager::Instance()->LoadUIScreen(leaveScene, std::function<void()>{}, false);
}

void SessionManager::NextSession()
{
    // The result is fetched before currentSession moves on, while the index still stands for the
    // sub-session that just ended.
    if (const ResultPointer result = CurrentResult())
        currentTraining->AddSessionDetail(result);
    ++currentSession;
    // Both panel flags keep their values, but panelsChanged also announces the new currentSession
    // to the screen.
    SetPanels(CountdownUI(), TrainingUI(), InfoPane(), true);

    // The index counts from zero: with totalSessions 3, the increments after each sub-session give
    // 1, 2 and 3, and the third ends the run.
    if (endEarly || currentSession >= totalSessions) {
        QFuture<bool> saved = EndRun();
        // The run is on disk before the summary opens.
        Then(saved, this, [this](bool stored) {
            emit trainingStored(stored);
            if (Runtime::Current().Services().HasTemplate(QStringLiteral("UIManager")))
                UIManager::Instance()->LoadUIScreen(summaryScene, std::function<void()>{}, false);
        });
        return;
    }
    BeginCountdown();
}

CameraDriver* SessionManager::Driver() const
{
    return renderCamera;
}

void SessionManager::StopCamera()
{
    runEnded = true;
    locating = false;
    cameraRunning = false;
    if (CameraDriver* driver = Driver())
        driver->KillCamera();
    emit stateChanged();
}

QFuture<bool> SessionManager::EndRun()
{
    StopCamera();
    return DataManager::Instance()->EndTraining();
}

void SessionManager::StoreBeforeClosing()
{
    // While the target is placed nothing was shot; after the end the run is stored already.
    if (!userSession || runEnded || locating || !currentTraining || !DataManager::Instance())
        return;
    // Stops a pending end routine of this engine, which could otherwise reach NextSession and add
    // the same result again.
    StopAllRoutines();
    // The sub-session under way counts once it has begun; one still counting down was not shot.
    const bool begun = inSession || ending;
    // EndSession clears inSession before the picture is taken, so begun needs ending as well to
    // count a sub-session in that stretch.
    inSession = false;
    if (begun && CurrentResult()) {
        FinishResult();
        currentTraining->AddSessionDetail(CurrentResult());
    }
    if (currentTraining->sessionDetails.empty()) {
        // With no results there is nothing to store, and the flag turns a second call away.
        runEnded = true;
        return;
    }
    qInfo().noquote() << QStringLiteral("The app closes in mid-run: storing what was shot");
    EndRun();
}
