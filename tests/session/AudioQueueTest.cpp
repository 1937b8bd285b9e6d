/*
 * Checks the sound queue's order, timing and cutting rules by queueing entries, stepping frames,
 * and comparing what the fake player was told with what is left in the queue. Timing checks allow
 * a few frames of delay, because the queue moves on only when a frame is stepped, while a shot is
 * expected to reach the player without waiting for one. The last tests cover refused entries,
 * copying an entry, and silencing tied to an item's visibility.
 */
#include "AudioFixture.h"
#include "session/audio/AudioStopper.h"
#include "session/audio/SessionSounds.h"

#include <QQuickItem>

using Tag = AudioQueueEntry::Tag;

namespace {

AudioQueueEntryPtr Entry(const char* clip, float pause = 0.0f, Tag tag = Tag::None)
{
    // The clip is known by name alone, so it sounds only if the fixture has written a file of that
    // name.
    return std::make_shared<AudioQueueEntry>(AudioClip{QString::fromLatin1(clip)}, pause, tag);
}

} // namespace

using AudioQueue = AudioFixture;

TEST_F(AudioQueue, ClipsFollowOneAnotherWithoutOverlapAndPausesHoldTheNext)
{
    auto ready = audio->Enqueue(Entry("ready"));     // 0.5 s
    auto fire = audio->Enqueue(Entry("fire", 1.0f)); // 0.25 s, then 1 s of quiet
    audio->Enqueue(Entry("beep"));
    RunUntilQuiet();

    // ASSERT, because the next line reads three elements of `starts`.
    ASSERT_EQ(Started(), (QStringList{"ready", "fire", "beep"}));
    const double readyAt = starts[0].second, fireAt = starts[1].second, beepAt = starts[2].second;
    // Removed on the first frame after the clip has ended, the next one starts on the frame after.
    EXPECT_GE(fireAt - readyAt, 0.5);
    // Two frames of delay at most, so `fire` starts no later than about 0.533 s after `ready`. The
    // 1e-9 absorbs rounding from adding up frame times.
    EXPECT_LE(fireAt - readyAt, 0.5 + 2 * kFrame + 1e-9);
    EXPECT_GE(beepAt - fireAt, 0.25 + 1.0);
    // The pause may cost one more frame: 0.25 + 1.0 + 3/60 makes 1.30 s at the latest.
    EXPECT_LE(beepAt - fireAt, 0.25 + 1.0 + 3 * kFrame + 1e-9);
    EXPECT_TRUE(ready->startedPlaying && ready->finishedPlaying && fire->finishedPlaying);
}

TEST_F(AudioQueue, SilenceHoldsTheQueueForItsLength)
{
    audio->EnqueueSlience(0.75f);
    audio->Enqueue(Entry("beep"));
    // Stops short of the 0.75 s, when the beep must still be waiting.
    t.Run(0.7, kFrame);
    EXPECT_TRUE(starts.empty());
    RunUntilQuiet();
    ASSERT_EQ(Started(), QStringList{"beep"});
    // Compared with the clock itself and not with an earlier start, so this relies on the clock
    // being at 0 when the silence was queued. The latest start allowed is about 0.817 s.
    EXPECT_GE(starts[0].second, 0.75);
    EXPECT_LE(starts[0].second, 0.75 + 4 * kFrame);
}

TEST_F(AudioQueue, AShotPlaysInTheSameFrameAndTheSoundItCutStartsAgain)
{
    auto ready = audio->Enqueue(Entry("ready"));
    // `ready` lasts 0.5 s, so the shot lands in the middle of it.
    t.Run(0.2, kFrame);
    ASSERT_EQ(player->Current(), "ready");

    const quint64 frame = t.frames().FrameCount();
    audio->PlayShot({"shot"});
    // No frame has passed: the shot is already at the player, READY stopped.
    EXPECT_EQ(t.frames().FrameCount(), frame);
    EXPECT_EQ(player->Current(), "shot");
    // mid(1) skips the "start ready" from before the shot. The halt has to come before the new
    // start.
    EXPECT_EQ(player->calls.mid(1), (QStringList{"halt", "start shot"}));
    ASSERT_EQ(audio->SoundQueue().size(), 2u);
    // This compares pointers: the cut sound waits behind the shot as a new entry with its progress
    // cleared, which is what lets it play again from the beginning.
    EXPECT_NE(audio->SoundQueue()[1], ready); // a fresh copy, not yet played
    EXPECT_FALSE(audio->SoundQueue()[1]->startedPlaying);

    RunUntilQuiet();
    EXPECT_EQ(Started(), (QStringList{"ready", "shot", "ready"}));
    EXPECT_GE(starts[2].second - starts[1].second, 0.2);
}

TEST_F(AudioQueue, AShotSilencesTimeReadoutsAndEarlierShotsButKeepsTheScore)
{
    audio->PlayScoreAndTime(7, 3.45f, true, true);
    audio->Enqueue(Entry("beep"));
    audio->PlayShot({"shot"});
    // No frame passes between the two shots, yet "shot" is among the started clips below, because
    // PlayShot hands its clip to the player at once.
    audio->PlayShot({"steel"}); // the second shot replaces the first
    std::vector<Tag> tags;
    for (const auto& entry : audio->SoundQueue())
        tags.push_back(entry->tag);
    // The score keeps both of its entries, the silence before it and the digit, while everything
    // from the time readout is gone. The untagged beep is untouched.
    EXPECT_EQ(tags, (std::vector<Tag>{Tag::Shot, Tag::ScoreReadout, Tag::ScoreReadout, Tag::None}));
    EXPECT_EQ(Clips(audio->SoundQueue()), (QStringList{"steel", "-", "digit_7", "beep"}));

    RunUntilQuiet();
    EXPECT_EQ(Started(), (QStringList{"shot", "steel", "digit_7", "beep"}));
}

TEST_F(AudioQueue, AShotWithNoClipOnlyRemovesWhatItWouldCut)
{
    audio->PlayTime(1.5f, 0.0f);
    audio->Enqueue(Entry("beep"));
    // One frame puts the readout at the player, so that removing it has to halt something.
    t.Step(kFrame);
    // With no clip there is no entry to return, but the time readout is cleared as for any other
    // shot.
    EXPECT_EQ(audio->PlayShot({}), nullptr);
    EXPECT_EQ(Clips(audio->SoundQueue()), QStringList{"beep"});
    EXPECT_TRUE(player->calls.contains("halt")); // the readout at the head was stopped
}

TEST_F(AudioQueue, StoppingATagBehindTheHeadLetsTheHeadPlayOn)
{
    audio->Enqueue(Entry("ready"));
    audio->Enqueue(Entry("digit_3", 0.0f, Tag::ScoreReadout));
    audio->Enqueue(Entry("beep"));
    // A second entry with the tag, apart from the first, shows that the whole queue is searched
    // and not just the next entry.
    audio->Enqueue(Entry("digit_4", 0.0f, Tag::ScoreReadout));
    t.Step(kFrame);
    audio->StopAllWithTag(Tag::ScoreReadout);
    EXPECT_EQ(player->Current(), "ready");
    EXPECT_FALSE(player->calls.contains("halt"));
    EXPECT_EQ(Clips(audio->SoundQueue()), (QStringList{"ready", "beep"}));

    // Tag::None is matched like any other tag, so it removes the untagged `ready` and `beep`.
    audio->StopAllWithTag(Tag::None); // now the head goes too
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(audio->IsQueueEmpty());
}

TEST_F(AudioQueue, ANewCountdownBeepReplacesOneStillWaiting)
{
    SessionSounds sounds(audio, {.countdownClip = [] { return AudioClip{"beep"}; }});
    audio->Enqueue(Entry("ready"));
    // Puts `ready` at the player, so the first countdown beep is still waiting when the second is
    // asked for.
    t.Step(kFrame);
    sounds.PlayCountdown();
    sounds.PlayCountdown();
    EXPECT_EQ(Clips(audio->SoundQueue()), (QStringList{"ready", "beep"}));
    RunUntilQuiet();
    EXPECT_EQ(Started(), (QStringList{"ready", "beep"}));
}

TEST_F(AudioQueue, StopAllCancelsAPauseSoTheNextSoundStartsOnTheNextFrame)
{
    audio->Enqueue(Entry("beep", 5.0f));
    // The beep lasts 0.1 s and its entry leaves the queue when it ends, so the queue is empty
    // while the 5 s pause still runs.
    t.Run(0.2, kFrame); // the beep is over, its pause holds
    ASSERT_TRUE(audio->IsQueueEmpty());
    ASSERT_GT(audio->PauseEndTime(), t.clock().Now());

    audio->StopAll();
    EXPECT_EQ(audio->PauseEndTime(), 0.0);
    // If the old pause still held, `ready` would wait almost 5 s instead of starting on this one
    // step.
    audio->Enqueue(Entry("ready"));
    t.Step(kFrame);
    EXPECT_EQ(Started(), (QStringList{"beep", "ready"}));

    audio->StopAll(); // also stops the clip that plays and empties the queue
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(audio->IsQueueEmpty());
}

TEST_F(AudioQueue, AClipThePlayerDoesNotHaveNeverHoldsTheQueue)
{
    audio->Enqueue(Entry("not_bundled"));
    audio->Enqueue(Entry("beep"));
    // Three frames are enough to drop the unknown clip and start the beep. The unknown clip never
    // shows up in Started(), as the player reports no start for it.
    t.Step(kFrame);
    t.Step(kFrame);
    t.Step(kFrame);
    EXPECT_EQ(Started(), QStringList{"beep"});
}

TEST_F(AudioQueue, AMissingEntryIsRefusedWithAnError)
{
    ErrorLog log;
    EXPECT_EQ(audio->Enqueue(nullptr), nullptr);
    EXPECT_EQ(audio->PlayImmediately(nullptr), nullptr);
    EXPECT_TRUE(audio->IsQueueEmpty());
    // One error for each of the two refused calls; ASSERT guards the access to lines[0].
    ASSERT_EQ(log.lines.size(), 2);
    EXPECT_EQ(log.lines[0], "AudioManager: Cannot play null audio queue entry! If trying to enqueue silence, create an "
                            "entry with a null clip.");
}

TEST_F(AudioQueue, ACopiedEntryKeepsItsSoundButNotItsProgress)
{
    AudioQueueEntry played(AudioClip{"ready"}, 0.5f, Tag::Countdown);
    // Both flags are set, so the check below shows that the copy clears them and does not just
    // find them unset.
    played.startedPlaying = played.finishedPlaying = true;
    const AudioQueueEntry copy(played);
    EXPECT_EQ(copy.clip.name, "ready");
    EXPECT_EQ(copy.extraDuration, 0.5f);
    EXPECT_EQ(copy.tag, Tag::Countdown);
    EXPECT_FALSE(copy.startedPlaying || copy.finishedPlaying);
}

TEST_F(AudioQueue, AnAudioStopperSilencesWhenItsItemIsShownOrHiddenAsAsked)
{
    const struct {
        bool onEnable, onDisable;
        bool quietAfterShow, quietAfterHide;
    } cases[] = {{true, false, true, false}, {false, true, false, true}, {false, false, false, false}};
    // Each case tests showing and hiding separately, with `ready` queued again before each change.
    // The StopAll() calls clear what a change left behind, so one step cannot affect the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "on enable " << c.onEnable << ", on disable " << c.onDisable);
        QQuickItem item;
        // An item is visible by default. Hiding it before the stopper is attached makes
        // setVisible(true) a real change and keeps this first hide out of the test.
        item.setVisible(false);
        AudioStopper stopper;
        stopper.onEnable = c.onEnable;
        stopper.onDisable = c.onDisable;
        stopper.AttachTo(&item);

        audio->Enqueue(Entry("ready"));
        item.setVisible(true);
        EXPECT_EQ(audio->IsQueueEmpty(), c.quietAfterShow);
        audio->StopAll();
        audio->Enqueue(Entry("ready"));
        item.setVisible(false);
        EXPECT_EQ(audio->IsQueueEmpty(), c.quietAfterHide);
        audio->StopAll();
    }
}
