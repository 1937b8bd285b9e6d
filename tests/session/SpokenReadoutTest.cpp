/*
 * Checks how scores and times become queues of spoken clips, and how those queues sound when
 * played. Most tests read the queue straight after the call, comparing clip names, tags and the
 * extra pause each entry carries; one lets the clock run and measures when the clips began. A
 * readout returns its last entry, which is where the caller's pause goes. A time outside 0 to 10
 * is refused with a null result and a logged line.
 */
#include "AudioFixture.h"

using Tag = AudioQueueEntry::Tag;

namespace {

// The whole part is one clip, so 10 is read as "digit_10" and not as two digits. Two decimals
// follow in every accepted case, even for 0 and 10.
struct TimeCase {
    float time;
    QStringList spoken; // empty: refused
};

// Digits are truncated, in single precision: a last digit can fall one below its decimal value.
const TimeCase kTimes[] = {
    {3.456f, {"digit_3", "point", "digit_4", "digit_5", "seconds"}},
    {0.23f, {"digit_0", "point", "digit_2", "digit_2", "seconds"}},
    {9.99f, {"digit_9", "point", "digit_9", "digit_8", "seconds"}},
    {1.5f, {"digit_1", "point", "digit_5", "digit_0", "seconds"}},
    {0.0f, {"digit_0", "point", "digit_0", "digit_0", "seconds"}},
    {10.0f, {"digit_10", "point", "digit_0", "digit_0", "seconds"}},
    {10.01f, {}},
    {-0.5f, {}},
};

} // namespace

using SpokenReadout = AudioFixture;

TEST_F(SpokenReadout, ATimeIsReadDigitByDigit)
{
    for (const TimeCase& c : kTimes) {
        SCOPED_TRACE(c.time);
        audio->StopAll();
        // A fresh log for each case keeps the line of a refused time from being counted against
        // the next.
        ErrorLog log;
        const auto last = audio->PlayTime(c.time, 0.75f);
        EXPECT_EQ(Clips(audio->SoundQueue()), c.spoken);
        if (c.spoken.isEmpty()) {
            EXPECT_EQ(last, nullptr);
            ASSERT_EQ(log.lines.size(), 1);
            // QString::number writes up to six significant digits, so the float 10.01 appears as
            // "10.01" and not with its binary error.
            EXPECT_EQ(log.lines[0], QStringLiteral("AudioManager: Cannot read a %1 because it is not between 0 and 10")
                                        .arg(QString::number(c.time)));
            continue;
        }
        EXPECT_TRUE(log.lines.isEmpty());
        ASSERT_EQ(last, audio->SoundQueue().back());
        for (const auto& entry : audio->SoundQueue()) {
            EXPECT_EQ(entry->tag, Tag::TimeReadout);
            // Only the closing "seconds" carries the pause; a pause on an earlier entry would
            // break the number apart.
            EXPECT_EQ(entry->extraDuration, entry == last ? 0.75f : 0.0f);
        }
    }
}

TEST_F(SpokenReadout, AScoreIsOneClipAndZeroIsAMiss)
{
    const std::pair<int, QString> cases[] = {{0, "miss"}, {7, "digit_7"}, {10, "digit_10"}, {11, "-"}, {-1, "-"}};
    for (const auto& [score, clip] : cases) {
        SCOPED_TRACE(score);
        audio->StopAll();
        ErrorLog log;
        const auto entry = audio->PlayScore(score, 0.5f);
        // Where an unreadable time gives null, an unreadable score still gives an entry, with the
        // tag and pause that were asked for.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(Clips(audio->SoundQueue()), QStringList{clip});
        EXPECT_EQ(entry->tag, Tag::ScoreReadout);
        EXPECT_EQ(entry->extraDuration, 0.5f);
        // A score with no clip of its own is logged and read as silence in its place.
        EXPECT_EQ(log.lines.size(), clip == "-" ? 1 : 0);
        if (score == 11)
            EXPECT_EQ(log.lines.value(0), "AudioManager: Cannot read 11 because it is not between 0 and 11");
    }
}

TEST_F(SpokenReadout, ScoreAndTimeAreQueuedAsTheSettingsAsk)
{
    struct Case {
        bool score, time;
        QStringList clips;
        std::vector<Tag> tags;
        std::vector<float> pauses;
    };
    // The silent lead takes the tag of whatever is read first and holds half a second. A score
    // then adds one second after itself, so the first case pauses 0.5, 1.0 and then not at all
    // through the five time clips. With nothing to read, the lead has no tag and no pause.
    const Case cases[] = {
        {true,
         true,
         {"-", "digit_8", "digit_2", "point", "digit_5", "digit_0", "seconds"},
         {Tag::ScoreReadout, Tag::ScoreReadout, Tag::TimeReadout, Tag::TimeReadout, Tag::TimeReadout, Tag::TimeReadout,
          Tag::TimeReadout},
         {0.5f, 1.0f, 0, 0, 0, 0, 0}},
        {true, false, {"-", "digit_8"}, {Tag::ScoreReadout, Tag::ScoreReadout}, {0.5f, 1.0f}},
        {false,
         true,
         {"-", "digit_2", "point", "digit_5", "digit_0", "seconds"},
         {Tag::TimeReadout, Tag::TimeReadout, Tag::TimeReadout, Tag::TimeReadout, Tag::TimeReadout, Tag::TimeReadout},
         {0.5f, 0, 0, 0, 0, 0}},
        {false, false, {"-"}, {Tag::None}, {0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "score " << c.score << ", time " << c.time);
        audio->StopAll();
        const auto last = audio->PlayScoreAndTime(8, 2.5f, c.score, c.time);
        EXPECT_EQ(Clips(audio->SoundQueue()), c.clips);
        std::vector<Tag> tags;
        std::vector<float> pauses;
        for (const auto& entry : audio->SoundQueue()) {
            tags.push_back(entry->tag);
            pauses.push_back(entry->extraDuration);
        }
        EXPECT_EQ(tags, c.tags);
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(last, audio->SoundQueue().back());
    }
}

TEST_F(SpokenReadout, AReadoutSoundsWithItsSilenceAndSpacing)
{
    audio->PlayScoreAndTime(9, 1.25f, true, true);
    RunUntilQuiet();
    // Seven entries were queued but six clips start, since the silent lead plays nothing.
    ASSERT_EQ(Started(), (QStringList{"digit_9", "digit_1", "point", "digit_2", "digit_5", "seconds"}));
    // Half a second of quiet, the score, a second of quiet, then the time without gaps.
    EXPECT_GE(starts[0].second, 0.5);
    EXPECT_LE(starts[0].second, 0.5 + 4 * kFrame);
    // Start to start is the score clip's 0.25 s plus its pause of 1 s. The lower bound has no
    // tolerance because a clip may begin some frames late but not early.
    EXPECT_GE(starts[1].second - starts[0].second, 0.25 + 1.0);
    EXPECT_LE(starts[1].second - starts[0].second, 0.25 + 1.0 + 3 * kFrame);
    // Begins at 2 because the gap before the first time clip includes the score's pause, checked
    // above.
    for (size_t i = 2; i < starts.size(); ++i)
        EXPECT_LE(starts[i].second - starts[i - 1].second, 0.3 + 3 * kFrame) << starts[i].first.toStdString();
}

TEST_F(SpokenReadout, AReadoutOutOfRangeKeepsWhatWasQueuedBeforeIt)
{
    ErrorLog log;
    // The score is queued before the time is refused, so null here does not mean that the queue is
    // unchanged.
    EXPECT_EQ(audio->PlayScoreAndTime(5, 12.0f, true, true), nullptr);
    EXPECT_EQ(Clips(audio->SoundQueue()), (QStringList{"-", "digit_5"}));
    EXPECT_EQ(log.lines.size(), 1);
}
