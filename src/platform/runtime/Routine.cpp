/*
 * Holds the parts of the coroutine types that need the frame loop, and the ownership of a
 * coroutine not yet launched. Launch releases the handle, after which the loop destroys the frame.
 */
#include "platform/runtime/Routine.h"

#include "platform/runtime/FrameLoop.h"

#include <QDebug>

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

// The coroutine then reaches its final suspend, so the loop finishes it normally and an awaiting
// parent resumes without seeing the exception.
void Routine::promise_type::unhandled_exception() noexcept
{
    try {
        throw;
    } catch (const std::exception& e) {
        qCritical().noquote() << "A routine ended with an exception:" << e.what();
    } catch (...) {
        qCritical() << "A routine ended with an unknown exception";
    }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent)
{
    auto& promise = parent.promise();
    auto state = promise.loop->StartChild(promise.state, std::move(child));
    // Returning false resumes the parent at once.
    if (!state || state->done)
        return false;
    promise.keepWaiting = [weak = std::weak_ptr(state)] {
        auto s = weak.lock();
        return s && !s->done;
    };
    return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const
{
    FrameLoop* loop = h.promise().loop;
    // Started at 10.0 with 0.5 seconds, it resumes in the first frame reading 10.5 or more.
    const double wake = loop->Now() + seconds;
    h.promise().keepWaiting = [loop, wake] { return loop->Now() < wake; };
}

bool RoutineHandle::IsRunning() const
{
    auto state = state_.lock();
    // A parent can still hold the state of an ended child, so done is checked too.
    return state && !state->done;
}

void RoutineHandle::Stop() const
{
    if (auto state = state_.lock())
        state->loop->Stop(state);
}
