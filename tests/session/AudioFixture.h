/*
 * Gives audio tests a real AudioManager whose sounds go to a player that only records its calls,
 * on a clock that moves when the test steps it. Silent WAV files of chosen lengths are written to
 * the runtime's data folder first, then the manager's template is registered, and only then is the
 * service asked for. Each start is stored with its clock time, so tests can compare the order and
 * spacing of sounds to the frame. A separate log collects critical Qt messages for tests that
 * expect errors.
 */
#pragma once

#include "TestRuntime.h"
#include "platform/device/AudioPlayer.h"
#include "session/audio/AudioManager.h"

#include <QDataStream>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Writes a silent WAV of `frames` frames; a LIST chunk before the data, when asked, is one that
// readers must step over.
inline void WriteWav(const QString& path, int rate, int channels, int bits, int frames, bool listChunk = false,
                     int format = 1)
{
    QFile file(path);
    // A failed ASSERT leaves only this function, so the calling test goes on without the file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    // Bytes for one frame over all channels: 2 channels of 16 bits give 4, so 11025 frames take
    // 44100 bytes of data.
    const quint32 blockAlign = quint32(channels * bits / 8);
    const quint32 dataSize = blockAlign * quint32(frames);
    // The length 14 is given because the literal contains zero bytes. The chunk declares 5 bytes
    // of content, an odd number, so a padding byte follows that a reader must skip as well.
    const QByteArray list = listChunk ? QByteArray("LIST\x05\0\0\0INFOx\0", 14) : QByteArray();
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk, the
    // LIST chunk, 8 for the data header, then the data. 800 mono 16-bit frames give 36 + 1600 =
    // 1636, or 1650 with the LIST chunk.
    out << quint32(4 + 24 + list.size() + 8 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(format) << quint16(channels) << quint32(rate) << quint32(rate * blockAlign)
        << quint16(blockAlign) << quint16(bits);
    out.writeRawData(list.constData(), int(list.size()));
    out.writeRawData("data", 4);
    out << dataSize;
    out.writeRawData(QByteArray(int(dataSize), '\0').constData(), int(dataSize));
}

// A player that only remembers what it was asked to do.
class FakePlayer final : public AudioPlayer {
public:
    using AudioPlayer::AudioPlayer;
    QStringList calls;

protected:
    // Accepts any clip and is not recorded, so `calls` holds starts and halts only.
    bool Load(const QString&, const QString&) override { return true; }
    void Start(const QString& name) override { calls << QStringLiteral("start ") + name; }
    void Halt() override { calls << QStringLiteral("halt"); }
};

// Every error line logged while it lives.
class ErrorLog {
public:
    // Qt's message handler is a plain function with no object passed to it, so the live log is
    // found through a static pointer. That allows one ErrorLog at a time.
    ErrorLog() : previous_(qInstallMessageHandler(&ErrorLog::Handle)) { current_ = this; }
    ~ErrorLog()
    {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    QStringList lines;

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Messages of other types are dropped while the log lives; they are not passed on to the
        // previous handler.
        if (current_ && type == QtCriticalMsg)
            current_->lines << message;
    }
    static inline ErrorLog* current_ = nullptr;
    QtMessageHandler previous_;
};

// The audio service over a fake player whose clips have known lengths, and a record of when each
// clip started on the stepped clock.
class AudioFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    AudioFixture()
    {
        player = new FakePlayer(&t.runtime());
        const std::vector<std::pair<const char*, double>> lengths = {
            {"beep", 0.1},       {"start", 0.3}, {"shot", 0.2},      {"steel", 0.4}, {"ready", 0.5},
            {"ready_tone", 0.2}, {"fire", 0.25}, {"fire_tone", 0.2}, {"miss", 0.3},  {"point", 0.3},
            {"seconds", 0.4},    {"end", 1.0},   {"badge", 0.6},     {"match", 0.8}, {"tournament", 1.2}};
        for (const auto& [name, seconds] : lengths)
            Clip(name, seconds);
        for (int n = 0; n <= 10; ++n)
            Clip(QStringLiteral("digit_%1").arg(n), 0.25);
        // The factory captures copies of the pointer and the folder, so it does not depend on the
        // fixture's members.
        AudioPlayer* source = player;
        const QString folder = t.dataDir();
        t.runtime().Services().AddTemplate(QStringLiteral("AudioManager"), [source, folder] {
            auto* m = new AudioManager(source);
            m->countdownSound = {"beep"};
            m->startSound = {"start"};
            // Index 0 holds an empty clip in these three lists, for the setting that plays
            // nothing; real clips start at index 1.
            m->gunShotSounds = {AudioClip{}, AudioClip{"shot"}, AudioClip{"steel"}};
            m->readySounds = {AudioClip{}, AudioClip{"ready_tone"}, AudioClip{"ready"}};
            m->fireSounds = {AudioClip{}, AudioClip{"fire_tone"}, AudioClip{"fire"}};
            m->missClip = {"miss"};
            m->pointClip = {"point"};
            m->secondsClip = {"seconds"};
            // Added in order, so that the index in digitClips is the number spoken, from 0 to 10.
            for (int n = 0; n <= 10; ++n)
                m->digitClips.push_back({QStringLiteral("digit_%1").arg(n)});
            m->endOfTrainingClip = {"end"};
            m->badgeEarnedClip = {"badge"};
            m->matchVictoryClip = {"match"};
            m->tournamentVictoryClip = {"tournament"};
            // Comes last, when every clip has its name and the files are already in the folder.
            m->PreloadClips(folder);
            return m;
        });
        audio = AudioManager::Instance();
        QObject::connect(player, &AudioPlayer::started,
                         [this](const QString& name) { starts.emplace_back(name, t.clock().Now()); });
    }

    void Clip(const QString& name, double seconds)
    {
        // 0.25 seconds become 2000 frames at 8000 Hz.
        WriteWav(t.dataDir() + QLatin1Char('/') + name + QStringLiteral(".wav"), 8000, 1, 16, int(seconds * 8000));
    }

    // Frames until the queue is quiet, at most `seconds` of them.
    void RunUntilQuiet(double seconds = 30.0)
    {
        // An empty queue is not always the end of a pause: the quiet after the last clip can still
        // be running. Reaching the limit fails nothing here, so tests check the outcome
        // themselves.
        for (double waited = 0; waited < seconds && !audio->IsQueueEmpty(); waited += kFrame)
            t.Step(kFrame);
    }

    QStringList Started() const
    {
        QStringList names;
        for (const auto& [name, at] : starts)
            names << name;
        return names;
    }

    static QStringList Clips(const std::deque<AudioQueueEntryPtr>& queue)
    {
        QStringList names;
        // An entry without a clip is a silence and is shown as "-".
        for (const auto& entry : queue)
            names << (entry->clip ? entry->clip.name : QStringLiteral("-"));
        return names;
    }

    // Declared first, so it is built before the members that use it and destroyed after them.
    TestRuntime t;
    FakePlayer* player = nullptr;
    AudioManager* audio = nullptr;
    std::vector<std::pair<QString, double>> starts;
};
