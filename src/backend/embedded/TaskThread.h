#pragma once

#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace Backend {

// A thread of its own that runs posted work in order; finishing runs what was posted, then ends.
// For work that must stay on one thread, such as a SQLite connection. It waits on the standard
// library's condition variable, which the thread sanitizer follows (Qt's is out of its sight).
class TaskThread final : public QThread {
public:
    explicit TaskThread(const QString& name) { setObjectName(name); }
    ~TaskThread() override { Finish(); }

    void Post(std::function<void()> work)
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        wake_.notify_one();
    }
    void Finish()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            wake_.notify_one();
        }
        if (isRunning())
            wait();
    }

protected:
    void run() override
    {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !queue_.empty() || stopping_; });
                if (queue_.empty())
                    return;
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            work();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
};

} // namespace Backend
