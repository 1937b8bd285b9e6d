#pragma once

#include "data/records/HitInfo.h"
#include "session/board/GameModeCycle.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

class SessionSounds;
class TrainingMultiTargetTimerDisplay;
Q_MOC_INCLUDE("session/board/TrainingMultiTargetTimerDisplay.h")

// The game mode of a board run: each READY/FIRE cycle calls out the targets that count (target
// call-out, critical thinking) or just READY (free for all); rapid fire has no cycle. A shot on a
// target that was not called scores 0; every judged shot is timed from FIRE.
class TrainingGameModeManager : public GameModeCycle {
    Q_OBJECT
    Q_PROPERTY(TrainingMultiTargetTimerDisplay* timerUI MEMBER timerUI NOTIFY partsChanged)
    QML_ELEMENT

public:
    using TargetInfo = GameModeCycle::TargetInfo;

    explicit TrainingGameModeManager(QObject* parent = nullptr);

    TrainingMultiTargetTimerDisplay* timerUI = nullptr;

    void SetupGameMode(const TemplatePointer& session, SessionSounds* sounds, TargetInfo targets);
    // Judges and times a shot; -1 when it is not timed.
    float OnShot(HitInfo& hit);
    const TargetInfo& GetTargets() const { return targets; }
    QStringList GetTargetNames() const { return targets.names; }
    const QStringList& CurrentTargets() const { return currentTargets; }

protected:
    void ShowCalls() override;
    void ShowFire() override;

private:
    TargetInfo targets;
    QStringList currentTargets;
};
