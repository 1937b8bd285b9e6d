/*
 * Each step advances the clock, delivers pending Qt events, then ticks the frames, so a frame sees
 * the new time and what the events did.
 */
#include "TestRuntime.h"

#include <QCoreApplication>

TestRuntime::TestRuntime()
{
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{dir_.path(), &clock_, false});
}

TestRuntime::~TestRuntime()
{
    runtime_.reset();
}

void TestRuntime::Step(double seconds)
{
    clock_.Advance(seconds);
    QCoreApplication::processEvents();
    runtime_->Frames().Tick();
}

void TestRuntime::Run(double seconds, double step)
{
    // The 1e-9 keeps rounding in t from adding a frame: 0.5 seconds make 30 steps.
    for (double t = 0; t < seconds - 1e-9; t += step)
        Step(step);
}
