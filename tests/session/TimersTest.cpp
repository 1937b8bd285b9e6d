/*
 * Steps a simulated clock through the countdown and the READY/FIRE timer and checks when their
 * sounds and signals come. Both controls sit on a shown screen and play through the real audio
 * queue, so what is already sounding can delay them. A countdown runs from SetTimer to its end
 * signal unless Stop is called. A timer needs Setup before DisplayFire; it then waits for quiet,
 * shows READY, waits a drawn number of seconds and shows FIRE, from which shots are timed. Times
 * are compared with a tolerance of a frame or so, because events can only happen on a step.
 */
#include "EngineFixture.h"

#include "platform/text/Localisation.h"
#include "session/compete/CompeteCountdownTexts.h"

#include <QSignalSpy>

#include <cmath>
#include <set>

// The countdown and the READY/FIRE cycle on their own, on a shown screen over the real audio queue.
class TimersTest : public EngineFixture {
protected:
    TimersTest()
    {
        t.runtime().Text().SetLanguage(QStringLiteral("en")); // the READY and FIRE texts are terms
        countdown = new CountdownTransition(&screen);
        timer = new ShotTimerCircleControl(&screen);
        countdown->AttachTo(&screen);
        timer->AttachTo(&screen);
        countdown->SetSounds(audio->GetTrainingSounds());
        // One frame passes after attaching, so each test begins with controls that have already
        // been through a step.
        t.Step(kFrame);
    }

    // The whole seconds, counted from the start, in which a clip of this name began.
    std::set<int> SecondsOf(const QString& name, double from) const
    {
        // The tiny addition guards against rounding in the summed frame times: a beep at
        // 2.9999999999 counts as second 3, not 2. Being a set, it counts two beeps in one second
        // once.
        std::set<int> seconds;
        for (const auto& [clip, at] : starts)
            if (clip == name)
                seconds.insert(int(std::floor(at - from + 1e-9)));
        return seconds;
    }
};

TEST_F(TimersTest, CountdownBeepsTheLastTenSecondsThenStartsOnce)
{
    struct Case {
        int seconds;
        // With 15 seconds the first five are silent, so the beeps fall in seconds 5 to 14; with 0
        // there is no beep, but the start sound still plays.
        std::set<int> beepSeconds; // counted from SetTimer
        double endsAfter;
    };
    const std::vector<Case> cases = {
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},
        {3, {0, 1, 2}, 3},
        {15, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 15},
        {0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        starts.clear();
        QSignalSpy ended(countdown, &CountdownCore::endCountown);
        const double from = t.clock().Now();
        countdown->SetTimer(c.seconds);
        EXPECT_EQ(countdown->CountdownValueText(), QString::number(c.seconds));
        double endedAt = -1;
        // Runs two seconds past the end, so that a second end signal or start sound would be
        // caught.
        for (int frame = 0; frame < (c.seconds + 2) * 60; ++frame) {
            t.Step(kFrame);
            if (ended.count() == 1 && endedAt < 0)
                endedAt = t.clock().Now() - from;
        }
        EXPECT_EQ(ended.count(), 1);
        // A countdown of 0 can be seen to end only after the first step, hence the minimum of one
        // frame. If it had not ended, endedAt would still be -1 and fail here.
        EXPECT_NEAR(endedAt, std::max(c.endsAfter, kFrame), kFrame * 1.5);
        EXPECT_EQ(SecondsOf("beep", from), c.beepSeconds);
        EXPECT_EQ(Started().count("start"), 1);
        EXPECT_FALSE(countdown->IsRunning());
        // The label keeps the last second it counted, so it rests on "1" and shows "0" only when
        // it was set to 0.
        EXPECT_EQ(countdown->CountdownValueText(), c.seconds == 0 ? "0" : "1");
    }
}

TEST_F(TimersTest, ATrainingAndABoardMatchCountdownSilenceWhatPlaysAndATurnsCountdownLetsItFinish)
{
    struct Case {
        const char* what;
        CountdownCore* countdown;
        bool cutsTheShot;
    };
    auto* turn = new SingleTargetCompeteCountdown(&screen);
    auto* board = new CompeteCountdown(&screen);
    // The casts give the list one element type, as the two countdowns are of different classes.
    for (CountdownCore* c : {static_cast<CountdownCore*>(turn), static_cast<CountdownCore*>(board)}) {
        c->AttachTo(&screen);
        c->SetSounds(audio->GetCompeteSounds());
    }
    t.Step(kFrame);
    const Case cases[] = {{"training", countdown, true}, {"between turns", turn, false}, {"board match", board, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        starts.clear();
        audio->GetCompeteSounds()->PlayShot(); // the last shot of a turn, 0.2 s long
        t.Step(kFrame);
        const double from = t.clock().Now();
        c.countdown->SetTimer(3);
        t.Run(0.5);
        c.countdown->Stop();
        const auto beep = std::find_if(starts.begin(), starts.end(), [](const auto& s) { return s.first == "beep"; });
        ASSERT_NE(beep, starts.end());
        // The shot began one frame before the countdown, so nearly 0.2 s of it is left. A beep
        // before 0.1 s must have cut it, and one after 0.15 s must have waited.
        if (c.cutsTheShot)
            EXPECT_LT(beep->second - from, 0.1);
        else
            EXPECT_GT(beep->second - from, 0.15) << "the beep waits for the gunshot";
        // Whatever still sounds would delay the next case's beep and spoil its measurement.
        RunUntilQuiet();
    }
}

TEST_F(TimersTest, AStoppedCountdownNeitherStartsNorEnds)
{
    QSignalSpy ended(countdown, &CountdownCore::endCountown);
    countdown->SetTimer(3);
    t.Run(1.0);
    countdown->Stop();
    // One second has run already, so this goes past the point at which the three seconds would
    // have ended.
    t.Run(3.0);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(Started().count("start"), 0);
}

TEST_F(TimersTest, ReadyToFireWaitsAWholeNumberOfSecondsWithinTheBounds)
{
    struct Case {
        int low, high;
        std::set<int> expected;
    };
    for (const Case& c : std::vector<Case>{{2, 4, {2, 3, 4}}, {3, 3, {3}}}) {
        SCOPED_TRACE(c.low);
        // A fixed seed repeats the same draws on each run, so it is settled whether 20 cycles
        // reach every value. Both bounds are included: 2 to 4 must give 2, 3 and 4.
        timer->SetSeed(11);
        timer->Setup(UserSession::ShotTimer::Enabled(1, c.low, c.high), audio->GetTrainingSounds());
        std::set<int> waits;
        for (int cycle = 0; cycle < 20; ++cycle) {
            double readyAt = -1, fireAt = -1;
            auto r = QObject::connect(timer, &ShotTimerCircleControl::onShowReady, [&] { readyAt = t.clock().Now(); });
            auto f = QObject::connect(timer, &ShotTimerCircleControl::onShowFire, [&] { fireAt = t.clock().Now(); });
            timer->DisplayFire(false);
            // The limit of eight seconds outlasts the longest cycle, a 1.5 s READY delay and a 4 s
            // wait, and keeps a cycle without FIRE from looping forever.
            for (int frame = 0; frame < 8 * 60 && fireAt < 0; ++frame)
                t.Step(kFrame);
            // The handlers write to this pass's local variables, so they have to be gone before
            // the next pass.
            QObject::disconnect(r);
            QObject::disconnect(f);
            ASSERT_GE(readyAt, 0);
            ASSERT_GE(fireAt, 0);
            const double wait = fireAt - readyAt;
            const int whole = int(std::lround(wait));
            EXPECT_NEAR(wait, whole, kFrame * 1.5);
            waits.insert(whole);
            // A new cycle waits for quiet, so the FIRE sound is allowed to finish first.
            RunUntilQuiet();
        }
        EXPECT_EQ(waits, c.expected);
    }
}

TEST_F(TimersTest, ACycleWaitsForQuietAndTheReadyDelayAndTimesShotsFromFire)
{
    timer->Setup(UserSession::ShotTimer::Enabled(2, 2, 2), audio->GetTrainingSounds());
    audio->GetTrainingSounds()->PlayEndOfSessionClip(); // one second long
    const double from = t.clock().Now();
    double readyAt = -1;
    QObject::connect(timer, &ShotTimerCircleControl::onShowReady, [&] { readyAt = t.clock().Now() - from; });
    timer->DisplayFire(true);
    EXPECT_TRUE(timer->IsWaiting());
    EXPECT_TRUE(timer->FireScreenVisible());
    double fireAt = -1;
    QObject::connect(timer, &ShotTimerCircleControl::onShowFire, [&] { fireAt = t.clock().Now(); });
    // READY is due at 1.0 + 1.5 = 2.5 s and FIRE two seconds later, so stopping at 2.7 s lands
    // between them.
    t.Run(2.7);
    EXPECT_GE(readyAt, 1.0 + 1.5);
    EXPECT_LT(readyAt, 1.0 + 1.5 + 0.2);

    // Before FIRE a shot is not timed and leaves the labels alone; a second cycle is not started.
    EXPECT_EQ(timer->OnShot(9, 0), -1);
    EXPECT_TRUE(timer->ScoreText().isEmpty());
    timer->DisplayFire(false);
    t.Run(2.0);
    ASSERT_GT(fireAt, 0);
    // readyAt is counted from the start but fireAt is clock time, hence the subtraction. Had the
    // second DisplayFire restarted the cycle, FIRE would come later than this.
    EXPECT_NEAR(fireAt - from, readyAt + 2.0, kFrame * 1.5);
    EXPECT_FALSE(timer->IsWaiting());
    EXPECT_EQ(timer->FireText(), "FIRE");

    t.Run(0.75);
    const float time = timer->OnShot(9, 0);
    EXPECT_NEAR(time, t.clock().Now() - fireAt, 1e-4);
    EXPECT_GT(time, 0.7f);
    EXPECT_EQ(timer->ScoreText(), "9");
    EXPECT_EQ(timer->TimeText(), QString::number(time, 'f', 2) + " s");
}

TEST_F(TimersTest, CancelDuringTheRandomWaitEndsWithoutFire)
{
    timer->Setup(UserSession::ShotTimer::Enabled(1, 3, 3), audio->GetTrainingSounds());
    QSignalSpy fired(timer, &ShotTimerCircleControl::onShowFire);
    timer->DisplayFire(false);
    t.Run(1.5);
    // Makes sure a cycle is still under way; cancelling a finished one would prove nothing.
    ASSERT_TRUE(timer->IsWaiting());
    timer->CancelFire();
    t.Run(3.0);
    EXPECT_EQ(fired.count(), 0);
    EXPECT_FALSE(timer->IsWaiting());
    EXPECT_FALSE(timer->FireScreenVisible());
    EXPECT_FALSE(Started().contains("fire"));

    // A timer the template switched off never cycles and never times.
    timer->Setup(UserSession::ShotTimer::Disabled(), audio->GetTrainingSounds());
    // After a disabled Setup the call leaves the timer idle, and a shot gets the same -1 as one
    // fired before FIRE.
    timer->DisplayFire(false);
    EXPECT_FALSE(timer->IsWaiting());
    EXPECT_EQ(timer->OnShot(5, 0), -1);
}
