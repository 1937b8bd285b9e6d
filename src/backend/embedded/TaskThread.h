#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <deque>
#include <functional>

namespace Backend {

// A thread of its own that runs posted work in order; finishing runs what was posted, then ends.
// For work that must stay on one thread, such as a SQLite connection.
class TaskThread final : public QThread {
public:
    explicit TaskThread(const QString& name) { setObjectName(name); }
    ~TaskThread() override { Finish(); }

    void Post(std::function<void()> work)
    {
        QMutexLocker lock(&mutex_);
        queue_.push_back(std::move(work));
        wake_.wakeOne();
    }
    void Finish()
    {
        {
            QMutexLocker lock(&mutex_);
            stopping_ = true;
            wake_.wakeOne();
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
                QMutexLocker lock(&mutex_);
                while (queue_.empty() && !stopping_)
                    wake_.wait(&mutex_);
                if (queue_.empty())
                    return;
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            work();
        }
    }

private:
    QMutex mutex_;
    QWaitCondition wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
};

} // namespace Backend
