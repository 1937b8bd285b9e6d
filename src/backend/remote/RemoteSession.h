#pragma once

#include "backend/db/Status.h"
#include "backend/remote/Connection.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>

namespace Backend {

// The remote client's life on its connection: opening it, the greeting, numbered requests and
// their replies, and the back-off between attempts. What a greeting or a push means, and whether
// to try again after a loss, is its owner's to decide (the hooks).
class RemoteSession final : public QObject {
public:
    using Reply = std::function<void(const Status&, const QJsonObject&)>;
    // Runs `work` on the main thread after `ms` unless `context` has gone; empty for a timer.
    using Scheduler = std::function<void(int ms, QObject* context, std::function<void()> work)>;

    struct Hooks {
        std::function<QJsonObject()> hello;               // the greeting, but its op and version
        std::function<void(const QJsonObject&)> welcomed; // the server took the greeting
        std::function<void()> ready;                      // ...and other requests may go now
        std::function<void(const QJsonObject&)> pushed;   // a frame that answers no request
        std::function<void(const QString& reason, bool wasReady)> lost;
    };

    RemoteSession(int firstRetryMs, int maxRetryMs, Scheduler scheduler);
    ~RemoteSession() override;

    // The failure of anything that needs the server while it is not there.
    static Status Offline();

    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // Starts on `connection`; called once.
    void Start(std::unique_ptr<Connection> connection);
    // Requests under way fail; nothing more is heard from the connection.
    void Shut();

    // The start-up check passed: the client answers from now on, with or without the server.
    bool IsUsable() const { return usable_; }
    void SetUsable() { usable_ = true; }
    bool IsReady() const { return state_ == State::Ready; }

    // Sent now, answered later; Offline at once when the line is down.
    void Request(QJsonObject request, Reply reply);
    // Another attempt after the back-off.
    void Reconnect();

    // Answers come later on the main thread, in the order they were posted.
    void Post(std::function<void()> work);
    void After(int ms, std::function<void()> work);

    // Null before Start.
    Connection* Link() const { return connection_.get(); }
    int FirstRetryMs() const { return firstRetryMs_; }

private:
    enum class State { Closed, Connecting, Greeting, Ready };

    void Connect();
    void Greet();
    void OnClosed(const QString& reason);
    void OnFrame(const QByteArray& frame);
    void FailReplies();

    const int firstRetryMs_;
    const int maxRetryMs_;
    Scheduler scheduler_;
    Hooks hooks_;
    std::unique_ptr<Connection> connection_;
    State state_ = State::Closed;
    bool usable_ = false;
    int failures_ = 0;
    qint64 nextRequest_ = 1;
    QHash<qint64, Reply> replies_;
};

} // namespace Backend
