/*
 * Steps posted calls, listeners and coroutines once per Tick, and runs its timer only while there
 * is work. A routine's state sits in routines_ from Launch until Finish, which destroys its
 * coroutine frame. Callbacks may start, stop, subscribe or post at any point, so the passes work
 * on copies, swapped-out queues or indices. Whatever adds work calls WakeUp, and the end of Tick
 * decides whether the timer goes on.
 */
#include "platform/runtime/FrameLoop.h"

#include "platform/runtime/Clock.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcFrames, "quorvalen.frames")

namespace {
constexpr int kFrameIntervalMs = 16;
}

void FrameLoop::SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate_ = std::max(1, framesPerSecond);
    // 60 frames a second give 17 ms, and 0 is raised to 1 frame, or 1000 ms. Very high rates stop
    // at 1 ms.
    timer_.setInterval(std::max(1, int(std::lround(1000.0 / targetFrameRate_))));
}

FrameLoop::FrameLoop(Clock& clock, QObject* parent) : QObject(parent), clock_(clock)
{
    lastNow_ = clock_.Now();
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFrameIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &FrameLoop::Tick);
}

FrameLoop::~FrameLoop()
{
    StopAll();
}

double FrameLoop::Now() const
{
    return clock_.Now();
}

RoutineHandle FrameLoop::StartRoutine(QObject* owner, Routine routine)
{
    return RoutineHandle(Launch(owner, std::move(routine)));
}

std::shared_ptr<RoutineState> FrameLoop::Launch(QObject* owner, Routine routine)
{
    if (!routine.IsValid())
        return {};
    auto state = std::make_shared<RoutineState>();
    state->loop = this;
    state->handle = routine.Release();
    // The awaiters reach the loop and the state through the promise, so both must be set before
    // the first resume.
    state->handle.promise().loop = this;
    state->handle.promise().state = state.get();
    state->owner = owner;
    state->owned = owner != nullptr;
    if (owner) {
        // Ends the routine when its owner goes, even in the middle of the owner's own step.
        state->ownerWatch = connect(owner, &QObject::destroyed, this, [this, weak = std::weak_ptr(state)] {
            if (auto s = weak.lock())
                Stop(s);
        });
    }
    // Listed before it runs, since a routine that ends at once is taken off the list by Finish
    // inside Resume.
    routines_.push_back(state);
    Resume(state);
    WakeUp();
    return state;
}

std::shared_ptr<RoutineState> FrameLoop::StartChild(RoutineState* parent, Routine child)
{
    auto state = Launch(parent->owner.data(), std::move(child));
    // A child that ended before its first wait is not recorded, and its parent goes on without
    // suspending.
    if (state && !state->done)
        parent->child = state;
    return state;
}

void FrameLoop::Resume(const std::shared_ptr<RoutineState>& state)
{
    if (state->done)
        return;
    // Keeps Tick from resuming a routine twice in one frame, such as one started by a listener
    // just before the routines' pass.
    state->resumedInFrame = frame_;
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->handle.done() || state->stopRequested)
        Finish(state);
}

void FrameLoop::Stop(const std::shared_ptr<RoutineState>& state)
{
    if (!state || state->done)
        return;
    if (state->running) {
        // Stopped from inside itself: the frame is destroyed once it reaches its next wait.
        state->stopRequested = true;
        return;
    }
    Finish(state);
}

void FrameLoop::Finish(const std::shared_ptr<RoutineState>& state)
{
    if (state->done)
        return;
    // Marked done and emptied before anything is destroyed, so a Stop that comes back here from a
    // destructor returns at once.
    state->done = true;
    disconnect(state->ownerWatch);
    auto child = std::move(state->child);
    auto handle = std::exchange(state->handle, {});
    routines_.erase(std::remove(routines_.begin(), routines_.end(), state), routines_.end());
    // Destroying the frame runs the destructors of its locals, which may start or stop routines.
    if (handle)
        handle.destroy();
    if (child)
        Stop(child);
}

void FrameLoop::StopRoutines(QObject* owner)
{
    auto copy = routines_;
    for (auto& state : copy) {
        // The owned flag keeps routines started without an owner from matching a null argument.
        if (state->owned && state->owner == owner)
            Stop(state);
    }
}

void FrameLoop::StopAll()
{
    auto copy = routines_;
    for (auto& state : copy)
        Stop(state);
}

void FrameLoop::Subscribe(FrameListener* listener)
{
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
    WakeUp();
}

void FrameLoop::Unsubscribe(FrameListener* listener)
{
    // The slot is emptied, not erased, so the indices of a running listener pass stay valid. Tick
    // sweeps the empty slots afterwards.
    std::replace(listeners_.begin(), listeners_.end(), listener, static_cast<FrameListener*>(nullptr));
}

// The owner must not be null: Tick drops a call whose owner reads as null.
void FrameLoop::Post(QObject* owner, std::function<void()> fn)
{
    posted_.emplace_back(owner, std::move(fn));
    WakeUp();
}

void FrameLoop::DestroyAtEndOfFrame(QObject* object)
{
    if (object)
        doomed_.emplace_back(object);
    WakeUp();
}

void FrameLoop::SetAutomatic(bool automatic)
{
    automatic_ = automatic;
    if (!automatic_)
        timer_.stop();
    else
        WakeUp();
}

bool FrameLoop::HasWork() const
{
    return !routines_.empty() || !posted_.empty() || !doomed_.empty() ||
           std::any_of(listeners_.begin(), listeners_.end(), [](auto* l) { return l != nullptr; });
}

void FrameLoop::WakeUp()
{
    if (automatic_ && !timer_.isActive() && !inFrame_)
        timer_.start();
}

void FrameLoop::Tick()
{
    // A step that runs a nested event loop can let the timer fire again; that inner call does
    // nothing.
    if (inFrame_)
        return;
    inFrame_ = true;
    ++frame_;
    const double now = clock_.Now();
    deltaTime_ = std::max(0.0, now - lastNow_);
    lastNow_ = now;

    // Calls posted by these calls land in the fresh queue and wait for the next frame.
    auto posted = std::exchange(posted_, {});
    for (auto& [owner, fn] : posted) {
        if (owner)
            fn();
    }

    // By index, because a step may subscribe a listener and reallocate the vector. The newcomer is
    // stepped in this frame too.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        if (auto* listener = listeners_[i])
            listener->FrameStep(deltaTime_);
    }
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());

    auto routines = routines_;
    for (auto& state : routines) {
        if (state->done || state->resumedInFrame == frame_)
            continue;
        // A parent stands before its child in the list, so when the child ends in this pass, the
        // parent resumes one frame later.
        auto& wait = state->handle.promise().keepWaiting;
        if (wait && wait())
            continue;
        Resume(state);
    }

    auto doomed = std::exchange(doomed_, {});
    // An object already deleted elsewhere, or listed twice, reads as null here, and deleting null
    // does nothing.
    for (auto& object : doomed)
        delete object.data();

    inFrame_ = false;
    emit frameEnded();
    if (!HasWork())
        timer_.stop();
    else
        WakeUp();
}
