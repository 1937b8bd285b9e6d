/*
 * Clears the shared sound queue on enabling, disabling or both, as the two flags choose.
 */
#include "session/audio/AudioStopper.h"

#include "session/audio/AudioManager.h"

void AudioStopper::OnEnable()
{
    if (onEnable)
        AudioManager::Instance()->StopAll();
}

void AudioStopper::OnDisable()
{
    if (onDisable)
        AudioManager::Instance()->StopAll();
}
