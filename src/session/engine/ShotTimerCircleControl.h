#pragma once

#include "data/records/UserSession.h"
#include "platform/runtime/Component.h"

#include <random>

class SessionSounds;

// The READY/FIRE cycle of a template's shot timer: once the sound queue is quiet (and, after the
// first cycle of a sub-session, a further `readyDelay`), READY, a random whole number of seconds
// between the template's bounds, both included, then FIRE. A shot is timed from FIRE on the frame
// clock; what happens when no shot comes is the engine's decision.
class ShotTimerCircleControl : public Component {
    Q_OBJECT
    Q_PROPERTY(QString scoreText READ ScoreText NOTIFY shotShown)
    Q_PROPERTY(QString timeText READ TimeText NOTIFY shotShown)
    Q_PROPERTY(QString fireText READ FireText NOTIFY fireTextChanged)
    Q_PROPERTY(bool fireScreenVisible READ FireScreenVisible NOTIFY fireScreenVisibleChanged)
    Q_PROPERTY(bool waiting READ IsWaiting NOTIFY waitingChanged)
    Q_PROPERTY(double readyDelay MEMBER readyDelay NOTIFY settingsChanged)
    Q_PROPERTY(QString ready MEMBER ready NOTIFY settingsChanged)
    Q_PROPERTY(QString fire MEMBER fire NOTIFY settingsChanged)
    Q_PROPERTY(QString timeFormat MEMBER timeFormat NOTIFY settingsChanged)
    QML_ELEMENT

public:
    explicit ShotTimerCircleControl(QObject* parent = nullptr);

    // Stored with the screen; the texts are the screen's terms, the app's own until it sets them.
    double readyDelay = 1.5;
    QString ready;
    QString fire;
    QString timeFormat; // {0}: the seconds since FIRE

    void Setup(const UserSession::ShotTimer& shotTimer, SessionSounds* sounds);
    // Starts a cycle unless one is waiting or the timer is off.
    Q_INVOKABLE void DisplayFire(bool useReadyDelay);
    // Ends a cycle in progress without FIRE and hides the overlay.
    Q_INVOKABLE void CancelFire();
    // The seconds since FIRE, or -1 while a cycle waits or with the timer off (the shot is not timed).
    float OnShot(int score, float soundDelay);
    float GetTimeSinceFire() const;
    bool IsEnabled() const { return timerEnabled; }
    bool IsWaiting() const { return waiting; }
    const UserSession::ShotTimer& ShotTimer() const { return shotTimer; }

    // Fixes the random READY-to-FIRE waits, for a repeatable run.
    void SetSeed(quint32 seed) { random.seed(seed); }

    QString ScoreText() const { return scoreText; }
    QString TimeText() const { return timeText; }
    QString FireText() const { return fireText; }
    bool FireScreenVisible() const { return fireScreenVisible; }

signals:
    void shotShown();
    void fireTextChanged();
    void fireScreenVisibleChanged();
    void waitingChanged();
    void settingsChanged();
    // The animations' triggers.
    void onShot();
    void onShowReady();
    void onShowFire();

private:
    Routine Fire(bool useReadyDelay);
    void SetWaiting(bool value);
    void SetFireText(const QString& value);
    void SetFireScreenVisible(bool value);
    double Now() const;

    UserSession::ShotTimer shotTimer;
    double displayFireTime = 0;
    bool waiting = false;
    bool timerEnabled = true;
    SessionSounds* sounds = nullptr;
    QString scoreText;
    QString timeText;
    QString fireText;
    bool fireScreenVisible = false;
    std::mt19937 random{std::random_device{}()};
};
