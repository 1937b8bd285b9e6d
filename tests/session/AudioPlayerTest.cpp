#include "AudioFixture.h"
#include "platform/device/Device.h"

#include <QDirIterator>

TEST(AudioPlayer, ReadsTheLengthOfAWavFile)
{
    TestRuntime t;
    const QString path = t.dataDir() + QStringLiteral("/clip.wav");
    const struct {
        int rate, channels, bits, frames;
        bool listChunk;
        int format;
        double seconds;
    } cases[] = {
        {8000, 1, 16, 8000, false, 1, 1.0},  {22050, 2, 16, 11025, false, 1, 0.5}, {48000, 1, 32, 4800, false, 3, 0.1},
        {16000, 1, 16, 4000, true, 1, 0.25}, {44100, 1, 8, 0, false, 1, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels, " << c.bits << " bits");
        WriteWav(path, c.rate, c.channels, c.bits, c.frames, c.listChunk, c.format);
        const auto length = AudioPlayer::WavLength(path);
        ASSERT_TRUE(length.has_value());
        EXPECT_NEAR(*length, c.seconds, 1e-9);
    }

    // Compressed sound, a cut-off file and a file of another kind are no clips.
    WriteWav(path, 8000, 1, 16, 800, false, 85);
    EXPECT_FALSE(AudioPlayer::WavLength(path).has_value());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(30);
    file.close();
    EXPECT_FALSE(AudioPlayer::WavLength(path).has_value());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a sound at all, only text");
    file.close();
    EXPECT_FALSE(AudioPlayer::WavLength(path).has_value());
    EXPECT_FALSE(AudioPlayer::WavLength(t.dataDir() + QStringLiteral("/absent.wav")).has_value());
}

// The desktop player over Qt Multimedia, on a machine that may have no audio output at all: a clip
// still ends by its length on the stepped clock.
TEST(AudioPlayer, TheDesktopPlayerEndsAClipByItsLength)
{
    TestRuntime t;
    AudioPlayer& player = t.runtime().GetDevice().GetAudioPlayer();
    ErrorLog log;
    ASSERT_TRUE(player.Preload(QStringLiteral("steel"), QStringLiteral(":/sounds/steel.wav")));
    const double length = player.Length(QStringLiteral("steel"));
    ASSERT_GT(length, 0.1);

    QStringList started;
    QObject::connect(&player, &AudioPlayer::started, [&](const QString& name) { started << name; });
    player.Play(QStringLiteral("steel"));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.Current(), "steel");
    t.Step(length - 0.01);
    EXPECT_TRUE(player.IsPlaying());
    t.Step(0.02);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Current(), "");

    player.Play(QStringLiteral("steel"));
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    player.Play(QStringLiteral("never_loaded"));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(started, (QStringList{"steel", "steel"}));

    EXPECT_FALSE(player.Preload(QStringLiteral("none"), QStringLiteral(":/sounds/none.wav")));
    EXPECT_FALSE(player.HasClip(QStringLiteral("none")));
    EXPECT_EQ(log.lines, QStringList{"AudioPlayer: :/sounds/none.wav is not a clip that can be played"});
}

// The stored template over the bundled clips and the real player.
TEST(AudioService, EveryStoredClipIsBundledAndAReadoutEndsWithNoAudioDevice)
{
    TestRuntime t;
    RegisterSessionServices(t.runtime());
    ErrorLog log;
    AudioManager* audio = AudioManager::Instance();
    AudioPlayer& player = t.runtime().GetDevice().GetAudioPlayer();
    EXPECT_EQ(audio->source, &player);
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();

    // Every bundled clip is one the service names, and every one it names is loaded.
    QStringList bundled;
    for (QDirIterator it(QStringLiteral(":/sounds"), {QStringLiteral("*.wav")}); it.hasNext();)
        bundled << QFileInfo(it.next()).completeBaseName();
    QStringList named;
    for (const AudioClip& clip : audio->AllClips()) {
        named << clip.name;
        EXPECT_GT(player.Length(clip.name), 0.05) << clip.name.toStdString();
    }
    bundled.sort();
    EXPECT_EQ(named, bundled);
    EXPECT_EQ(audio->digitClips.size(), 11u);
    EXPECT_FALSE(audio->gunShotSounds[0]); // the setting None
    EXPECT_FALSE(audio->readySounds[0]);   // the setting Off

    double spoken = 0.5 + 1.0; // the silence before the score and the spacing after it
    for (const char* clip : {"digit_7", "digit_3", "point", "digit_2", "digit_5", "seconds"})
        spoken += player.Length(QString::fromLatin1(clip));
    audio->PlayShot(audio->gunShotSounds[1]);
    audio->PlayScoreAndTime(7, 3.25f, true, true);
    const double frame = 1.0 / 60.0;
    double waited = 0;
    while (!audio->IsQueueEmpty() && waited < 30) {
        t.Step(frame);
        waited += frame;
    }
    EXPECT_TRUE(audio->IsQueueEmpty());
    // Each of the 7 clips costs at most two frames more than its length.
    EXPECT_GE(waited, spoken + player.Length(QStringLiteral("gunshot")));
    EXPECT_LE(waited, spoken + player.Length(QStringLiteral("gunshot")) + 2 * 8 * frame);
}

// Qt's shared sample cache hangs the exit of a process that still decodes a clip then. A process
// that ends the moment its clips are asked for ends all the same: under CTest, a hang is a time-out.
TEST(AudioPlayer, AProcessEndsTheMomentItsClipsAreAskedFor)
{
    TestRuntime t;
    AudioPlayer& player = t.runtime().GetDevice().GetAudioPlayer();
    int clips = 0;
    for (QDirIterator it(QStringLiteral(":/sounds"), {QStringLiteral("*.wav")}); it.hasNext(); ++clips) {
        const QString path = it.next();
        EXPECT_TRUE(player.Preload(QFileInfo(path).completeBaseName(), path)) << path.toStdString();
    }
    EXPECT_GT(clips, 10);
}
