#pragma once

#include "backend/client/Client.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Services.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// The backend readiness service: runs the backend's start-up check once, when it is created, and
// tells the app whether the backend may be used. It owns the backend client for the whole run and
// is never remade.
class FirebaseManager final : public QObject, public SingletonComponent<FirebaseManager> {
    Q_OBJECT
    Q_PROPERTY(bool isReady READ IsReady NOTIFY readyChanged)
    Q_PROPERTY(bool hasError READ HasError NOTIFY errorRaised)

public:
    explicit FirebaseManager(std::unique_ptr<Backend::Client> client, QObject* parent = nullptr);
    ~FirebaseManager() override;

    Backend::Client& App() const { return *client_; }
    Backend::Database& Db() const { return client_->Db(); }
    Backend::FileStorage& Files() const { return client_->Files(); }
    Backend::DependencyStatus AppDependencyStatus() const { return status_; }
    bool IsReady() const { return isReady_; }
    bool HasError() const { return hasError_; }
    // The running or finished check.
    QFuture<Backend::DependencyCheck> SetupTask() const { return setupTask_; }

    // Listeners stay registered; one added after the outcome is called at once. A listener
    // with a receiver is dropped when the receiver goes.
    void AddReadyListener(QObject* receiver, std::function<void()> callback);
    void RemoveReadyListeners(QObject* receiver);
    void AddErrorListener(QObject* receiver, std::function<void()> callback);
    void RemoveErrorListeners(QObject* receiver);

    // Holds a routine until the check has succeeded and the ready listeners have run.
    WaitUntil UntilReady() const;

signals:
    void readyChanged();
    void errorRaised();

private:
    struct Listener {
        QPointer<QObject> receiver;
        bool guarded = false;
        std::function<void()> callback;
    };
    void Finish(const Backend::DependencyCheck& check);
    static void Call(std::vector<Listener> listeners);

    std::unique_ptr<Backend::Client> client_;
    Backend::DependencyStatus status_ = Backend::DependencyStatus::Available;
    bool isReady_ = false;
    bool hasError_ = false;
    QFuture<Backend::DependencyCheck> setupTask_;
    std::vector<Listener> onAppReady_;
    std::vector<Listener> onAppError_;
};
