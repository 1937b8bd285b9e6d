#pragma once

#include "backend/core/AccessPolicy.h"
#include "backend/files/FileStorage.h"
#include "backend/remote/Outbox.h"
#include "backend/remote/RemoteAuth.h"
#include "backend/remote/RemoteSession.h"

#include <functional>
#include <memory>

namespace Backend {

class OutboxSender;

// The remote client's pictures. An upload waits in the outbox like a write and answers at once
// with an address of this device, which becomes the server's once the picture is there; a
// download of such an address is answered from the outbox while the picture waits.
class RemoteFiles final : public FileStorage {
public:
    RemoteFiles(RemoteSession& session, Outbox& outbox, const AccessPolicy& rules, RemoteAuth& auth,
                OutboxSender& sender);
    ~RemoteFiles() override;

    QFuture<UploadResult> Upload(const QString& path, const QByteArray& bytes) override;
    QFuture<DownloadResult> Download(const QString& address) override;
    QFuture<WriteResult> Remove(const QString& path) override;
    bool IsOwnAddress(const QString& address) const override;

    // The address a picture has on this device until the server has it.
    static QString LocalAddress(const QString& path);
    // The server's address for the picture at `path`.
    static void KeepAddress(Outbox& outbox, const QString& path, const QString& address);
    // The server's address for it, empty while the server has none.
    static QString ServerAddress(const Outbox& outbox, const QString& path);

private:
    // Who first stored a picture from this device (null when nobody has), for the rules' first look.
    QString FileOwner(const QString& path) const;

    RemoteSession& session_;
    Outbox& outbox_;
    const AccessPolicy& rules_;
    RemoteAuth& auth_;
    OutboxSender& sender_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Backend
