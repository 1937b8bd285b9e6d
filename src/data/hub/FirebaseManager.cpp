/*
 * Turns the result of one asynchronous dependency check into lasting state and callbacks. The
 * constructor starts the check and hands its result to Finish, which records the status and then
 * takes either the error branch or the ready branch. Listeners are kept after they run, and a late
 * one is called from its Add method, because the flag already holds the outcome.
 */
#include "data/hub/FirebaseManager.h"

#include "platform/async/Then.h"

#include <QDebug>

FirebaseManager::FirebaseManager(std::unique_ptr<Backend::Client> client, QObject* parent)
    : QObject(parent),
      client_(std::move(client))
{
    setupTask_ = client_->CheckDependencies();
    Then(setupTask_, this, [this](const Backend::DependencyCheck& check) { Finish(check); });
}

FirebaseManager::~FirebaseManager() = default;

void FirebaseManager::Finish(const Backend::DependencyCheck& check)
{
    status_ = check.status;
    if (!check.IsAvailable()) {
        qCritical().noquote() << QStringLiteral("Could not resolve all Firebase dependencies: ") +
                                     Backend::DependencyStatusName(check.status) + QStringLiteral(" (") +
                                     check.message + QLatin1Char(')');
        Call(onAppError_);
        hasError_ = true;
        emit errorRaised();
        return;
    }
    qInfo().noquote() << QStringLiteral("Resolved Firebase dependencies");
    // The listeners run while IsReady still reads false.
    Call(onAppReady_);
    isReady_ = true;
    emit readyChanged();
}

// Takes the vector by value, so a callback may add or remove listeners without upsetting the loop.
// A guarded entry whose receiver is gone is passed over, while one registered with a null receiver
// still runs.
void FirebaseManager::Call(std::vector<Listener> listeners)
{
    for (const Listener& listener : listeners)
        if (!listener.guarded || listener.receiver)
            listener.callback();
}

void FirebaseManager::AddReadyListener(QObject* receiver, std::function<void()> callback)
{
    onAppReady_.push_back({receiver, receiver != nullptr, callback});
    if (isReady_) {
        qInfo().noquote() << QStringLiteral("App already ready, triggering callback");
        callback();
    }
}

void FirebaseManager::RemoveReadyListeners(QObject* receiver)
{
    // A destroyed receiver reads as null here, so passing nullptr removes both the unguarded
    // entries and those whose receiver is gone.
    std::erase_if(onAppReady_, [&](const Listener& l) { return l.receiver == receiver; });
}

void FirebaseManager::AddErrorListener(QObject* receiver, std::function<void()> callback)
{
    onAppError_.push_back({receiver, receiver != nullptr, callback});
    if (hasError_)
        callback();
}

void FirebaseManager::RemoveErrorListeners(QObject* receiver)
{
    std::erase_if(onAppError_, [&](const Listener& l) { return l.receiver == receiver; });
}

WaitUntil FirebaseManager::UntilReady() const
{
    QPointer<const FirebaseManager> self(this);
    return WaitUntil{[self] { return self && self->isReady_; }};
}
