/*
 * Carries protocol frames over one QWebSocket and pictures over separate HTTP requests to the same
 * host and port. The constructor derives both URLs from the one server address and turns the
 * socket's signals into opened, closed and received, with open_ and connecting_ following them.
 * Upload and Download do not need the socket to be open; they answer through their callback when
 * the HTTP reply finishes, with its outcome mapped to a Status.
 */
#include "backend/remote/WebSocketConnection.h"

#include "backend/protocol/Wire.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace Backend {

namespace {
bool IsLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

Status NetworkStatus(QNetworkReply* reply)
{
    // The codes are tested before reply->error(), because Qt reports an error for them too and
    // they would all end as Unavailable. Without an HTTP answer the code is 0 and the error
    // decides.
    const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (code == 404)
        return Status::Fail(Error::NotFound, QStringLiteral("no such picture"));
    if (code == 401 || code == 403)
        return Status::Fail(Error::PermissionDenied, QStringLiteral("the server refused the picture"));
    if (code == 413)
        return Status::Fail(Error::InvalidData, QStringLiteral("the picture is too large"));
    if (reply->error() != QNetworkReply::NoError)
        return Status::Fail(Error::Unavailable, reply->errorString());
    return Status::Ok();
}
} // namespace

QString CheckServerAddress(const QUrl& server)
{
    if (!server.isValid() || server.host().isEmpty())
        return QStringLiteral("\"%1\" is not a server address").arg(server.toString());
    const QString scheme = server.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss"))
        return {};
    if (scheme == QLatin1String("http") || scheme == QLatin1String("ws")) {
        if (IsLoopback(server.host()))
            return {};
        // The user info is cut out so that a password typed into the address does not show in the
        // message.
        return QStringLiteral("%1 is not encrypted: use https:// or wss:// for a server that is not on this "
                              "computer")
            .arg(server.toString(QUrl::RemoveUserInfo));
    }
    return QStringLiteral("\"%1\" is not a server address: use https:// or wss://").arg(server.toString());
}

WebSocketConnection::WebSocketConnection(const QUrl& server, QObject* parent) : Connection(parent)
{
    const bool secure = server.scheme() == QLatin1String("https") || server.scheme() == QLatin1String("wss");
    // Built up from scheme, host and port alone, so a path, query or user info in the given
    // address is not carried over. A port that was not given is -1, which leaves the scheme's
    // default in force.
    http_.setScheme(secure ? QStringLiteral("https") : QStringLiteral("http"));
    http_.setHost(server.host());
    http_.setPort(server.port());
    socket_ = http_;
    socket_.setScheme(secure ? QStringLiteral("wss") : QStringLiteral("ws"));
    socket_.setPath(QString::fromLatin1(Wire::kSocketPath));
    // Both limits are needed, since one message may arrive in several frames.
    ws_.setMaxAllowedIncomingFrameSize(quint64(Wire::kMaxFrameBytes));
    ws_.setMaxAllowedIncomingMessageSize(quint64(Wire::kMaxFrameBytes));

    connect(&ws_, &QWebSocket::connected, this, [this] {
        connecting_ = false;
        open_ = true;
        emit opened();
    });
    connect(&ws_, &QWebSocket::disconnected, this, [this] {
        // Tells a real loss from a disconnect with nothing open or under way, which is not
        // reported. The flags are cleared before closed is emitted, so a handler may call Open
        // again at once.
        const bool was = open_ || connecting_;
        open_ = connecting_ = false;
        if (was)
            emit closed(ws_.closeReason().isEmpty() ? ws_.errorString() : ws_.closeReason());
    });
    connect(&ws_, &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { emit received(text.toUtf8()); });
}

WebSocketConnection::~WebSocketConnection()
{
    // Cut off first, so that the disconnect caused by abort does not emit closed from an object
    // being destroyed.
    ws_.disconnect(this);
    ws_.abort();
}

void WebSocketConnection::Open()
{
    if (open_ || connecting_)
        return;
    connecting_ = true;
    ws_.open(socket_);
}

void WebSocketConnection::Close()
{
    ws_.close();
}

void WebSocketConnection::Send(const QByteArray& frame)
{
    // A frame given while the socket is not open is dropped without a report.
    if (open_)
        ws_.sendTextMessage(QString::fromUtf8(frame));
}

void WebSocketConnection::Upload(const QString& path, const QByteArray& bytes, const QString& token, UploadDone done)
{
    QUrl url = http_;
    url.setPath(QString::fromLatin1(Wire::kFilesPath) + path);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/jpeg"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    QNetworkReply* reply = net_.put(request, bytes);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        Status status = NetworkStatus(reply);
        // A body that is not JSON parses to an empty object. With an HTTP code of 200 it therefore
        // passes the status check and fails below for want of an address.
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        if (status.IsOk() && answer.contains(QLatin1String("status")))
            status = Wire::DecodeStatus(answer.value(QLatin1String("status")));
        const QString address = answer.value(QLatin1String("address")).toString();
        if (status.IsOk() && address.isEmpty())
            status = Status::Fail(Error::Unavailable, QStringLiteral("the server gave no address"));
        done(status, status.IsOk() ? address : QString());
    });
}

void WebSocketConnection::Download(const QString& address, const QString& token, DownloadDone done)
{
    QNetworkRequest request{QUrl(address)};
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    QNetworkReply* reply = net_.get(request);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        const Status status = NetworkStatus(reply);
        // The body of a failed reply is an error page or the like, so it is not handed on as
        // picture bytes.
        done(status, status.IsOk() ? reply->readAll() : QByteArray());
    });
}

bool WebSocketConnection::IsOwnAddress(const QString& address) const
{
    const QUrl url(address);
    // The path is not compared. A ws or wss address never matches, because http_ holds the http or
    // https form.
    return url.scheme() == http_.scheme() && url.host() == http_.host() && url.port() == http_.port();
}

} // namespace Backend
