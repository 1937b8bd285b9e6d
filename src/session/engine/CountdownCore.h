#pragma once

#include "platform/runtime/Component.h"

class SessionSounds;

// The start countdown that every session screen shows before shooting: whole seconds counted down
// on the frame clock, a beep for each second from `initBeepValue` down to 1, the start clip at 0 and
// one end event. The screens' countdowns differ only in what they show, so each overrides ShowValue.
class CountdownCore : public Component {
    Q_OBJECT
    Q_PROPERTY(int initBeepValue MEMBER initBeepValue NOTIFY initBeepValueChanged)
    Q_PROPERTY(bool running READ IsRunning NOTIFY runningChanged)
    QML_ANONYMOUS

public:
    explicit CountdownCore(QObject* parent = nullptr);

    int initBeepValue = 10;
    // A run's countdown silences what still plays; a countdown beside a form has no say in sound.
    bool silencesAudio = true;

    // Silences every sound and starts (or restarts) the countdown at `seconds`.
    Q_INVOKABLE void SetTimer(int seconds);
    // Ends the countdown where it is: no start clip and no end event.
    Q_INVOKABLE void Stop();
    void SetSounds(SessionSounds* value) { sounds = value; }
    SessionSounds* Sounds() const { return sounds; }

    bool IsRunning() const { return running; }
    double TimeLeft() const { return timeLeft; }

signals:
    void initBeepValueChanged();
    void runningChanged();
    // Raised once when the countdown reaches 0 (the name is the screens' own).
    void endCountown();

protected:
    virtual void ShowValue(int seconds) = 0;
    void Update(double deltaTime) override;

private:
    void SetRunning(bool value);

    bool running = false;
    double timeLeft = 0;
    int nextSoundValue = 10;
    SessionSounds* sounds = nullptr;
};
