#pragma once

#include "backend/auth/Auth.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The texts that the account operations give their callers, and what a backend answer means for them.
namespace AuthTexts {

// A reason that the backend gives and no operation's own text covers (too many attempts, an expired
// code, ...), or none.
std::optional<QString> Specific(Backend::AuthError error);
// The operation's own failure text, unless the backend gave a more specific reason.
QString Failure(Backend::AuthError error, const QString& operationText);

// The answer of a finished future; none when it was cancelled.
template <typename T>
std::optional<T> Outcome(const QFuture<T>& future)
{
    if (future.isCanceled() || future.resultCount() == 0)
        return std::nullopt;
    return future.result();
}

// Calls `fn` on the context's thread with the answer (none when cancelled) once the future has
// finished, unless the context is gone by then.
template <typename T, typename F>
void WhenAnswered(const QFuture<T>& future, QObject* context, F fn)
{
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, fn = std::move(fn)]() mutable {
        watcher->deleteLater();
        fn(Outcome(watcher->future()));
    });
    watcher->setFuture(future);
}

// An answer as an operation's text: none on success, else `failure`'s text; a cancelled one is
// "Unkown error".
QFuture<std::optional<QString>> AsText(const QFuture<Backend::AuthResult>& future, QObject* context,
                                       std::function<QString(const Backend::AuthResult&)> failure);

} // namespace AuthTexts
