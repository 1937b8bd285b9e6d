#pragma once

#include "backend/core/AccessPolicy.h"
#include "backend/files/FileStorage.h"
#include "backend/files/FileStore.h"

#include <QString>

namespace Backend {

// The pictures in one folder, as the embedded form and a server on SQLite keep them: each upload
// goes to a temporary file that is flushed to disk and then renamed over the old one, and who first
// stored a file is kept beside it ("<root>-owners/<path>") for the access rules. Its calls block on
// the disk: make them on a thread for files, one at a time.
class FileFolder final : public FileStore {
public:
    // `policy` and `tree` (the stored tree the rules look at) must outlive the folder; `maxBytes`
    // bounds all files together (0: no bound).
    FileFolder(QString root, qint64 maxBytes, const AccessPolicy& policy, const TreeView& tree);

    // Makes the folder and proves it writable; the empty text on success.
    QString Prepare() override;
    // The file of a storage path, or empty with the reason in `status` when the path is unsound or
    // would leave the folder.
    QString Locate(const QString& path, Status& status) const;

    Status Store(const Identity& caller, const QString& path, const QByteArray& bytes) const override;
    DownloadResult Read(const Identity& caller, const QString& path) const override;
    Status Erase(const Identity& caller, const QString& path) const override;
    QString IdOf(const QString& path, Status& status) const override;
    QString PathOfId(const QString& id) const override;

private:
    QString root_;
    QString owners_;
    QString ids_;
    qint64 maxBytes_;
    const AccessPolicy& policy_;
    const TreeView& tree_;
};

} // namespace Backend
