/*
 * Drives one Connection through Closed, Connecting, Greeting and Ready, and matches replies to
 * requests by number. Start wires the connection's signals and opens it; the greeting goes out
 * once it is open, and only an accepted greeting makes the session Ready. Callbacks wait in
 * replies_ until a frame carries their number, or until a close or Shut fails them with Offline.
 * Nothing reconnects by itself: the owner hears of a loss through hooks_.lost and calls Reconnect.
 */
#include "backend/remote/RemoteSession.h"

#include "backend/protocol/Wire.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTimer>

namespace Backend {

namespace {
const QString kOp = QStringLiteral("op");
} // namespace

RemoteSession::RemoteSession(int firstRetryMs, int maxRetryMs, Scheduler scheduler)
    : firstRetryMs_(firstRetryMs),
      maxRetryMs_(maxRetryMs),
      scheduler_(std::move(scheduler))
{
}

RemoteSession::~RemoteSession()
{
    Shut();
}

Status RemoteSession::Offline()
{
    return Status::Fail(Error::Unavailable, QStringLiteral("the server cannot be reached"));
}

void RemoteSession::Start(std::unique_ptr<Connection> connection)
{
    connection_ = std::move(connection);
    QObject::connect(connection_.get(), &Connection::opened, this, [this] {
        state_ = State::Greeting;
        Greet();
    });
    QObject::connect(connection_.get(), &Connection::closed, this, [this](const QString& r) { OnClosed(r); });
    QObject::connect(connection_.get(), &Connection::received, this, [this](const QByteArray& f) { OnFrame(f); });
    Connect();
}

void RemoteSession::Shut()
{
    // Disconnected first, so that a later close cannot reach OnClosed and the owner's lost hook.
    if (connection_)
        connection_->disconnect(this);
    FailReplies();
}

void RemoteSession::FailReplies()
{
    // The table is emptied before the callbacks run, so one that sends a new request does not
    // change the hash being walked.
    for (const Reply& reply : std::exchange(replies_, {}))
        if (reply)
            reply(Offline(), {});
}

void RemoteSession::Post(std::function<void()> work)
{
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void RemoteSession::After(int ms, std::function<void()> work)
{
    if (scheduler_)
        scheduler_(ms, this, std::move(work));
    else
        QTimer::singleShot(ms, this, std::move(work));
}

void RemoteSession::Connect()
{
    state_ = State::Connecting;
    connection_->Open();
}

void RemoteSession::Greet()
{
    QJsonObject hello = hooks_.hello ? hooks_.hello() : QJsonObject();
    // Set after the hook has filled the object, so these two win over fields of the same name.
    hello.insert(kOp, QStringLiteral("hello"));
    hello.insert(QStringLiteral("version"), Wire::kVersion);
    Request(hello, [this](const Status& status, const QJsonObject& reply) {
        // Also taken when the line drops before an answer, since FailReplies ends the greeting
        // with Offline.
        if (!status.IsOk()) {
            qWarning().noquote() << "Remote: the server turned the greeting down:" << status.ToString();
            connection_->Close();
            return;
        }
        if (hooks_.welcomed)
            hooks_.welcomed(reply);
        state_ = State::Ready;
        // Reset only here, so a server that accepts the connection but refuses the greeting still
        // lengthens the back-off.
        failures_ = 0;
        if (hooks_.ready)
            hooks_.ready();
    });
}

void RemoteSession::OnClosed(const QString& reason)
{
    // Read before the state changes. Closed is set before the replies fail, so that a request made
    // from one of them gets Offline instead of being sent.
    const bool wasReady = state_ == State::Ready;
    state_ = State::Closed;
    FailReplies();
    if (wasReady)
        qWarning().noquote() << "Remote: lost the server:" << reason;
    if (hooks_.lost)
        hooks_.lost(reason, wasReady);
}

void RemoteSession::Reconnect()
{
    // With a first wait of 1000, a maximum of 30000 and three failures, the ceiling is 8000 and
    // the wait falls between 4000 and 8000. The shift stops at 20 so that it cannot overflow.
    const int ceiling = int(std::min<qint64>(maxRetryMs_, qint64(firstRetryMs_) << std::min(failures_, 20)));
    ++failures_;
    const int wait = ceiling / 2 + int(QRandomGenerator::global()->bounded(ceiling / 2 + 1));
    After(wait, [this] {
        if (state_ == State::Closed)
            Connect();
    });
}

void RemoteSession::Request(QJsonObject request, Reply reply)
{
    if (state_ != State::Ready && state_ != State::Greeting) {
        // Posted, not called, so that the caller never gets its answer before Request has
        // returned.
        if (reply)
            Post([reply] { reply(Offline(), {}); });
        return;
    }
    const qint64 id = nextRequest_++;
    request.insert(QStringLiteral("id"), id);
    replies_.insert(id, std::move(reply));
    connection_->Send(Wire::Frame(request));
}

void RemoteSession::OnFrame(const QByteArray& frame)
{
    const std::optional<QJsonObject> parsed = Wire::ParseFrame(frame);
    if (!parsed) {
        qWarning() << "Remote: the server sent a frame that does not parse; reconnecting";
        connection_->Close();
        return;
    }
    if (parsed->contains(QLatin1String("re"))) {
        // Taking the entry out means a second answer to the same number finds nothing and is
        // ignored. A number that is no integer reads as 0, which no request has, as they start at
        // 1.
        const Reply reply = replies_.take(parsed->value(QLatin1String("re")).toInteger());
        if (reply)
            reply(Wire::DecodeStatus(parsed->value(QStringLiteral("status"))), *parsed);
        return;
    }
    if (hooks_.pushed)
        hooks_.pushed(*parsed);
}

} // namespace Backend
