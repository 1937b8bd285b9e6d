#include "AudioFixture.h"
#include "VoiceFixture.h"
#include "platform/desktop/KeywordSpotter.h"
#include "platform/desktop/PocketSphinxRecognizer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr int kChunk = 320; // 20 ms

// Feeds an utterance and then a second of silence, as a microphone would, in 20 ms chunks; returns
// what was heard.
QStringList Spot(KeywordSpotter& spotter, quint64 listening, const QByteArray& speech)
{
    QStringList heard;
    QObject::connect(&spotter, &KeywordSpotter::spotted, [&](quint64 l, const QString& phrase) {
        EXPECT_EQ(l, listening);
        heard << phrase;
    });
    const QByteArray stream = speech + QByteArray(Microphone::SampleRate * 2, '\0');
    for (qsizetype at = 0; at < stream.size(); at += kChunk * 2)
        spotter.Feed(listening, stream.mid(at, kChunk * 2));
    spotter.disconnect();
    return heard;
}

} // namespace

// The command is heard in both voices, alone and at the end of a phrase; the words the app itself
// says at the end of a run, or that sound near it, are not taken for it.
TEST(KeywordSpotter, HearsTheCommandAndNoOtherWord)
{
    const std::optional<KeywordSpotter::Model> model = PocketSphinxRecognizer::EnglishModel();
    ASSERT_TRUE(model);
    KeywordSpotter spotter(*model);
    const struct {
        const char* utterance;
        bool command;
    } cases[] = {
        {"repeat-rms", true}, {"repeat-slt", true}, {"please_repeat-rms", true}, {"please_repeat-slt", true},
        {"ready-rms", false}, {"ready-slt", false}, {"complete-rms", false},     {"complete-slt", false},
    };
    quint64 listening = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utterance);
        const QByteArray speech = UtteranceSamples(QString::fromLatin1(c.utterance));
        ASSERT_GT(speech.size(), Microphone::SampleRate / 2) << "the utterance was not made";
        spotter.Begin(++listening);
        const QStringList heard = Spot(spotter, listening, speech);
        spotter.End(listening);
        if (c.command)
            EXPECT_EQ(heard, QStringList{QStringLiteral("repeat")});
        else
            EXPECT_TRUE(heard.isEmpty()) << heard.join(QLatin1Char(',')).toStdString();
    }
}

// Audio still queued from a listening that has ended is not heard, nor is audio before any.
TEST(KeywordSpotter, IgnoresAudioOfAnEndedListening)
{
    KeywordSpotter spotter(*PocketSphinxRecognizer::EnglishModel());
    const QByteArray speech = UtteranceSamples(QStringLiteral("repeat-rms"));
    EXPECT_TRUE(Spot(spotter, 1, speech).isEmpty()); // never begun
    spotter.Begin(1);
    spotter.End(1);
    EXPECT_TRUE(Spot(spotter, 1, speech).isEmpty());
    spotter.Begin(2);
    EXPECT_TRUE(Spot(spotter, 1, speech).isEmpty());
    EXPECT_EQ(Spot(spotter, 2, speech).size(), 1);
}

TEST(KeywordSpotter, ReportsAModelThatCannotBeLoaded)
{
    KeywordSpotter spotter({QStringLiteral("/nonexistent/model"), QStringLiteral("/nonexistent/dict"),
                            QStringLiteral("repeat"), PocketSphinxRecognizer::Threshold});
    QSignalSpy failed(&spotter, &KeywordSpotter::failed);
    spotter.Begin(7);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0][0].toULongLong(), 7u);
}

// The microphone that hears a recording, paced by the stepped clock.
TEST(FileMicrophone, HandsOutTheRecordingOnTheFrameClockThenSilence)
{
    VoiceRuntime t(QStringLiteral("repeat-rms"));
    const QByteArray speech = UtteranceSamples(QStringLiteral("repeat-rms"));
    QByteArray heard;
    QObject::connect(t.microphone, &Microphone::samples, [&](const QByteArray& pcm) { heard += pcm; });
    ASSERT_TRUE(t.microphone->IsAvailable());
    t.Run(0.5);
    EXPECT_TRUE(heard.isEmpty()) << "heard before it records";

    ASSERT_TRUE(t.microphone->Start());
    t.Run(0.25, 0.05);
    EXPECT_NEAR(double(heard.size()), 0.25 * 2 * Microphone::SampleRate, 2.0 * 2);
    t.Run(2.0 - 0.25, 0.05);
    ASSERT_NEAR(double(heard.size()), 2.0 * 2 * Microphone::SampleRate, 2.0 * 2);
    EXPECT_EQ(heard.left(speech.size()), speech);
    EXPECT_EQ(heard.mid(speech.size()), QByteArray(heard.size() - speech.size(), '\0'));

    // A new recording hears the file from its beginning again; a stopped one hears nothing.
    t.microphone->Stop();
    heard.clear();
    t.Run(0.2);
    EXPECT_TRUE(heard.isEmpty());
    t.microphone->Start();
    t.Run(0.2);
    EXPECT_EQ(heard.left(1000), speech.left(1000));
}

TEST(FileMicrophone, AFileItCannotHearIsNoMicrophone)
{
    TestRuntime t;
    QTemporaryDir dir;
    const struct {
        const char* name;
        int rate, channels, bits, format;
    } cases[] = {
        {"44k.wav", 44100, 1, 16, 1},
        {"stereo.wav", 16000, 2, 16, 1},
        {"8bit.wav", 16000, 1, 8, 1},
        {"float.wav", 16000, 1, 32, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        WriteWav(path, c.rate, c.channels, c.bits, 1600, false, c.format);
        FileMicrophone microphone(path);
        EXPECT_FALSE(microphone.IsAvailable());
        EXPECT_FALSE(microphone.Problem().isEmpty());
        EXPECT_FALSE(microphone.Start());
        EXPECT_FALSE(microphone.IsRecording());
    }
    FileMicrophone missing(dir.filePath(QStringLiteral("missing.wav")));
    EXPECT_FALSE(missing.Start());

    // Switched to a file it cannot hear while recording: the recording ends, and says so.
    const QString good = dir.filePath(QStringLiteral("good.wav"));
    WriteWav(good, 16000, 1, 16, 1600);
    FileMicrophone microphone(good);
    QSignalSpy failed(&microphone, &Microphone::failed);
    ASSERT_TRUE(microphone.Start());
    EXPECT_FALSE(microphone.Play(dir.filePath(QStringLiteral("44k.wav"))));
    EXPECT_FALSE(microphone.IsRecording());
    EXPECT_EQ(failed.size(), 1);
}

// The device's recogniser, fed by the microphone on the stepped clock, answers on the main thread.
TEST(SpeechRecognizer, HearsTheCommandThroughTheMicrophone)
{
    VoiceRuntime t(QStringLiteral("please_repeat-slt"));
    SpeechRecognizer& recognizer = t.device().GetSpeechRecognizer();
    ASSERT_TRUE(recognizer.Initialize(QStringLiteral("en-US")));
    QSignalSpy finals(&recognizer, &SpeechRecognizer::finalResult);
    QSignalSpy errors(&recognizer, &SpeechRecognizer::error);
    recognizer.StartListening(QString());
    EXPECT_TRUE(recognizer.IsListening());
    EXPECT_TRUE(t.microphone->IsRecording());
    t.Run(2.5);
    ASSERT_TRUE(AwaitAnswer([&] { return !finals.isEmpty(); })) << "the command was not heard";
    EXPECT_EQ(finals[0][0].toString(), QStringLiteral("repeat"));
    EXPECT_TRUE(errors.isEmpty());

    recognizer.StopListening();
    EXPECT_FALSE(recognizer.IsListening());
    EXPECT_FALSE(t.microphone->IsRecording());
}

TEST(SpeechRecognizer, OnlyUsEnglishInitialises)
{
    VoiceRuntime t;
    SpeechRecognizer& recognizer = t.device().GetSpeechRecognizer();
    for (const char* code : {"es-ES", "en-GB", "", "de"})
        EXPECT_FALSE(recognizer.Initialize(QString::fromLatin1(code))) << code;
    EXPECT_TRUE(recognizer.Initialize(QStringLiteral("en_us")));
}

// Each way listening cannot go on is an error, reported after the call and never inside it.
TEST(SpeechRecognizer, ReportsWhatKeepsItFromListening)
{
    VoiceRuntime t;
    SpeechRecognizer& recognizer = t.device().GetSpeechRecognizer();
    QSignalSpy errors(&recognizer, &SpeechRecognizer::error);

    recognizer.StartListening(QString()); // not initialised
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(recognizer.IsListening());
    ASSERT_TRUE(AwaitAnswer([&] { return errors.size() == 1; }));

    ASSERT_TRUE(recognizer.Initialize(QStringLiteral("en-US")));
    t.microphone->Play(QStringLiteral("/nonexistent.wav")); // no microphone
    recognizer.StartListening(QString());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(recognizer.IsListening());
    ASSERT_TRUE(AwaitAnswer([&] { return errors.size() == 2; }));

    // The microphone goes while it listens.
    auto* replaced = new FileMicrophone;
    t.device().UseMicrophone(replaced);
    recognizer.StartListening(QString());
    ASSERT_TRUE(recognizer.IsListening());
    t.device().UseMicrophone(new FileMicrophone);
    EXPECT_FALSE(recognizer.IsListening());
    EXPECT_EQ(errors.size(), 2);
    ASSERT_TRUE(AwaitAnswer([&] { return errors.size() == 3; }));
}
