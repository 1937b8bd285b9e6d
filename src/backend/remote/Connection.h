#pragma once

#include "backend/db/Status.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

namespace Backend {

// The remote client's one line to its server: the WebSocket of the protocol (Wire.h) and the
// picture requests beside it. The client decides when to open it again; a connection never
// reconnects by itself. Everything is called and answered on the main thread.
class Connection : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~Connection() override = default;

    // Starts to connect; ends with opened() or closed().
    virtual void Open() = 0;
    // Drops the line; closed() follows unless it was closed already.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // One text frame; dropped while closed (the client resends what matters).
    virtual void Send(const QByteArray& frame) = 0;

    using UploadDone = std::function<void(const Status& status, const QString& address)>;
    using DownloadDone = std::function<void(const Status& status, const QByteArray& bytes)>;
    // PUT of a picture to its storage path, as the holder of `token`.
    virtual void Upload(const QString& path, const QByteArray& bytes, const QString& token, UploadDone done) = 0;
    // GET of an address the server gave out.
    virtual void Download(const QString& address, const QString& token, DownloadDone done) = 0;
    // Whether an address is one of this server's.
    virtual bool IsOwnAddress(const QString& address) const = 0;

signals:
    void opened();
    void closed(const QString& reason);
    void received(const QByteArray& frame);
};

} // namespace Backend
