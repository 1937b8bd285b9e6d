#pragma once

#include "data/records/RecordPointers.h"
#include "platform/runtime/Component.h"

#include <QColor>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <random>
#include <vector>

class SessionSounds;
class TrainingMultiTargetTimerDisplay;

// The READY/FIRE cycle of a board's game modes, for a training and for a match: READY (after the
// ready delay on every cycle but a sub-session's first) with the mode's calls, a random whole number
// of seconds between the template's bounds, both included, then FIRE. Hits are dropped from the
// start of a cycle to FIRE; shots are timed from FIRE. Rapid fire has no cycle.
class GameModeCycle : public Component {
    Q_OBJECT
    Q_PROPERTY(double readyDelay MEMBER readyDelay NOTIFY partsChanged)
    Q_PROPERTY(bool showingReady READ IsShowingReady NOTIFY showingReadyChanged)
    QML_ANONYMOUS

public:
    // The targets that a cycle calls out: one name, colour and colour term a target.
    struct TargetInfo {
        QStringList names;
        std::vector<QColor> colors;
        std::vector<const char*> colourTerms;
    };

    explicit GameModeCycle(QObject* parent = nullptr);

    double readyDelay = 1.5;

    // Starts one READY/FIRE cycle.
    void ShowReady(bool useReadyDelay);
    // Ends a cycle in progress without FIRE.
    void CancelReady();
    float TimeSinceFire() const;
    bool IsShowingReady() const { return showingReady; }

    // Fixes the draws and waits, for a repeatable run.
    void SetSeed(quint32 seed) { random.seed(seed); }

signals:
    void partsChanged();
    void showingReadyChanged();

protected:
    // Whether READY waits for the sound queue to fall quiet first.
    virtual bool WaitsForQuiet() const { return true; }
    // The calls of READY, and what FIRE shows.
    virtual void ShowCalls() = 0;
    virtual void ShowFire() = 0;
    // Between READY and the random wait.
    virtual void OnBeforeWait() {}
    int Draw(int count);
    double Now() const;
    // A target call-out: one drawn target counts, called by the first character of its name.
    void CallOut(const TargetInfo& targets, QStringList& counted, TrainingMultiTargetTimerDisplay* panel);
    // A critical-thinking call: the first character of one target's name with the rest of
    // another's, in a third's colour; a draw decides whether the letter, the number or the colour
    // names the targets that count.
    void CallCriticalThinking(const TargetInfo& targets, int letter, int number, int colour, QStringList& counted,
                              TrainingMultiTargetTimerDisplay* panel);

    TemplatePointer session;
    SessionSounds* sounds = nullptr;
    double displayFireTime = 0;
    std::mt19937 random{std::random_device{}()};

private:
    Routine Cycle(bool useReadyDelay);
    void SetShowingReady(bool value);

    bool showingReady = false;
};
