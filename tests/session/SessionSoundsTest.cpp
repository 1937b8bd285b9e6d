/*
 * Checks which clips the training and compete sound sets choose for the settings in the user's
 * profile. Each test changes the profile in place, calls a set and then looks at the audio queue,
 * or at the player for sounds that start at once. In the clip lists "-" stands for a silent entry,
 * which holds a place in the queue, whereas an empty list means that nothing was queued. Both sets
 * share one audio manager, so leftovers of one call have to be cleared before the next is judged.
 */
#include "session/audio/SessionSounds.h"
#include "AudioFixture.h"
#include "backend/embedded/EmbeddedClient.h"
#include "data/hub/DataManager.h"

using Tag = AudioQueueEntry::Tag;
using Constants::GunShotSoundType;
using Constants::SoundModeType;

// The sound sets over the real data hub, with the profile's settings changed between sounds.
class SessionSoundsTest : public AudioFixture {
protected:
    SessionSoundsTest()
    {
        const QString dir = t.dataDir();
        // The directory is captured by value because the factory may be called after this
        // constructor has returned.
        RegisterDataServices(t.runtime(), [dir] { return Backend::MakeEmbeddedClient({dir}); });
        // The hub is given the same object the tests hold, so a setting changed through the
        // pointer reaches the sets without another SetValue.
        DataManager::Instance()->UserData->SetValueWithoutNotify(profile);
    }

    // What one call queues (or plays at once), from an empty queue.
    QStringList Queued(const std::function<void()>& play)
    {
        // Without this, entries of an earlier call would be counted as this one's. The queue is
        // left filled afterwards, so a test can still inspect its entries.
        audio->StopAll();
        play();
        return Clips(audio->SoundQueue());
    }

    std::shared_ptr<UserProfile> profile = std::make_shared<UserProfile>();
};

TEST_F(SessionSoundsTest, EachSetIsMadeOnceAndFollowsTheProfileAtEverySound)
{
    SessionSounds* training = audio->GetTrainingSounds();
    EXPECT_EQ(audio->GetTrainingSounds(), training);
    EXPECT_EQ(audio->GetCompeteSounds(), audio->GetCompeteSounds());
    EXPECT_NE(audio->GetCompeteSounds(), training);

    auto& settings = profile->trainingSettings;
    const struct {
        SoundModeType mode;
        QString ready, fire;
    } modes[] = {{SoundModeType::Off, "-", "-"},
                 {SoundModeType::Sound, "ready_tone", "fire_tone"},
                 {SoundModeType::Voice, "ready", "fire"}};
    for (const auto& m : modes) {
        settings.readySound = settings.fireSound = m.mode;
        EXPECT_EQ(Queued([&] { training->PlayReady(); }), QStringList{m.ready});
        EXPECT_EQ(Queued([&] { training->PlayFire(); }), QStringList{m.fire});
    }

    settings.countdownSound = true;
    EXPECT_EQ(Queued([&] { training->PlayCountdown(); }), QStringList{"beep"});
    EXPECT_EQ(Queued([&] { training->PlayStart(); }), QStringList{"start"});
    settings.countdownSound = false; // silent entries keep the order of the run
    EXPECT_EQ(Queued([&] { training->PlayCountdown(); }), QStringList{"-"});
    // Queued leaves its result in place, so the silent entry can be checked for the tag a real
    // beep would have.
    EXPECT_EQ(audio->SoundQueue().front()->tag, Tag::Countdown);
    // The start sound obeys countdownSound too; the end clip below still plays with it off.
    EXPECT_EQ(Queued([&] { training->PlayStart(); }), QStringList{"-"});
    EXPECT_EQ(Queued([&] { training->PlayEndOfSessionClip(); }), QStringList{"end"});
}

TEST_F(SessionSoundsTest, TheGunshotFollowsItsSettingAndNoneCutsWithoutASound)
{
    SessionSounds* training = audio->GetTrainingSounds();
    auto& settings = profile->trainingSettings;
    settings.gunShotSound = GunShotSoundType::Steel;
    training->PlayShot();
    EXPECT_EQ(player->Current(), "steel");

    settings.gunShotSound = GunShotSoundType::GunShot;
    training->PlayShot();
    EXPECT_EQ(player->Current(), "shot");

    settings.gunShotSound = GunShotSoundType::None;
    // Puts a readout behind the shot, so that the cut has both a playing sound and waiting entries
    // to remove.
    audio->PlayTime(2.0f, 0.0f);
    EXPECT_EQ(training->PlayShot(), nullptr);
    EXPECT_TRUE(audio->IsQueueEmpty()); // the earlier shot and the time readout are gone
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SessionSoundsTest, ATrainingReadsAloudWhatTheShooterAsksFor)
{
    SessionSounds* training = audio->GetTrainingSounds();
    auto& settings = profile->trainingSettings;
    const struct {
        bool score, time;
        // A silent entry leads, the score adds one and the time five (digit, point, two digits,
        // "seconds"): 1 + 1 + 5 = 7. With both off the silent entry remains.
        qsizetype entries; // of PlayScoreAndTime(6, 1.5)
    } cases[] = {{true, true, 7}, {true, false, 2}, {false, true, 6}, {false, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "score " << c.score << ", time " << c.time);
        settings.shotScoreAudioFeedback = c.score;
        settings.shotTimeAudioFeedback = c.time;
        EXPECT_EQ(Queued([&] { training->PlayScoreAndTime(6, 1.5f); }).size(), c.entries);
        // Unlike PlayScoreAndTime, the single readouts queue nothing at all when switched off.
        EXPECT_EQ(Queued([&] { training->PlayScore(6); }), c.score ? QStringList{"digit_6"} : QStringList{});
        EXPECT_EQ(Queued([&] { training->PlayTime(1.5f); }).size(), c.time ? 5 : 0);
    }

    // A training has no miss sound: a miss only cuts what a shot would cut.
    audio->PlayTime(3.0f, 0.0f);
    // Queued behind the time on purpose: the miss removes the time's entries and leaves this score
    // waiting.
    audio->PlayScore(4, 0.0f);
    EXPECT_EQ(training->PlayMiss(), nullptr);
    EXPECT_EQ(Clips(audio->SoundQueue()), QStringList{"digit_4"});
    EXPECT_EQ(Queued([&] { training->PlayBadgeEarned(); }), QStringList{"-"});
}

TEST_F(SessionSoundsTest, ACompetitionUsesItsOwnSettingsAndNeverReadsAloud)
{
    SessionSounds* compete = audio->GetCompeteSounds();
    // The two halves of the profile disagree, so a set reading the wrong one would play "shot"
    // instead of "steel" or read the time aloud.
    profile->trainingSettings.gunShotSound = GunShotSoundType::GunShot;
    profile->trainingSettings.shotTimeAudioFeedback = true;
    profile->competeSettings.gunShotSound = GunShotSoundType::Steel;
    profile->competeSettings.readySound = SoundModeType::Voice;

    compete->PlayShot();
    EXPECT_EQ(player->Current(), "steel");
    EXPECT_EQ(Queued([&] { compete->PlayReady(); }), QStringList{"ready"});
    EXPECT_EQ(Queued([&] { compete->PlayScoreAndTime(9, 2.0f); }), QStringList{"-"});
    // The silent entry adds no pause either, so it does not hold up the sounds after it.
    EXPECT_EQ(audio->SoundQueue().front()->extraDuration, 0.0f);
    EXPECT_EQ(Queued([&] { compete->PlayScore(9); }), QStringList{});

    compete->PlayMiss();
    EXPECT_EQ(player->Current(), "miss");
    EXPECT_EQ(Queued([&] { compete->PlayBadgeEarned(); }), QStringList{"badge"});
    EXPECT_EQ(Queued([&] { compete->PlayMatchVictory(); }), QStringList{"match"});
    EXPECT_EQ(Queued([&] { compete->PlayTournamentVictory(); }), QStringList{"tournament"});
    EXPECT_EQ(Queued([&] { compete->PlayEndOfSessionClip(); }), QStringList{"end"});
}

TEST_F(SessionSoundsTest, ASettingThisVersionDoesNotKnowPlaysNothingAndSaysSo)
{
    SessionSounds* training = audio->GetTrainingSounds();
    // Values outside the known settings: READY falls back to a silent entry and the gunshot to a
    // null result, each with one logged line naming the number.
    profile->trainingSettings.readySound = static_cast<SoundModeType>(7);
    profile->trainingSettings.gunShotSound = static_cast<GunShotSoundType>(-1);
    ErrorLog log;
    EXPECT_EQ(Queued([&] { training->PlayReady(); }), QStringList{"-"});
    EXPECT_EQ(training->PlayShot(), nullptr);
    EXPECT_EQ(log.lines, (QStringList{"AudioManager: No READY sound for the setting 7",
                                      "AudioManager: No gunshot sound for the setting -1"}));
}
