/*
 * Turns an engine's requests into queue entries: each play method asks a stored provider for a
 * clip or a switch and passes the answer to the AudioManager. The two factories fill in the
 * providers, first the shared ones and then those that differ by kind of run. The play methods
 * therefore need not know which kind they serve.
 */
#include "session/audio/SessionSounds.h"

#include "session/audio/AudioManager.h"

using Tag = AudioQueueEntry::Tag;

namespace {

// The providers both sets share, over the settings of their kind of run.
template <typename Settings>
SessionSounds::Callbacks SharedProviders(AudioManager* m, Settings (AudioManager::*settings)() const)
{
    SessionSounds::Callbacks c;
    // The settings getter is called inside the lambda, so the choice is made when the sound is
    // asked for. One setting, countdownSound, switches both the beep and the start tone. The
    // lambdas hold a plain pointer, so the manager must outlive this set.
    c.countdownClip = [m, settings] { return (m->*settings)().countdownSound ? m->countdownSound : AudioClip{}; };
    c.startClip = [m, settings] { return (m->*settings)().countdownSound ? m->startSound : AudioClip{}; };
    c.readyClip = [m, settings] { return m->GetReadyClip((m->*settings)().readySound); };
    c.fireClip = [m, settings] { return m->GetFireClip((m->*settings)().fireSound); };
    c.shotClip = [m, settings] { return m->GetShotClip((m->*settings)().gunShotSound); };
    c.endSessionClip = [m] { return m->endOfTrainingClip; };
    return c;
}

} // namespace

// A training reads scores and times aloud as the user asks, and has no miss or victory sounds.
std::unique_ptr<SessionSounds> SessionSounds::MakeTrainingSounds(AudioManager* m)
{
    Callbacks c = SharedProviders(m, &AudioManager::GetTrainingSettings);
    c.activeShotScore = [m] { return m->GetTrainingSettings().shotScoreAudioFeedback; };
    c.activeShotTime = [m] { return m->GetTrainingSettings().shotTimeAudioFeedback; };
    return std::make_unique<SessionSounds>(m, std::move(c));
}

// A competition never reads scores or times aloud.
std::unique_ptr<SessionSounds> SessionSounds::MakeCompeteSounds(AudioManager* m)
{
    Callbacks c = SharedProviders(m, &AudioManager::GetCompeteSettings);
    c.missClip = [m] { return m->missClip; };
    c.badgeEarnedClip = [m] { return m->badgeEarnedClip; };
    c.matchVictoryClip = [m] { return m->matchVictoryClip; };
    c.tournamentVictoryClip = [m] { return m->tournamentVictoryClip; };
    return std::make_unique<SessionSounds>(m, std::move(c));
}

AudioQueueEntryPtr SessionSounds::Queue(const std::function<AudioClip()>& provider)
{
    // Tag::None keeps these entries out of reach of the removals made for shots, time readouts and
    // countdowns.
    return manager->Enqueue(std::make_shared<AudioQueueEntry>(Ask(provider), 0.0f, Tag::None));
}

AudioQueueEntryPtr SessionSounds::PlayCountdown()
{
    // The removal must come first, since the new beep carries the same tag and would be erased
    // with the old one. With the beep switched off, a silent entry is queued instead.
    manager->StopAllWithTag(Tag::Countdown);
    return manager->Enqueue(std::make_shared<AudioQueueEntry>(Ask(callbacks.countdownClip), 0.0f, Tag::Countdown));
}

AudioQueueEntryPtr SessionSounds::PlayStart()
{
    return Queue(callbacks.startClip);
}

AudioQueueEntryPtr SessionSounds::PlayReady()
{
    return Queue(callbacks.readyClip);
}

AudioQueueEntryPtr SessionSounds::PlayFire()
{
    return Queue(callbacks.fireClip);
}

AudioQueueEntryPtr SessionSounds::PlayBadgeEarned()
{
    return Queue(callbacks.badgeEarnedClip);
}

AudioQueueEntryPtr SessionSounds::PlayMatchVictory()
{
    return Queue(callbacks.matchVictoryClip);
}

AudioQueueEntryPtr SessionSounds::PlayTournamentVictory()
{
    return Queue(callbacks.tournamentVictoryClip);
}

AudioQueueEntryPtr SessionSounds::PlayEndOfSessionClip()
{
    return Queue(callbacks.endSessionClip);
}

AudioQueueEntryPtr SessionSounds::PlayShot()
{
    return manager->PlayShot(Ask(callbacks.shotClip));
}

AudioQueueEntryPtr SessionSounds::PlayMiss()
{
    // A set without a miss clip gets null back, yet the manager still cuts off an earlier shot and
    // a time readout.
    return manager->PlayShot(Ask(callbacks.missClip));
}

AudioQueueEntryPtr SessionSounds::PlayScore(int score)
{
    // When the switch is off nothing is queued and the result is null, so callers must check it
    // before waiting on the entry.
    return Ask(callbacks.activeShotScore) ? manager->PlayScore(score, 0.0f) : nullptr;
}

AudioQueueEntryPtr SessionSounds::PlayTime(float time)
{
    return Ask(callbacks.activeShotTime) ? manager->PlayTime(time, 0.0f) : nullptr;
}

AudioQueueEntryPtr SessionSounds::PlayScoreAndTime(int score, float time)
{
    // Unlike the two separate readouts, this gives an entry even with both switches off, because
    // the manager then queues a silence of zero length.
    return manager->PlayScoreAndTime(score, time, Ask(callbacks.activeShotScore), Ask(callbacks.activeShotTime));
}
