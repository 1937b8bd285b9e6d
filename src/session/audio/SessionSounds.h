#pragma once

#include "session/audio/AudioQueueEntry.h"

#include <functional>
#include <memory>

class AudioManager;

// The face of the sound queue that an engine uses: one set for trainings and one for competitions.
// Each sound is chosen by a provider that is asked afresh every time, from the user's current
// settings, so a changed setting is heard at the next sound. An absent provider means no clip, or
// false. Every operation returns the entry it queued, or none when it queued nothing.
class SessionSounds {
public:
    struct Callbacks {
        std::function<AudioClip()> countdownClip;
        std::function<AudioClip()> startClip;
        std::function<AudioClip()> shotClip;
        std::function<AudioClip()> readyClip;
        std::function<AudioClip()> fireClip;
        std::function<AudioClip()> missClip;
        std::function<AudioClip()> badgeEarnedClip;
        std::function<AudioClip()> matchVictoryClip;
        std::function<AudioClip()> tournamentVictoryClip;
        std::function<bool()> activeShotScore;
        std::function<bool()> activeShotTime;
        std::function<AudioClip()> endSessionClip;
    };

    SessionSounds(AudioManager* manager, Callbacks callbacks) : manager(manager), callbacks(std::move(callbacks)) {}

    static std::unique_ptr<SessionSounds> MakeTrainingSounds(AudioManager* manager);
    static std::unique_ptr<SessionSounds> MakeCompeteSounds(AudioManager* manager);

    // A new beep replaces one that is still waiting or playing.
    AudioQueueEntryPtr PlayCountdown();
    // Without a clip these queue a silent entry all the same, so the order of a run is unchanged.
    AudioQueueEntryPtr PlayStart();
    AudioQueueEntryPtr PlayReady();
    AudioQueueEntryPtr PlayFire();
    AudioQueueEntryPtr PlayBadgeEarned();
    AudioQueueEntryPtr PlayMatchVictory();
    AudioQueueEntryPtr PlayTournamentVictory();
    AudioQueueEntryPtr PlayEndOfSessionClip();
    // At once, cutting a time readout and an earlier shot short.
    AudioQueueEntryPtr PlayShot();
    AudioQueueEntryPtr PlayMiss();
    AudioQueueEntryPtr PlayScore(int score);
    AudioQueueEntryPtr PlayTime(float time);
    AudioQueueEntryPtr PlayScoreAndTime(int score, float time);

    AudioManager* manager;
    Callbacks callbacks;

private:
    static AudioClip Ask(const std::function<AudioClip()>& provider) { return provider ? provider() : AudioClip{}; }
    static bool Ask(const std::function<bool()>& provider) { return provider && provider(); }
    AudioQueueEntryPtr Queue(const std::function<AudioClip()>& provider);
};
