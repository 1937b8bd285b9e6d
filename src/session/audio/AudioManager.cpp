/*
 * Plays queued sounds one after another, moving forward by one step per frame. Queueing appends an
 * entry and subscribes to the frame loop; Step then starts the head, waits for the player to fall
 * quiet, marks the entry finished, sets its pause and drops it, and unsubscribes once the queue is
 * empty. PlayImmediately skips the wait by starting its entry itself. A spoken time is split into
 * one entry per clip, so it runs through the same queue, and tags let a group of entries be
 * removed together.
 */
#include "session/audio/AudioManager.h"

#include "data/hub/DataManager.h"
#include "platform/device/AudioPlayer.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "session/audio/SessionSounds.h"

#include <QDebug>

#include <cmath>

namespace {

AudioQueueEntryPtr Entry(const AudioClip& clip, float extraDuration, AudioQueueEntry::Tag tag)
{
    return std::make_shared<AudioQueueEntry>(clip, extraDuration, tag);
}

} // namespace

AudioManager::AudioManager(AudioPlayer* source, QObject* parent) : QObject(parent), source(source)
{
    setObjectName(QStringLiteral("AudioManager"));
}

AudioManager::~AudioManager()
{
    // The frame loop still lists this object while subscribed_ is set. The runtime may already be
    // gone at shutdown, so its existence is checked before it is used.
    if (subscribed_ && Runtime::Exists())
        Runtime::Current().Frames().Unsubscribe(this);
}

double AudioManager::Now() const
{
    return Runtime::Current().Frames().Now();
}

void AudioManager::PreloadClips(const QString& folder)
{
    if (!source)
        return;
    for (const AudioClip& clip : AllClips())
        source->Preload(clip.name, folder + QLatin1Char('/') + clip.name + QStringLiteral(".wav"));
}

std::vector<AudioClip> AudioManager::AllClips() const
{
    std::vector<AudioClip> all = {countdownSound,  startSound,       missClip,
                                  pointClip,       secondsClip,      endOfTrainingClip,
                                  badgeEarnedClip, matchVictoryClip, tournamentVictoryClip};
    for (const auto* clips : {&gunShotSounds, &readySounds, &fireSounds})
        all.insert(all.end(), clips->begin(), clips->end());
    all.insert(all.end(), digitClips.begin(), digitClips.end());
    // Unset clips have no file to load. The sort must come before std::unique, which drops only
    // neighbouring duplicates; a clip used for two sounds is then preloaded once.
    std::erase_if(all, [](const AudioClip& clip) { return !clip; });
    std::sort(all.begin(), all.end(), [](const AudioClip& a, const AudioClip& b) { return a.name < b.name; });
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

SessionSounds* AudioManager::GetTrainingSounds()
{
    // Made on first use and kept; the manager owns the set, so callers must not delete the
    // returned pointer.
    if (!trainingSounds)
        trainingSounds = SessionSounds::MakeTrainingSounds(this);
    return trainingSounds.get();
}

SessionSounds* AudioManager::GetCompeteSounds()
{
    if (!competeSounds)
        competeSounds = SessionSounds::MakeCompeteSounds(this);
    return competeSounds.get();
}

AudioQueueEntryPtr AudioManager::Enqueue(AudioQueueEntryPtr entry)
{
    if (!entry) {
        qCritical().noquote() << objectName() +
                                     QStringLiteral(": Cannot play null audio queue entry! If trying to enqueue "
                                                    "silence, create an entry with a null clip.");
        return nullptr;
    }
    soundQueue.push_back(entry);
    // Step unsubscribes when the queue runs dry, so each addition has to make sure that frames are
    // coming again.
    Watch();
    return entry;
}

AudioQueueEntryPtr AudioManager::EnqueueSlience(float duration)
{
    return Enqueue(Entry({}, duration, Tag::None));
}

AudioQueueEntryPtr AudioManager::PlayImmediately(AudioQueueEntryPtr entry)
{
    if (!entry)
        return Enqueue(nullptr);
    if (source)
        source->Stop();
    // A pause left by an earlier entry would otherwise keep Step from moving past the new one
    // until it ran out.
    pauseEndTime = 0.0;
    if (soundQueue.empty()) {
        soundQueue.push_back(entry);
    } else {
        // The head is replaced by a fresh copy with both flags false, so StartHead will accept it
        // again. With A playing and B waiting, the queue becomes new, copy of A, B. A caller that
        // kept the pointer to A will not see it marked finished, because the copy takes its place.
        auto interrupted = std::make_shared<AudioQueueEntry>(*soundQueue.front());
        soundQueue.pop_front();
        soundQueue.push_front(interrupted);
        soundQueue.push_front(entry);
    }
    Watch();
    StartHead();
    return entry;
}

AudioQueueEntryPtr AudioManager::PlayShot(const AudioClip& clip)
{
    // Both removals come before PlayImmediately, which would otherwise copy the playing shot or
    // digit and play it again afterwards. They also come before the clip check, so a shot without
    // a clip still silences the old ones.
    StopAllWithTag(Tag::TimeReadout);
    StopAllWithTag(Tag::Shot);
    if (!clip)
        return nullptr;
    return PlayImmediately(Entry(clip, 0.0f, Tag::Shot));
}

AudioQueueEntryPtr AudioManager::PlayScore(int score, float extraDuration)
{
    // Zero has its own clip. A score without a digit clip yields an empty clip, so a silent entry
    // is queued and its pause still holds.
    return Enqueue(Entry(score == 0 ? missClip : GetDigit(score), extraDuration, Tag::ScoreReadout));
}

AudioQueueEntryPtr AudioManager::PlayTime(float time, float extraDuration)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // check precedes the first Enqueue, so a refused time leaves no partial readout behind.
    if (!(time >= minTime && time <= maxTime)) {
        qCritical().noquote() << Localisation::Format(
            QStringLiteral("{0}: Cannot read a {1} because it is not between {2} and {3}"),
            {objectName(), QString::number(time), QString::number(minTime), QString::number(maxTime)});
        return nullptr;
    }
    // In single precision and truncated, digit by digit, as the readout has always sounded.
    Enqueue(Entry(GetDigit(int(std::trunc(time))), 0.0f, Tag::TimeReadout));
    Enqueue(Entry(pointClip, 0.0f, Tag::TimeReadout));
    float fraction = std::fmod(time, 1.0f);
    // For 3.25 the fraction is 0.25: the first round makes 2.5, queues 2 and keeps 0.5; the second
    // makes 5.0 and queues 5. The whole readout is 3, point, 2, 5, seconds.
    for (int i = 0; i < timePrecision; ++i) {
        fraction *= 10.0f;
        Enqueue(Entry(GetDigit(int(std::trunc(fraction))), 0.0f, Tag::TimeReadout));
        fraction = std::fmod(fraction, 1.0f);
    }
    // The last entry is returned, so its finishedPlaying tells the caller that the whole readout
    // is over.
    return Enqueue(Entry(secondsClip, extraDuration, Tag::TimeReadout));
}

AudioQueueEntryPtr AudioManager::PlayScoreAndTime(int score, float time, bool playScore, bool playTime)
{
    if (playScore) {
        // An empty clip with a pause is a silence. It carries the tag of the readout it leads
        // into, so StopAllWithTag removes both together.
        Enqueue(Entry({}, scoreAndTimeDelay, Tag::ScoreReadout));
        auto spoken = PlayScore(score, scoreAndTimeSpacing);
        return playTime ? PlayTime(time, 0.0f) : spoken;
    }
    if (playTime) {
        Enqueue(Entry({}, scoreAndTimeDelay, Tag::TimeReadout));
        return PlayTime(time, 0.0f);
    }
    // With neither readout wanted, a silence of zero length still gives the caller an entry to
    // wait for.
    return EnqueueSlience(0.0f);
}

void AudioManager::StopAll()
{
    if (source)
        source->Stop();
    soundQueue.clear();
    pauseEndTime = 0.0;
}

void AudioManager::StopAllWithTag(Tag tag)
{
    if (soundQueue.empty())
        return;
    // The head has to be examined before the erase, while it still tells whose sound the player
    // holds. pauseEndTime is left alone, so a pause already running still delays the next entry.
    if (soundQueue.front()->tag == tag && source)
        source->Stop();
    std::erase_if(soundQueue, [tag](const AudioQueueEntryPtr& entry) { return entry->tag == tag; });
}

AudioClip AudioManager::GetDigit(int n) const
{
    // Returns an empty clip when out of range, which the queue treats as silence, so a readout
    // goes on without that digit.
    if (n < 0 || n >= int(digitClips.size())) {
        qCritical().noquote() << Localisation::Format(
            QStringLiteral("{0}: Cannot read {1} because it is not between {2} and {3}"),
            {objectName(), QString::number(n), QStringLiteral("0"), QString::number(digitClips.size())});
        return {};
    }
    return digitClips[size_t(n)];
}

AudioClip AudioManager::Pick(const std::array<AudioClip, 3>& clips, int index, const char* kind) const
{
    // A value this version does not know (stored by a newer one) plays nothing rather than
    // failing in the middle of a run.
    if (index < 0 || index >= int(clips.size())) {
        qCritical().noquote()
            << QStringLiteral("%1: No %2 sound for the setting %3").arg(objectName(), QLatin1String(kind)).arg(index);
        return {};
    }
    return clips[size_t(index)];
}

AudioClip AudioManager::GetShotClip(Constants::GunShotSoundType type) const
{
    return Pick(gunShotSounds, int(type), "gunshot");
}

AudioClip AudioManager::GetReadyClip(Constants::SoundModeType mode) const
{
    return Pick(readySounds, int(mode), "READY");
}

AudioClip AudioManager::GetFireClip(Constants::SoundModeType mode) const
{
    return Pick(fireSounds, int(mode), "FIRE");
}

std::shared_ptr<UserProfile> AudioManager::GetProfile() const
{
    // Null both when there is no hub and when the hub has no profile yet; the two settings getters
    // below turn that into default settings.
    auto* hub = DataManager::Instance();
    return hub ? hub->UserData_Value() : nullptr;
}

UserProfile::TrainingSettingsContainer AudioManager::GetTrainingSettings() const
{
    auto profile = GetProfile();
    return profile ? profile->trainingSettings : UserProfile::TrainingSettingsContainer{};
}

UserProfile::CompeteSettingsContainer AudioManager::GetCompeteSettings() const
{
    auto profile = GetProfile();
    return profile ? profile->competeSettings : UserProfile::CompeteSettingsContainer{};
}

// The frame's delta is ignored because pauses are kept as absolute times on the frame clock.
void AudioManager::FrameStep(double)
{
    Step();
}

void AudioManager::Step()
{
    // A running pause and a sounding player both block the queue. Past this point each call makes
    // one move: rest, start the head, or finish it. The next entry therefore starts in a later
    // frame than the one that finished its predecessor.
    if (Now() < pauseEndTime || (source && source->IsPlaying()))
        return;
    if (soundQueue.empty()) {
        // Nothing left to do until something is queued: the frames may rest.
        Runtime::Current().Frames().Unsubscribe(this);
        subscribed_ = false;
        return;
    }
    const AudioQueueEntryPtr head = soundQueue.front();
    if (!head->startedPlaying) {
        StartHead();
        return;
    }
    // An entry started in this frame (a shot played at once) is over no sooner than the next one.
    if (headStartedInFrame_ == Runtime::Current().Frames().FrameCount())
        return;
    head->finishedPlaying = true;
    // The pause counts from the frame that noticed the end of the clip, not from its start. A
    // silence of 0.5 seconds has no clip to wait for, so it finishes a frame after starting and
    // then holds the queue for 0.5 seconds.
    if (head->extraDuration > 0.0f)
        pauseEndTime = Now() + head->extraDuration;
    soundQueue.pop_front();
}

void AudioManager::StartHead()
{
    if (soundQueue.empty() || soundQueue.front()->startedPlaying)
        return;
    const AudioQueueEntryPtr head = soundQueue.front();
    // Set even when there is no clip or no player, so silent entries pass through the same steps
    // as sounding ones and cannot block the queue.
    head->startedPlaying = true;
    headStartedInFrame_ = Runtime::Current().Frames().FrameCount();
    if (head->clip && source)
        source->Play(head->clip.name);
}

void AudioManager::Watch()
{
    if (subscribed_)
        return;
    Runtime::Current().Frames().Subscribe(this);
    subscribed_ = true;
}
