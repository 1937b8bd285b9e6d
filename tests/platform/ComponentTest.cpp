/*
 * Checks that a Component follows the visibility of its item, and that the frame loop goes idle
 * once nothing needs it. Probe notes its lifecycle hooks in order and counts its updates, while
 * the tests move time on with Step and Run, so they can tell what happens at once from what waits
 * for a frame.
 */
#include "TestRuntime.h"

#include "platform/runtime/Component.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

class Probe final : public Component {
public:
    std::vector<std::string> hooks;
    int updates = 0;
    bool routineRan = false;

    void Awake() override { hooks.push_back("awake"); }
    void Start() override { hooks.push_back("start"); }
    void OnEnable() override
    {
        hooks.push_back("enable");
        SetReceivesUpdates(true);
        // Each enable starts the one-second wait afresh; a routine stopped by hiding does not
        // resume.
        StartRoutine(Wait());
    }
    void OnDisable() override { hooks.push_back("disable"); }
    void Update(double) override { ++updates; }

private:
    Routine Wait()
    {
        co_await WaitForSeconds{1.0};
        routineRan = true;
    }
};

} // namespace

TEST(Component, FollowsItsItemAndStopsItsRoutinesWhenHidden)
{
    TestRuntime t;
    QQuickItem screen;
    QQuickItem panel(&screen);
    Probe probe;
    probe.componentComplete(); // declared outside any item: never active
    EXPECT_FALSE(probe.IsActive());
    probe.AttachTo(&panel);
    EXPECT_TRUE(probe.IsActive());
    // Awake and OnEnable run within AttachTo, while Start waits for the next frame.
    EXPECT_EQ(probe.hooks, (std::vector<std::string>{"awake", "enable"}));

    EXPECT_EQ(probe.updates, 0);
    t.Step(); // Start, then the frame's first update
    EXPECT_EQ(probe.hooks.back(), "start");
    EXPECT_EQ(probe.updates, 1);

    screen.setVisible(false); // a hidden ancestor hides the component too
    EXPECT_FALSE(probe.IsActive());
    EXPECT_EQ(probe.hooks.back(), "disable");
    // Twice the routine's wait, so one that survived the hiding would have set routineRan.
    t.Run(2.0);
    EXPECT_FALSE(probe.routineRan);
    EXPECT_EQ(probe.updates, 1);

    screen.setVisible(true);
    t.Run(1.1);
    EXPECT_TRUE(probe.routineRan);
    // The second enable must not bring a second Start.
    EXPECT_EQ(std::count(probe.hooks.begin(), probe.hooks.end(), "start"), 1);

    probe.SetEnabled(false);
    EXPECT_FALSE(probe.IsActive());
}

TEST(FrameLoop, RestsWhenNothingNeedsFrames)
{
    TestRuntime t;
    t.frames().SetAutomatic(true);
    QQuickItem item;
    auto* probe = new Probe;
    probe->AttachTo(&item);
    // Attaching enabled the probe, so it is deleted while receiving updates and with a routine
    // still waiting.
    delete probe; // unsubscribes
    t.Step();
    t.Step();
    EXPECT_EQ(t.frames().RoutineCount(), 0);
    // With no routine, listener, post or doomed object left, no timer keeps the processor busy.
    auto* timer = t.frames().findChild<QTimer*>();
    EXPECT_TRUE(timer == nullptr || !timer->isActive());
}
