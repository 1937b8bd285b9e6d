// The stored template of the audio service: which bundled clip stands for which sound. The clips
// are made at build time and bundled under :/sounds.
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "session/audio/AudioManager.h"

namespace {

AudioClip Clip(const char* name)
{
    return AudioClip{QString::fromLatin1(name)};
}

void SetStoredClips(AudioManager& m)
{
    m.countdownSound = Clip("countdown_beep");
    m.startSound = Clip("start_tone");
    // None plays nothing; Off gives neither a tone nor a word.
    m.gunShotSounds = {AudioClip{}, Clip("gunshot"), Clip("steel")};
    m.readySounds = {AudioClip{}, Clip("ready_tone"), Clip("ready_voice")};
    m.fireSounds = {AudioClip{}, Clip("fire_tone"), Clip("fire_voice")};
    m.missClip = Clip("miss");
    m.pointClip = Clip("point");
    m.secondsClip = Clip("seconds");
    m.digitClips.clear();
    for (int n = 0; n <= 10; ++n)
        m.digitClips.push_back(AudioClip{QStringLiteral("digit_%1").arg(n)});
    m.endOfTrainingClip = Clip("end_of_training");
    m.badgeEarnedClip = Clip("badge_earned");
    m.matchVictoryClip = Clip("match_victory");
    m.tournamentVictoryClip = Clip("tournament_victory");
}

} // namespace

void RegisterSessionServices(Runtime& runtime)
{
    runtime.Services().AddTemplate(QStringLiteral("AudioManager"), [&runtime] {
        auto* manager = new AudioManager(&runtime.GetDevice().GetAudioPlayer());
        SetStoredClips(*manager);
        manager->PreloadClips(QStringLiteral(":/sounds"));
        return manager;
    });
}
