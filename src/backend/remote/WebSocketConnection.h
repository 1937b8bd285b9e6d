#pragma once

#include "backend/remote/Connection.h"

#include <QNetworkAccessManager>
#include <QUrl>
#include <QWebSocket>

namespace Backend {

// Checks a server address as the app is given it: "https://host[:port]" or "wss://...", or, on
// loopback only, "http://" or "ws://". The empty text when it may be used, else why not.
QString CheckServerAddress(const QUrl& server);

// The connection over a real network: the protocol's socket at <server>/v1/socket and the
// pictures at <server>/v1/files/.
class WebSocketConnection final : public Connection {
    Q_OBJECT

public:
    // `server` must have passed CheckServerAddress.
    explicit WebSocketConnection(const QUrl& server, QObject* parent = nullptr);
    ~WebSocketConnection() override;

    void Open() override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    void Send(const QByteArray& frame) override;
    void Upload(const QString& path, const QByteArray& bytes, const QString& token, UploadDone done) override;
    void Download(const QString& address, const QString& token, DownloadDone done) override;
    bool IsOwnAddress(const QString& address) const override;

private:
    QUrl http_;   // http(s)://host:port
    QUrl socket_; // ws(s)://host:port/v1/socket
    QWebSocket ws_;
    QNetworkAccessManager net_;
    bool open_ = false;
    bool connecting_ = false;
};

} // namespace Backend
