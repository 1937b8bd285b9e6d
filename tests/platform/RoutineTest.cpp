/*
 * Starts coroutines on a TestRuntime's frame loop and moves its clock by hand with Step and Run.
 * StartRoutine runs a body up to its first wait, and later frames resume it until it returns,
 * throws, is stopped or loses its owner. Counters and logs in the test, captured by reference,
 * show how far a body got and when its frame was destroyed.
 */
#include "TestRuntime.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Counts its own destruction, so a test sees when a routine's frame is gone.
struct Witness {
    // Points to a counter in the test, which must outlive the coroutine frame since the destructor
    // writes through it.
    int* destroyed;
    explicit Witness(int* d) : destroyed(d) {}
    ~Witness() { ++*destroyed; }
};

// Notes the time before each wait, so a count of 3 gives three entries but ends only after a third
// wait.
Routine Ticker(std::vector<double>* times, FrameLoop* loop, int count, double interval)
{
    for (int i = 0; i < count; ++i) {
        times->push_back(loop->Now());
        co_await WaitForSeconds{interval};
    }
}

} // namespace

TEST(Routine, RunsToItsFirstWaitAtOnceAndResumesOnTheClock)
{
    TestRuntime t;
    std::vector<double> times;
    auto handle = t.frames().StartRoutine(nullptr, Ticker(&times, &t.frames(), 3, 0.5));
    ASSERT_EQ(times.size(), 1u);
    t.Run(0.4, 0.1);
    EXPECT_EQ(times.size(), 1u);
    t.Run(0.2, 0.1);
    EXPECT_EQ(times.size(), 2u);
    // The clock goes from 0.6 to 1.6, enough for the two waits of 0.5 that are left.
    t.Run(1.0, 0.1);
    EXPECT_EQ(times.size(), 3u);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(t.frames().RoutineCount(), 0);
}

TEST(Routine, StoppedFromInsideItselfEndsAtItsNextWait)
{
    TestRuntime t;
    int destroyed = 0;
    int after = 0;
    RoutineHandle self;
    // The coroutine reads its captures through the lambda object, so the lambda is kept in a local
    // and not called as a temporary.
    auto body = [&]() -> Routine {
        Witness w(&destroyed);
        co_await NextFrame{};
        self.Stop();
        ++after; // runs on to the next wait, as a frame always does
        co_await NextFrame{};
        ++after;
    };
    // The body runs to its first wait before self is assigned here, so it may call self.Stop()
    // only after that wait.
    self = t.frames().StartRoutine(nullptr, body());
    t.Step();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(self.IsRunning());
    t.Step();
    EXPECT_EQ(after, 1);
}

TEST(Routine, EndsWhenItsOwnerIsDestroyedWhileItWaits)
{
    TestRuntime t;
    int destroyed = 0;
    bool resumed = false;
    auto* owner = new QObject;
    auto body = [&]() -> Routine {
        Witness w(&destroyed);
        co_await WaitForSeconds{1.0};
        resumed = true;
    };
    auto handle = t.frames().StartRoutine(owner, body());
    // The routine is suspended, so its frame goes during this delete, before any further step.
    delete owner;
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(handle.IsRunning());
    t.Run(2.0);
    EXPECT_FALSE(resumed);
}

TEST(Routine, OwnerDestroyedFromInsideTheRoutineIsClean)
{
    TestRuntime t;
    int destroyed = 0;
    auto* owner = new QObject;
    auto body = [&]() -> Routine {
        Witness w(&destroyed);
        co_await NextFrame{};
        // The routine is running while its owner dies, so its frame has to last until the next
        // wait.
        delete owner;
        co_await NextFrame{};
        ADD_FAILURE() << "resumed after its owner was gone";
    };
    t.frames().StartRoutine(owner, body());
    t.Step();
    EXPECT_EQ(destroyed, 1);
    t.Step();
    EXPECT_EQ(t.frames().RoutineCount(), 0);
}

TEST(Routine, AnExceptionIsLoggedAndEndsOnlyThatRoutine)
{
    TestRuntime t;
    int destroyed = 0;
    int other = 0;
    auto failing = [&]() -> Routine {
        Witness w(&destroyed);
        co_await NextFrame{};
        throw std::runtime_error("bad frame");
    };
    auto counting = [&]() -> Routine {
        for (;;) {
            ++other;
            co_await NextFrame{};
        }
    };
    t.frames().StartRoutine(nullptr, failing());
    t.frames().StartRoutine(nullptr, counting());
    t.Step();
    t.Step();
    EXPECT_EQ(destroyed, 1);
    // One count at the start and one for each of the two steps, the first of which also ran the
    // throw.
    EXPECT_EQ(other, 3);
    EXPECT_EQ(t.frames().RoutineCount(), 1);
}

TEST(Routine, AwaitsAChildAndStoppingTheParentStopsTheChild)
{
    TestRuntime t;
    std::vector<std::string> log;
    int childDestroyed = 0;
    auto child = [&]() -> Routine {
        Witness w(&childDestroyed);
        log.push_back("child start");
        co_await WaitForSeconds{1.0};
        log.push_back("child end");
    };
    auto parent = [&]() -> Routine {
        log.push_back("parent start");
        co_await child();
        log.push_back("parent end");
    };
    t.frames().StartRoutine(nullptr, parent());
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    t.Run(1.2, 0.1);
    EXPECT_EQ(log.back(), "parent end");

    log.clear();
    auto handle = t.frames().StartRoutine(nullptr, parent());
    handle.Stop();
    // One child ended with the first parent; the second is destroyed by Stop itself, before
    // another frame runs.
    EXPECT_EQ(childDestroyed, 2);
    t.Run(2.0, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
}

TEST(Routine, WaitsForATaskAndTakesItsResult)
{
    TestRuntime t;
    QPromise<int> promise;
    int got = 0;
    auto body = [&]() -> Routine { got = co_await YieldTask{promise.future()}; };
    promise.start();
    t.frames().StartRoutine(nullptr, body());
    t.Step();
    EXPECT_EQ(got, 0);
    promise.addResult(42);
    promise.finish();
    t.Step();
    EXPECT_EQ(got, 42);
}

TEST(FrameLoop, DoomedObjectsGoAtTheEndOfTheFrame)
{
    TestRuntime t;
    QPointer<QObject> object = new QObject;
    bool seenInFrame = false;
    auto body = [&]() -> Routine {
        t.frames().DestroyAtEndOfFrame(object);
        seenInFrame = !object.isNull();
        co_return;
    };
    t.frames().StartRoutine(nullptr, body());
    EXPECT_TRUE(seenInFrame);
    // StartRoutine has already run the whole body, but no frame has ended yet.
    EXPECT_FALSE(object.isNull());
    t.Step();
    EXPECT_TRUE(object.isNull());
}
