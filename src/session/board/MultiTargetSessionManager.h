#pragma once

#include "session/engine/SessionManager.h"
#include "vision/drivers/MultiTargetRender.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class TrainingGameModeManager;
Q_MOC_INCLUDE("session/board/TrainingGameModeManager.h")

// The engine of a training on a board: the single-target run step for step, with the board's
// differences. The board is located by the driver's take-picture button and confirmed once found;
// each hit is scored by the first target whose zones hold it, else named after the nearest target;
// the game mode runs the READY/FIRE cycles and judges and times the shots.
class MultiTargetSessionManager : public SessionManager {
    Q_OBJECT
    Q_PROPERTY(
        MultiTargetRender* multiRenderCamera READ MultiRenderCamera WRITE SetMultiRenderCamera NOTIFY partsChanged)
    Q_PROPERTY(TrainingGameModeManager* gameModeManager MEMBER gameModeManager NOTIFY partsChanged)
    QML_ELEMENT

public:
    explicit MultiTargetSessionManager(QObject* parent = nullptr);

    TrainingGameModeManager* gameModeManager = nullptr;

    MultiTargetRender* MultiRenderCamera() const { return multiRenderCamera; }
    void SetMultiRenderCamera(MultiTargetRender* camera);
    // The overlays of the run's board kind.
    MultiTargetManipulator* Targets() const;

protected:
    CameraDriver* Driver() const override { return multiRenderCamera; }
    void OnLocatingStarts() override;
    void OnCalibrationEnded() override;

    // The first target whose zones score the hit, else the nearest one's name with 0.
    void ScoreShot(HitInfo& hit) override;
    bool Timed() const override;
    bool WaitingForFire() const override;
    void StartFireCycle(bool useReadyDelay) override;
    void CancelFireCycle() override;
    float TimeSinceFire() const override;
    int ShotsPerFire() const override;
    float TimeShot(HitInfo& hit) override;
    // The board's panel has no clock of its own: it shows the result's whole seconds as they pass.
    void Update(double deltaTime) override;

private:
    bool Circles() const;

    QPointer<MultiTargetRender> multiRenderCamera;
    QMetaObject::Connection boardHits;
};
