/*
 * Counts seconds down on frame updates, passing whole values to ShowValue and beeps to the sounds,
 * then plays the start clip and raises the end event.
 */
#include "session/engine/CountdownCore.h"

#include "session/audio/AudioManager.h"
#include "session/audio/SessionSounds.h"

#include <cmath>

CountdownCore::CountdownCore(QObject* parent) : Component(parent) {}

void CountdownCore::SetTimer(int seconds)
{
    if (silencesAudio)
        if (auto* audio = AudioManager::Instance())
            audio->StopAll();
    timeLeft = seconds;
    nextSoundValue = initBeepValue;
    SetRunning(true);
    ShowValue(seconds);
}

void CountdownCore::Stop()
{
    SetRunning(false);
}

void CountdownCore::SetRunning(bool value)
{
    SetReceivesUpdates(value);
    if (running == value)
        return;
    running = value;
    emit runningChanged();
}

void CountdownCore::Update(double deltaTime)
{
    if (!running)
        return;
    timeLeft -= deltaTime;
    if (timeLeft > 0) {
        // Rounding up keeps 1 on show through the last second: 0.2 left still reads 1.
        const int shown = int(std::ceil(timeLeft));
        ShowValue(shown);
        // One request a frame; a request replaces a beep still queued, so a short countdown's
        // first frames sound as a single beep.
        if (shown <= nextSoundValue) {
            if (sounds)
                sounds->PlayCountdown();
            --nextSoundValue;
        }
        return;
    }
    if (sounds)
        sounds->PlayStart();
    timeLeft = 0;
    // Stopped before the event goes out, so a listener may call SetTimer at once without its new
    // countdown being switched off.
    SetRunning(false);
    emit endCountown();
}
