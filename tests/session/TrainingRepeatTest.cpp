/*
 * Drives TrainingRepeat from creation to destruction and reads what it reports through three
 * signal spies. RepeatRuntime normally swaps the device's recogniser for a scripted one before
 * Make creates the component, so the component meets the double from its first call. The tests
 * then emit recogniser signals by hand, answer the permission request or hide the parent item,
 * which is how the component is made inactive. Two tests also run the device's own recogniser,
 * whose answers need the event loop.
 */
#include "session/summary/TrainingRepeat.h"
#include "VoiceFixture.h"
#include "platform/text/Localisation.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A recogniser that reports what a test tells it to.
class ScriptedRecognizer final : public SpeechRecognizer {
public:
    using SpeechRecognizer::SpeechRecognizer;
    // The code is noted before the answer is given, so an empty list means the recogniser was
    // never asked, while a code in it with initializes false means it was asked and said no.
    bool Initialize(const QString& code) override
    {
        initialized << code;
        return initializes;
    }
    // Hears nothing by itself: a result exists only when a test emits finalResult or
    // partialResult. The prompts list doubles as a count of the starts.
    void StartListening(const QString& prompt) override
    {
        prompts << prompt;
        listening = true;
    }
    void StopListening() override { listening = false; }
    bool IsListening() const override { return listening; }

    QStringList initialized;
    QStringList prompts;
    bool initializes = true;
    bool listening = false;
};

// A permission dialog that waits for the test's answer.
class AskingPermissions final : public Permissions {
public:
    using Permissions::Permissions;
    // Stays false even after a grant has been answered, so PermissionGranted can turn true only
    // through the outcome passed to the callback.
    bool IsGranted(const QString&) const override { return false; }
    // Keeps the callback instead of calling it, which leaves the request open until the test calls
    // answer. A second request would replace the callback, but both names would stay in asked.
    void Request(const QString& permission, std::function<void(Outcome)> done) override
    {
        asked << permission;
        answer = std::move(done);
    }
    QStringList asked;
    std::function<void(Outcome)> answer;
};

struct RepeatRuntime : VoiceRuntime {
    explicit RepeatRuntime(const QString& utterance = {}, bool scripted = true) : VoiceRuntime(utterance)
    {
        // Speech is offered in English only, so the language is fixed before any component exists.
        // A test for another language changes it after this and before Make.
        runtime().Text().SetLanguage(QStringLiteral("en"));
        if (scripted) {
            recognizer = new ScriptedRecognizer(&device());
            // The device gets the new recogniser before the old one is deleted, so its pointer
            // never refers to a destroyed object.
            delete std::exchange(device().speechRecognizer, recognizer);
        }
    }
    // Made as a screen makes it: created, then shown with its item.
    std::unique_ptr<TrainingRepeat> Make(QQuickItem& item)
    {
        auto repeat = std::make_unique<TrainingRepeat>();
        // The spies are attached before componentComplete because that call can already report
        // speechUnavailable, as it does for Spanish; attached later, they would miss it.
        unavailable = std::make_unique<QSignalSpy>(repeat.get(), &TrainingRepeat::speechUnavailable);
        results = std::make_unique<QSignalSpy>(repeat.get(), &TrainingRepeat::speechResult);
        partials = std::make_unique<QSignalSpy>(repeat.get(), &TrainingRepeat::partialSpeechResult);
        // The item is now the QObject parent too, so the returned pointer has to be destroyed
        // before the item. The tests declare the item first, which gives that order.
        repeat->setParent(&item);
        repeat->componentComplete();
        return repeat;
    }
    // Null when scripted is false; such tests reach the recogniser through device().
    ScriptedRecognizer* recognizer = nullptr;
    std::unique_ptr<QSignalSpy> unavailable, results, partials;
};

} // namespace

TEST(TrainingRepeat, AnotherLanguageThanEnglishIsUnavailableAtOnce)
{
    RepeatRuntime t(QStringLiteral("repeat-rms"));
    ASSERT_TRUE(t.runtime().Text().SetLanguage(QStringLiteral("es")));
    LogLines log;
    QQuickItem screen;
    auto repeat = t.Make(screen);
    EXPECT_EQ(t.unavailable->size(), 1);
    EXPECT_FALSE(repeat->IsInit());
    EXPECT_FALSE(repeat->PermissionGranted());
    // The language is turned down without trying the recogniser, unlike the case where Initialize
    // returns false.
    EXPECT_TRUE(t.recognizer->initialized.isEmpty());

    // Without init, starting and stopping do nothing.
    repeat->StartListening();
    repeat->StopListening();
    EXPECT_FALSE(t.recognizer->listening);
    EXPECT_TRUE(t.recognizer->prompts.isEmpty());
    EXPECT_FALSE(log.Has(QStringLiteral("Vosk: Start Listening")));
    EXPECT_FALSE(log.Has(QStringLiteral("Vosk: Stop Listening")));
    // Emitted straight from the double, this shows that the component ignores the recogniser and
    // not merely that nobody started it.
    emit t.recognizer->finalResult(QStringLiteral("repeat"));
    EXPECT_TRUE(t.results->isEmpty());
}

// No microphone to record from: the permission is refused, voice control is unavailable, and
// nothing is started.
TEST(TrainingRepeat, NoMicrophoneIsUnavailable)
{
    for (const bool scripted : {true, false}) {
        SCOPED_TRACE(scripted ? "scripted recogniser" : "the device's recogniser");
        RepeatRuntime t(QStringLiteral("no-such-utterance"), scripted);
        QQuickItem screen;
        auto repeat = t.Make(screen);
        EXPECT_TRUE(repeat->IsInit());
        // Init has succeeded here, and the refusal may need events to arrive, so the test waits
        // instead of checking at once.
        ASSERT_TRUE(AwaitAnswer([&] { return !t.unavailable->isEmpty(); }));
        EXPECT_EQ(t.unavailable->size(), 1);
        EXPECT_FALSE(repeat->PermissionGranted());
        repeat->StartListening();
        EXPECT_FALSE(t.device().GetSpeechRecognizer().IsListening());
    }
}

TEST(TrainingRepeat, PassesResultsOnOnlyWhileActive)
{
    RepeatRuntime t(QStringLiteral("repeat-rms"));
    LogLines log;
    QQuickItem screen;
    auto repeat = t.Make(screen);
    ASSERT_TRUE(repeat->IsInit());
    ASSERT_TRUE(repeat->PermissionGranted()); // a microphone is there: granted at once
    EXPECT_EQ(t.recognizer->initialized, QStringList{QStringLiteral("en-US")});
    EXPECT_TRUE(t.unavailable->isEmpty());

    repeat->StartListening();
    EXPECT_TRUE(log.Has(QStringLiteral("Vosk: Start Listening")));
    EXPECT_EQ(t.recognizer->prompts, QStringList{QString()});
    emit t.recognizer->partialResult(QStringLiteral("rep"));
    emit t.recognizer->finalResult(QStringLiteral("repeat"));
    ASSERT_EQ(t.partials->size(), 1);
    EXPECT_EQ((*t.partials)[0][0].toString(), QStringLiteral("rep"));
    ASSERT_EQ(t.results->size(), 1);
    EXPECT_EQ((*t.results)[0][0].toString(), QStringLiteral("repeat"));
    repeat->StopListening();
    EXPECT_TRUE(log.Has(QStringLiteral("Vosk: Stop Listening")));
    EXPECT_FALSE(t.recognizer->listening);

    // Hidden: nothing is passed on, and what it recorded is ended.
    repeat->StartListening();
    screen.setVisible(false);
    // Hiding the parent item is enough to stop the recogniser; StopListening is not called by the
    // test.
    EXPECT_FALSE(t.recognizer->listening);
    emit t.recognizer->finalResult(QStringLiteral("repeat"));
    emit t.recognizer->error(QStringLiteral("gone"));
    // Still the one result from before the screen was hidden, so the second emit added nothing.
    EXPECT_EQ(t.results->size(), 1);
    EXPECT_TRUE(t.unavailable->isEmpty());

    screen.setVisible(true);
    // The same signal that was dropped while hidden now counts, and no new StartListening was
    // needed for it.
    emit t.recognizer->error(QStringLiteral("the input stopped"));
    EXPECT_EQ(t.unavailable->size(), 1);
}

// The permission is asked for when it is not granted yet; a grant that comes only after the
// component became active counts from its next activation, and a refusal makes it unavailable.
TEST(TrainingRepeat, APermissionAnsweredLaterTakesEffectOnTheNextActivation)
{
    for (const auto outcome :
         {Permissions::Outcome::Granted, Permissions::Outcome::Denied, Permissions::Outcome::DeniedForGood}) {
        RepeatRuntime t(QStringLiteral("repeat-rms"));
        auto* permissions = new AskingPermissions(&t.device());
        // Replaced before Make, since the request is made while the component is being completed.
        delete std::exchange(t.device().permissions, permissions);
        QQuickItem screen;
        auto repeat = t.Make(screen);
        EXPECT_TRUE(repeat->IsInit());
        EXPECT_EQ(permissions->asked, QStringList{QStringLiteral("android.permission.RECORD_AUDIO")});
        ASSERT_TRUE(permissions->answer);
        EXPECT_FALSE(repeat->PermissionGranted());
        EXPECT_TRUE(t.unavailable->isEmpty());

        permissions->answer(outcome);
        const bool granted = outcome == Permissions::Outcome::Granted;
        EXPECT_EQ(repeat->PermissionGranted(), granted);
        // A refusal is reported as soon as it is answered, while a grant gives no signal.
        EXPECT_EQ(t.unavailable->size(), granted ? 0 : 1);
        emit t.recognizer->finalResult(QStringLiteral("repeat"));
        EXPECT_TRUE(t.results->isEmpty());

        screen.setVisible(false);
        screen.setVisible(true);
        emit t.recognizer->finalResult(QStringLiteral("repeat"));
        // Of the two results emitted, only the one after the hide and show can pass: one for
        // Granted, none for either refusal.
        EXPECT_EQ(t.results->size(), granted ? 1 : 0);
        repeat->StartListening();
        EXPECT_EQ(t.recognizer->listening, granted);
    }
}

TEST(TrainingRepeat, ARecogniserWithoutTheLanguageIsUnavailable)
{
    RepeatRuntime t(QStringLiteral("repeat-rms"));
    // Has to be set before Make, which is when Initialize is called.
    t.recognizer->initializes = false;
    QQuickItem screen;
    auto repeat = t.Make(screen);
    EXPECT_EQ(t.unavailable->size(), 1);
    EXPECT_FALSE(repeat->IsInit());
    repeat->StartListening();
    EXPECT_FALSE(t.recognizer->listening);
}

// The whole way: the recording through the microphone, the real recogniser, the screen's handler.
TEST(TrainingRepeat, HearsRepeatSpokenIntoTheMicrophone)
{
    RepeatRuntime t(QStringLiteral("repeat-slt"), false);
    QQuickItem screen;
    auto repeat = t.Make(screen);
    ASSERT_TRUE(repeat->IsInit());
    ASSERT_TRUE(repeat->PermissionGranted());
    repeat->StartListening();
    t.Run(2.0);
    ASSERT_TRUE(AwaitAnswer([&] { return !t.results->isEmpty(); })) << "the command was not heard";
    // Compared in upper case, so the letter case the recogniser uses does not matter.
    EXPECT_EQ((*t.results)[0][0].toString().toUpper(), QStringLiteral("REPEAT"));
    EXPECT_TRUE(t.unavailable->isEmpty());

    // Leaving the screen while it listens lets go of the microphone.
    repeat->StartListening();
    ASSERT_TRUE(t.microphone->IsRecording());
    // No StopListening comes first: destroying the component must itself release the microphone,
    // which the assertion above has shown to be recording.
    repeat.reset();
    EXPECT_FALSE(t.microphone->IsRecording());
    EXPECT_FALSE(t.device().GetSpeechRecognizer().IsListening());
}
