#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"

#include <QTemporaryDir>

#include <memory>

// A runtime of its own for one test: a fresh data folder, a stepped clock and frames only on demand.
class TestRuntime {
public:
    TestRuntime();
    ~TestRuntime();

    Runtime& runtime() { return *runtime_; }
    ManualClock& clock() { return clock_; }
    FrameLoop& frames() { return runtime_->Frames(); }
    QString dataDir() const { return dir_.path(); }

    // One frame after the clock moved on by `seconds`.
    void Step(double seconds = 1.0 / 60.0);
    // Frames of `step` until `seconds` have passed.
    void Run(double seconds, double step = 1.0 / 60.0);

private:
    QTemporaryDir dir_;
    ManualClock clock_;
    std::unique_ptr<Runtime> runtime_;
};
