#pragma once

#include "data/records/HitInfo.h"
#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <random>
#include <vector>

class SessionSounds;
class TrainingMultiTargetTimerDisplay;
Q_MOC_INCLUDE("session/board/TrainingMultiTargetTimerDisplay.h")

// The game mode of a board run: each READY/FIRE cycle calls out the targets that count (target
// call-out, critical thinking) or just READY (free for all); rapid fire has no cycle. A shot on a
// target that was not called scores 0; every judged shot is timed from FIRE.
class TrainingGameModeManager : public Component {
    Q_OBJECT
    Q_PROPERTY(TrainingMultiTargetTimerDisplay* timerUI MEMBER timerUI NOTIFY partsChanged)
    Q_PROPERTY(double readyDelay MEMBER readyDelay NOTIFY partsChanged)
    Q_PROPERTY(bool showingReady READ IsShowingReady NOTIFY showingReadyChanged)
    QML_ELEMENT

public:
    struct TargetInfo {
        QStringList names;
        std::vector<QColor> colors;
        std::vector<const char*> colourTerms;
    };

    explicit TrainingGameModeManager(QObject* parent = nullptr);

    TrainingMultiTargetTimerDisplay* timerUI = nullptr;
    double readyDelay = 1.5;

    void SetupGameMode(const TemplatePointer& session, SessionSounds* sounds, TargetInfo targets);
    // Starts one READY/FIRE cycle.
    void ShowReady(bool useReadyDelay);
    void CancelReady();
    // Judges and times a shot; -1 when it is not timed.
    float OnShot(HitInfo& hit);
    float TimeSinceFire() const;
    bool IsShowingReady() const { return showingReady; }
    const TargetInfo& GetTargets() const { return targets; }
    QStringList GetTargetNames() const { return targets.names; }
    const QStringList& CurrentTargets() const { return currentTargets; }

    // Fixes the draws and waits, for a repeatable run.
    void SetSeed(quint32 seed) { random.seed(seed); }

signals:
    void partsChanged();
    void showingReadyChanged();

private:
    Routine Cycle(bool useReadyDelay);
    int Draw(int count);
    void SetShowingReady(bool value);
    double Now() const;

    TemplatePointer session;
    SessionSounds* sounds = nullptr;
    TargetInfo targets;
    QStringList currentTargets;
    double displayFireTime = 0;
    bool showingReady = false;
    std::mt19937 random{std::random_device{}()};
};
