#pragma once

#include "backend/core/AccessPolicy.h"
#include "backend/embedded/Mailbox.h"
#include "backend/files/FileStorage.h"
#include "backend/files/FileStore.h"

#include <QObject>
#include <QThreadPool>

#include <memory>

namespace Backend {

// The files of the embedded client, checked by path and by the access rules, and kept by a
// FileStore (a folder of the data folder, or a table of PostgreSQL) on a thread of their own.
// Who first stored a file is its owner, for the access rules.
class EmbeddedFiles final : public FileStorage {
public:
    // `policy` must outlive the storage.
    EmbeddedFiles(std::unique_ptr<FileStore> store, const AccessPolicy& policy);
    ~EmbeddedFiles() override;

    // Makes the store ready and proves it writable (waits for it); the empty text on success.
    QString Prepare();

    // The client's sign-in sets it; the app cannot.
    void SetCaller(const Identity& caller) { caller_ = caller; }
    QFuture<UploadResult> Upload(const QString& path, const QByteArray& bytes) override;
    QFuture<DownloadResult> Download(const QString& address) override;
    QFuture<WriteResult> Remove(const QString& path) override;
    bool IsOwnAddress(const QString& address) const override;

private:
    QString PathOfAddress(const QString& address, Status& status) const;
    bool Check(const QString& path, Status& status) const;

    // Used on the pool's one thread only.
    std::shared_ptr<FileStore> store_;
    const AccessPolicy& policy_;
    Identity caller_;
    std::unique_ptr<QObject> receiver_;
    std::shared_ptr<Mailbox> mailbox_;
    QThreadPool pool_;
};

} // namespace Backend
