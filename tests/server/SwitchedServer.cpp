/*
 * Puts a switch between a client under test and a real server. Connect hands out lines that pass
 * frames on over a WebSocket; while the switch is down they refuse to open, upload or download.
 * Frames sent through them are recorded, and a write can be refused or lose its reply after it was
 * applied. The lines reach this shared state by reference, so the SwitchedServer must outlive
 * them. Value and Write use a direct client, so they ignore the switch and are not recorded.
 */
#include "SwitchedServer.h"

#include "backend/db/Query.h"
#include "backend/protocol/Wire.h"
#include "backend/remote/WebSocketConnection.h"

#include <QJsonDocument>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Backend;

class SwitchedServer::Line final : public Connection {
public:
    Line(SwitchedServer& server) : server_(server), inner_(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.Port())))
    {
        connect(&inner_, &Connection::opened, this, &Connection::opened);
        connect(&inner_, &Connection::closed, this, &Connection::closed);
        connect(&inner_, &Connection::received, this, [this](const QByteArray& frame) {
            // Zero means that no cut is armed. The mark is cleared before closing, so the line
            // works normally once it is opened again.
            if (cutAt_ != 0 && QJsonDocument::fromJson(frame).object().value("re").toInteger() == cutAt_) {
                cutAt_ = 0;
                inner_.Close(); // applied, but the reply is lost
                return;
            }
            emit received(frame);
        });
    }

    void Open() override
    {
        if (!server_.up_)
            return Refuse();
        inner_.Open();
    }
    void Close() override { inner_.Close(); }
    bool IsOpen() const override { return inner_.IsOpen(); }
    void Send(const QByteArray& frame) override
    {
        const QJsonObject request = QJsonDocument::fromJson(frame).object();
        // Recorded before any refusal or cut, so the list also shows writes that never reached the
        // server.
        server_.sent_ << request;
        const bool write = request.value("op") == QLatin1String("write");
        const QString path = request.value("path").toString();
        // The added slash keeps the match to whole path parts: refusing "a/b" covers "a/b" and
        // "a/b/c" but not "a/bc".
        if (write && !server_.refused_.isEmpty() &&
            (path == server_.refused_ || path.startsWith(server_.refused_ + QLatin1Char('/')))) {
            const QJsonObject reply{
                {"re", request.value("id")},
                {"status", Wire::Encode(Status::Fail(Error::PermissionDenied, QStringLiteral("refused")))}};
            return Later([this, reply] { emit received(Wire::Frame(reply)); });
        }
        // The flag is taken back by the first write that sees it, and reads leave it alone. The
        // frame is still sent, so the write takes effect and only its reply is lost.
        if (write && std::exchange(server_.cutAfterWrite_, false))
            cutAt_ = request.value("id").toInteger();
        inner_.Send(frame);
    }
    void Upload(const QString& path, const QByteArray& bytes, const QString& token, UploadDone done) override
    {
        if (!server_.up_)
            return Later([done] { done(Down(), {}); });
        inner_.Upload(path, bytes, token, std::move(done));
    }
    void Download(const QString& address, const QString& token, DownloadDone done) override
    {
        if (!server_.up_)
            return Later([done] { done(Down(), {}); });
        inner_.Download(address, token, std::move(done));
    }
    bool IsOwnAddress(const QString& address) const override { return inner_.IsOwnAddress(address); }

    void Refuse()
    {
        // The timer is bound to this line, so if the line is destroyed first nothing is emitted.
        Later([this] { emit closed(QStringLiteral("the server is down")); });
    }

private:
    // As the network answers: later, never inside the call.
    void Later(std::function<void()> work) { QTimer::singleShot(0, this, std::move(work)); }
    static Status Down() { return Status::Fail(Error::Unavailable, QStringLiteral("the server is down")); }

    SwitchedServer& server_;
    WebSocketConnection inner_;
    qint64 cutAt_ = 0;
};

namespace {
Server::Options Open(bool open)
{
    Server::Options options;
    options.openAccessForTests = open;
    return options;
}
} // namespace

SwitchedServer::SwitchedServer(bool open) : server_(Open(open)) {}

SwitchedServer::~SwitchedServer() = default;

std::unique_ptr<Connection> SwitchedServer::Connect()
{
    auto line = std::make_unique<Line>(*this);
    // The caller owns the line; the list holds guarded pointers that turn null when a line is
    // destroyed, and these are dropped here.
    lines_.removeAll(nullptr);
    lines_ << line.get();
    return line;
}

void SwitchedServer::SetUp(bool up)
{
    // Set before the lines are closed, so a client that reopens at once on hearing the close is
    // already refused.
    up_ = up;
    if (!up)
        for (const QPointer<Line>& line : std::as_const(lines_))
            if (line && line->IsOpen())
                line->Close();
}

// Ids come in the order of sending with repeats kept, so a write sent twice appears twice. The
// path must match exactly.
QStringList SwitchedServer::WriteIdsFor(const QString& path) const
{
    QStringList ids;
    for (const QJsonObject& r : sent_)
        if (r.value("op") == QLatin1String("write") && r.value("path") == path)
            ids << r.value("writeId").toString();
    return ids;
}

namespace {
QJsonObject Greeted(WireClient& device)
{
    return device.Call({{"op", "hello"}, {"version", Wire::kVersion}});
}
} // namespace

QJsonValue SwitchedServer::Value(const QString& path)
{
    WireClient device(Port());
    Greeted(device);
    const QJsonObject reply = device.Call({{"op", "read"}, {"query", Wire::Encode(Query(Path(path)))}});
    EXPECT_EQ(Wire::DecodeStatus(reply.value("status")).error, Error::None) << qPrintable(path);
    return reply.value("value");
}

void SwitchedServer::Write(const QString& path, const QJsonValue& value)
{
    // The counter gives each write a new id; with a used one the server would take it for a repeat
    // and not apply it.
    WireClient device(Port());
    Greeted(device);
    const QJsonObject reply = device.Call(
        {{"op", "write"}, {"writeId", QStringLiteral("test-%1").arg(++writes_)}, {"path", path}, {"set", value}});
    EXPECT_EQ(Wire::DecodeStatus(reply.value("status")).error, Error::None) << qPrintable(path);
}
