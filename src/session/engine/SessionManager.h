#pragma once

#include "session/engine/SessionEngine.h"
#include "vision/drivers/RenderCamera.h"

#include <QPointer>

#include <QtQml/qqmlregistration.h>

struct TrainingSession;

// The engine of a training on one ringed paper target. The screen opens with the camera locating
// the target; EndCalibration starts the countdown; each sub-session ends on its shot or time limit
// and is pictured; after the last one (or a stop) the run is stored and the summary opens.
//
// The engine drives its camera driver: target location while locating, hits from the end of
// calibration, the camera locks with `cameraLock`, and the camera off when the run ends. The screen
// binds `zones` to the target overlay's zones and gives `pictures`.
class SessionManager : public SessionEngine {
    Q_OBJECT
    Q_PROPERTY(bool calibrationUI READ CalibrationUI NOTIFY stateChanged)
    Q_PROPERTY(bool targetVisible READ TargetVisible NOTIFY stateChanged)
    Q_PROPERTY(bool locating READ Locating NOTIFY stateChanged)
    Q_PROPERTY(bool cameraRunning READ CameraRunning NOTIFY stateChanged)
    Q_PROPERTY(QString summaryScene MEMBER summaryScene NOTIFY stateChanged)
    Q_PROPERTY(QString leaveScene MEMBER leaveScene NOTIFY stateChanged)
    Q_PROPERTY(RenderCamera* renderCamera READ GetRenderCamera WRITE SetRenderCamera NOTIFY partsChanged)
    QML_ELEMENT

public:
    explicit SessionManager(QObject* parent = nullptr);

    QString summaryScene = QStringLiteral("MenuInterface_TrainingHistory");
    QString leaveScene = QStringLiteral("MenuInterface_TrainingTemplates");

    // The target is where it should be: locating ends and the countdown starts.
    Q_INVOKABLE void EndCalibration();
    // Ends the current sub-session at once and the run after it; ignored while an end is under way.
    Q_INVOKABLE void StopTraining();
    // Leaves while the target is still being placed: nothing was shot, so nothing is stored.
    Q_INVOKABLE void CancelRun();
    // The app is closing in mid-run: what was shot is stored at once, without the picture of the
    // sub-session under way, and no summary follows.
    Q_INVOKABLE void StoreBeforeClosing();

    bool CalibrationUI() const { return calibrationUI; }
    bool TargetVisible() const { return targetVisible; }
    bool Locating() const { return locating; }
    bool CameraRunning() const { return cameraRunning; }
    bool HasEnded() const { return runEnded; }
    RenderCamera* GetRenderCamera() const { return renderCamera; }
    void SetRenderCamera(RenderCamera* camera);

signals:
    void stateChanged();
    // False as locating starts, true when it ends.
    void cameraLock(bool locked);
    // The run has been handed to storage; `stored` is false when it could not be saved.
    void trainingStored(bool stored);

protected:
    void Start() override;
    void NextSession() override;
    // The driver that the run starts, switches and stops.
    virtual CameraDriver* Driver() const;
    // Before the camera starts locating, and once the target's place is confirmed.
    virtual void OnLocatingStarts() {}
    virtual void OnCalibrationEnded() { emit cameraLock(true); }

private:
    bool GetSession();
    // The run is over: the camera goes off (and, from EndRun, its results go to storage).
    void StopCamera();
    QFuture<bool> EndRun();

    QPointer<RenderCamera> renderCamera;
    QMetaObject::Connection hitConnection;
    std::shared_ptr<TrainingSession> currentTraining;
    bool calibrationUI = false;
    bool targetVisible = false;
    bool locating = false;
    bool cameraRunning = false;
    bool runEnded = false;
};
