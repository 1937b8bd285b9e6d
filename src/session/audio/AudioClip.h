#pragma once

#include <QString>

// One clip preloaded into the audio player, by its name. An empty name is no clip: an entry that
// carries none is a stretch of silence.
struct AudioClip {
    QString name;

    explicit operator bool() const { return !name.isEmpty(); }
    bool operator==(const AudioClip&) const = default;
};
