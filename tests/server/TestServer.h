#pragma once

#include "server/Server.h"

#include <QByteArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <boost/asio/io_context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

// A server of its own for a test: in this process, on a free loopback port, in a temporary data
// folder that goes with it.
class TestServer {
public:
    explicit TestServer(Server::Options options = {});
    ~TestServer();

    quint16 Port() const { return server_->Port(); }
    QString DataDir() const { return dir_.path(); }
    void Stop() { server_->Stop(); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<Server::Host> server_;
};

// One device's WebSocket to a server, spoken to frame by frame. Every wait is bounded, so a
// server that does not answer fails the test instead of holding it.
class WireClient {
public:
    explicit WireClient(quint16 port, int receiveBuffer = 0);

    void SendText(const std::string& text);
    // Sends a request under the next number and returns that number.
    qint64 Request(QJsonObject request);
    // The next frame; empty when the connection ended (then ClosedWith() tells how).
    std::optional<QJsonObject> Next(std::chrono::milliseconds wait = std::chrono::seconds(10));
    // Frames up to the reply to `id` (pushes before it are kept for NextPush).
    QJsonObject Reply(qint64 id);
    // Request and Reply together.
    QJsonObject Call(QJsonObject request) { return Reply(Request(std::move(request))); }
    // The next push, from those kept or the wire.
    std::optional<QJsonObject> NextPush();
    // Reads until the connection ends; true when it did within the wait.
    bool Ended(std::chrono::milliseconds wait = std::chrono::seconds(10));
    int ClosedWith() const { return closeCode_; }

    // hello, then an account with this address made and signed in: the uid.
    QString SignUp(const QString& email, const QString& password = QStringLiteral("correct-horse"));
    QString Token() const { return token_; }

private:
    boost::asio::io_context ioc_;
    boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
    qint64 next_ = 1;
    QList<QJsonObject> pushes_;
    int closeCode_ = -1;
    QString token_;
};

// One HTTP exchange with the server: the status and the body.
struct HttpAnswer {
    int status = 0;
    QByteArray body;
    QJsonObject Json() const;
};
HttpAnswer HttpCall(quint16 port, const std::string& method, const std::string& target, const QByteArray& body = {},
                    const QString& token = {}, const std::string& contentType = {});

// GET /health over TLS, trusting only `certificate`: the status, 0 when TLS failed.
int HttpsHealth(quint16 port, const QString& certificate);

// A small sound JPEG's first bytes, enough for the server's check.
QByteArray JpegBytes(qsizetype size = 1024);
