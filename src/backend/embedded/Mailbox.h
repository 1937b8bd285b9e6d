#pragma once

#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QPromise>

#include <functional>
#include <memory>

namespace Backend {

// Carries answers from a backend thread to the main thread. Once closed, nothing more is posted,
// so a thread may outlive the receiver safely.
class Mailbox {
public:
    explicit Mailbox(QObject* receiver) : receiver_(receiver) {}

    void Post(std::function<void()> work)
    {
        QMutexLocker lock(&mutex_);
        if (!receiver_)
            return;
        // The answer passes through Qt's event queue, whose locking the thread sanitizer cannot
        // see; the receiver passing the gate that the poster held while posting shows it the hand-off.
        const QMutexLocker posting(gate_.get());
        QMetaObject::invokeMethod(
            receiver_,
            [gate = gate_, work = std::move(work)] {
                {
                    const QMutexLocker passed(gate.get());
                }
                work();
            },
            Qt::QueuedConnection);
    }
    void Close()
    {
        QMutexLocker lock(&mutex_);
        receiver_ = nullptr;
    }

private:
    QMutex mutex_;
    QObject* receiver_;
    std::shared_ptr<QMutex> gate_ = std::make_shared<QMutex>();
};

// A started promise, shared by the request and the answer that fulfils it on the main thread.
template <typename T>
std::shared_ptr<QPromise<T>> NewPromise()
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    return promise;
}

template <typename T>
void Fulfil(const std::shared_ptr<QPromise<T>>& promise, T value)
{
    promise->addResult(std::move(value));
    promise->finish();
}

} // namespace Backend
