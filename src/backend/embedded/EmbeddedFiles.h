#pragma once

#include "backend/core/AccessPolicy.h"
#include "backend/embedded/Mailbox.h"
#include "backend/files/FileFolder.h"
#include "backend/files/FileStorage.h"

#include <QObject>
#include <QThreadPool>

#include <memory>

namespace Backend {

// Files in a folder of the data folder (a FileFolder), written on a thread of their own.
class EmbeddedFiles final : public FileStorage {
public:
    // `policy` and `tree` must outlive the storage.
    EmbeddedFiles(QString root, qint64 maxBytes, const AccessPolicy& policy, const TreeView& tree);
    ~EmbeddedFiles() override;

    // Makes the folder and proves it writable; the empty text on success.
    QString Prepare();

    // The client's sign-in sets it; the app cannot.
    void SetCaller(const Identity& caller) { caller_ = caller; }
    QFuture<UploadResult> Upload(const QString& path, const QByteArray& bytes) override;
    QFuture<DownloadResult> Download(const QString& address) override;
    QFuture<WriteResult> Remove(const QString& path) override;
    bool IsOwnAddress(const QString& address) const override;

private:
    QString PathOfAddress(const QString& address, Status& status) const;

    FileFolder folder_;
    Identity caller_;
    std::unique_ptr<QObject> receiver_;
    std::shared_ptr<Mailbox> mailbox_;
    QThreadPool pool_;
};

} // namespace Backend
