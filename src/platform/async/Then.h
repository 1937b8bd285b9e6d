#pragma once

#include <QFuture>
#include <QMetaObject>
#include <QPointer>

#include <utility>

// Runs `fn` with the future's result on the thread of `context`, once the future has finished,
// unless `context` is gone by then. (QFuture::then with a context asserts when the context dies
// first, which a screen or service that closes early makes routine.)
template <typename T, typename F>
void Then(QFuture<T> future, QObject* context, F&& fn)
{
    QPointer<QObject> guard(context);
    future.then([guard, fn = std::forward<F>(fn)](QFuture<T> done) mutable {
        if (!guard)
            return;
        QMetaObject::invokeMethod(
            guard.data(),
            [guard, fn = std::move(fn), done]() mutable {
                if (!guard)
                    return;
                if constexpr (std::is_void_v<T>)
                    fn();
                else
                    fn(done.result());
            },
            Qt::QueuedConnection);
    });
}
