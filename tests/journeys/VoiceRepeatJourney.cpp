#include "Journey.h"
#include "RunSteps.h"
#include "platform/text/Localisation.h"

#include <gtest/gtest.h>

namespace {

QString Utterance(const char* name)
{
    return QStringLiteral(QUORVALEN_SPEECH_DIR "/%1.wav").arg(QLatin1String(name));
}

} // namespace

// After a run the summary listens: said into the microphone and heard by the real recogniser,
// another word leaves the shooter on the summary and "repeat" starts the same drill again.
TEST(Journey, VoiceRepeat)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    ASSERT_TRUE(PlanRoundsOfShots(j, "Voice drill", /*shotsOption=*/1, /*rounds=*/false));
    j.Tap("editorStart");
    ASSERT_TRUE(j.WaitForScreen("Training-Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    const Rings rings = ReadRings(j);
    j.Tap("confirmTarget");
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("countdown"); }, "the end of the countdown"));
    for (int shot = 0; shot < 3; ++shot)
        Shoot(j, rings.centre, 1.0);
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingHistory"));

    // The summary listens for five seconds, spoken ones.
    j.PaceWithRealTime(true);
    const QString listening = Localisation::Text("SUMMARY.LISTENING");
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("repeatHint") == listening; }, "the summary listening"));
    j.Snapshot("listening");
    j.SpeakIntoMicrophone(Utterance("ready-slt"));
    j.Wait(1.5);
    EXPECT_EQ(j.ActiveScreen(), "MenuInterface_TrainingHistory");

    j.SpeakIntoMicrophone(Utterance("repeat-rms"));
    ASSERT_TRUE(j.WaitForScreen("Training-Standard"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("confirmTarget"); }, "the same drill placing its target"));
    EXPECT_TRUE(j.ShowsText(Localisation::Text("TRAINING.PLACE_TITLE")));
}
