#pragma once

#include <QFuture>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

class FrameLoop;
struct RoutineState;

// A resumable routine: work that spans frames, written as a C++20 coroutine. The frame loop starts
// it at once, runs it up to its first wait, and resumes it in a later frame when that wait is over.
// It is destroyed when it ends, when it is stopped (also from inside itself), or when its owner is
// destroyed or, for a Component, goes inactive. An exception inside it is logged and ends it.
//
//     Routine Blink(Item* item) {
//         for (;;) { item->Toggle(); co_await WaitForSeconds{0.5}; }
//     }
class Routine {
public:
    struct promise_type {
        FrameLoop* loop = nullptr;
        RoutineState* state = nullptr;
        // Asked once a frame while the routine waits; no function means "resume next frame".
        std::function<bool()> keepWaiting;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return bool(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child: the parent resumes when the child has ended.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.IsValid(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() &&
{
    return ChildAwaiter{std::move(*this)};
}

// A handle to a started routine, which does not keep it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state_;
};

// Resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().keepWaiting = nullptr; }
    void await_resume() const noexcept {}
};

// Resume in the first frame whose clock reading is at least `seconds` past the wait's start.
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Hold the routine until the condition holds; asked now and then once a frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const
    {
        h.promise().keepWaiting = [c = condition] { return !c(); };
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h) const { h.promise().keepWaiting = condition; }
    void await_resume() const noexcept {}
};

// Hold the routine until an asynchronous task has completed; yields the task's result.
template <typename T>
struct YieldTask {
    QFuture<T> task;
    bool await_ready() const { return task.isFinished(); }
    void await_suspend(Routine::Handle h) const
    {
        h.promise().keepWaiting = [t = task] { return !t.isFinished(); };
    }
    T await_resume() const
    {
        if constexpr (std::is_void_v<T>) {
            task.waitForFinished(); // finished already; rethrows a failure of the task
        } else {
            return task.result();
        }
    }
};
template <typename T>
YieldTask(QFuture<T>) -> YieldTask<T>;
