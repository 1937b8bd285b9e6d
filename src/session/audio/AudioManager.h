#pragma once

#include "data/records/Constants.h"
#include "data/records/UserProfile.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Services.h"
#include "session/audio/AudioQueueEntry.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <deque>
#include <memory>
#include <vector>

class AudioPlayer;
class Runtime;
class SessionSounds;

// Every sound of a run goes through this one queue and its one player: countdown beeps, READY and
// FIRE, the gunshot on each hit, spoken scores and times made of digit clips, and the fanfares.
// Each entry carries a tag, so that a new shot cuts a time readout short and a new countdown beep
// replaces one still waiting. The queue advances once a frame: an entry holds the player until its
// clip has ended, then its pause holds the next one.
class AudioManager final : public QObject, public SingletonComponent<AudioManager>, private FrameListener {
    Q_OBJECT

public:
    using Tag = AudioQueueEntry::Tag;

    // Not default-constructible: the service is made from its stored template, which sets the clips.
    explicit AudioManager(AudioPlayer* source, QObject* parent = nullptr);
    ~AudioManager() override;

    // Stored settings: the player and the clips. The clip arrays hold one clip per value of the
    // setting that chooses among them.
    QPointer<AudioPlayer> source;
    AudioClip countdownSound;
    AudioClip startSound;
    std::array<AudioClip, 3> gunShotSounds; // by Constants::GunShotSoundType
    std::array<AudioClip, 3> readySounds;   // by Constants::SoundModeType
    std::array<AudioClip, 3> fireSounds;    // by Constants::SoundModeType
    AudioClip missClip;
    AudioClip pointClip;
    AudioClip secondsClip;
    std::vector<AudioClip> digitClips; // zero to ten
    float scoreAndTimeDelay = 0.5f;    // silence before a score or time readout
    float scoreAndTimeSpacing = 1.0f;  // pause after the score when a time follows
    AudioClip endOfTrainingClip;
    AudioClip badgeEarnedClip;
    AudioClip matchVictoryClip;
    AudioClip tournamentVictoryClip;

    static constexpr float maxTime = 10.0f; // the highest time that can be read out, seconds
    static constexpr float minTime = 0.0f;
    static constexpr int timePrecision = 2; // decimal digits read out

    // Loads every clip named above from `folder`/<name>.wav into the player.
    void PreloadClips(const QString& folder);
    std::vector<AudioClip> AllClips() const;

    SessionSounds* GetTrainingSounds();
    SessionSounds* GetCompeteSounds();

    AudioQueueEntryPtr Enqueue(AudioQueueEntryPtr entry);
    AudioQueueEntryPtr EnqueueSlience(float duration);
    // Plays the entry before everything else; an interrupted sound plays again afterwards from its
    // beginning. The entry starts in this very frame, so a gunshot is heard with the frame that saw
    // the hit.
    AudioQueueEntryPtr PlayImmediately(AudioQueueEntryPtr entry);
    AudioQueueEntryPtr PlayShot(const AudioClip& clip);
    AudioQueueEntryPtr PlayScore(int score, float extraDuration);
    AudioQueueEntryPtr PlayTime(float time, float extraDuration);
    AudioQueueEntryPtr PlayScoreAndTime(int score, float time, bool playScore, bool playTime);
    void StopAll();
    void StopAllWithTag(Tag tag);
    bool IsQueueEmpty() const { return soundQueue.empty(); }

    AudioClip GetDigit(int n) const;
    AudioClip GetShotClip(Constants::GunShotSoundType type) const;
    AudioClip GetReadyClip(Constants::SoundModeType mode) const;
    AudioClip GetFireClip(Constants::SoundModeType mode) const;

    // The user's current preferences; the defaults until the profile has arrived.
    std::shared_ptr<UserProfile> GetProfile() const;
    UserProfile::TrainingSettingsContainer GetTrainingSettings() const;
    UserProfile::CompeteSettingsContainer GetCompeteSettings() const;

    // The pending sounds; the head is the one playing or about to play.
    const std::deque<AudioQueueEntryPtr>& SoundQueue() const { return soundQueue; }
    // No entry starts before this frame-clock time; 0 is no pause.
    double PauseEndTime() const { return pauseEndTime; }

private:
    void FrameStep(double deltaTime) override;
    void Step();
    void StartHead();
    void Watch();
    AudioClip Pick(const std::array<AudioClip, 3>& clips, int index, const char* kind) const;
    double Now() const;

    std::unique_ptr<SessionSounds> trainingSounds;
    std::unique_ptr<SessionSounds> competeSounds;
    std::deque<AudioQueueEntryPtr> soundQueue;
    double pauseEndTime = 0.0;
    quint64 headStartedInFrame_ = 0;
    bool subscribed_ = false;
};

// Stores the template of the audio service: the device's player and the bundled clips.
void RegisterSessionServices(Runtime& runtime);
