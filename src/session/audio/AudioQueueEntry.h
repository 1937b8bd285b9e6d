#pragma once

#include "session/audio/AudioClip.h"

#include <memory>

// One sound of the queue: a clip (or silence), the pause held after it, and a tag by which a later
// sound can cut it short.
class AudioQueueEntry {
public:
    enum class Tag {
        None = 0,
        Shot = 1,         // gunshot and miss sounds, played at once
        ScoreReadout = 2, // spoken score and the silence before it
        TimeReadout = 3,  // spoken time and the silence before it
        Countdown = 4,    // countdown beeps
    };

    AudioQueueEntry(AudioClip clip, float extraDuration, Tag tag)
        : clip(std::move(clip)),
          extraDuration(extraDuration),
          tag(tag)
    {
    }
    // A copy has not been played yet, so a sound cut short starts again from its beginning.
    AudioQueueEntry(const AudioQueueEntry& other) : AudioQueueEntry(other.clip, other.extraDuration, other.tag) {}
    AudioQueueEntry& operator=(const AudioQueueEntry&) = delete;

    AudioClip clip;
    float extraDuration = 0.0f;
    Tag tag = Tag::None;
    bool startedPlaying = false;
    bool finishedPlaying = false;
};

using AudioQueueEntryPtr = std::shared_ptr<AudioQueueEntry>;
