#include "Journey.h"

#include "ui/navigation/UIManager.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

QString Shown(Journey& j, const char* name)
{
    QQuickItem* label = j.Find(QString::fromLatin1(name));
    return label ? label->property("text").toString() : QString();
}

QString Utterance(const char* name)
{
    return QStringLiteral(QUORVALEN_SPEECH_DIR "/%1.wav").arg(QLatin1String(name));
}

} // namespace

// The voice command through the app's own microphone interface and recogniser: a screen's voice
// component hears "repeat" said into the microphone while it listens, and nothing once stopped.
TEST(Journey, VoiceCommand)
{
    Journey j({.sceneFolders = {QStringLiteral(QUORVALEN_TEST_SCENES)}});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    UIManager::Instance()->LoadUIScreen("VoiceProbe", std::function<void()>(), true);
    ASSERT_TRUE(j.WaitForScreen("VoiceProbe"));
    EXPECT_FALSE(j.IsShown("voiceUnavailable"));

    j.SpeakIntoMicrophone(Utterance("repeat-rms"));
    j.Tap("listenButton");
    ASSERT_TRUE(j.WaitUntil([&] { return Shown(j, "heard") == "repeat"; }, "the command to be heard"));
    EXPECT_EQ(Shown(j, "hearings"), "1");
    j.Snapshot("heard");

    // Stopped, it hears nothing more, whatever is said.
    j.Tap("stopButton");
    j.SpeakIntoMicrophone(Utterance("repeat-slt"));
    j.Wait(2.0);
    EXPECT_EQ(Shown(j, "hearings"), "1");
    EXPECT_FALSE(j.IsShown("voiceUnavailable"));
}
