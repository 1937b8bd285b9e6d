#pragma once

#include "backend/core/AccessPolicy.h"
#include "backend/files/FileStorage.h"

#include <QString>

namespace Backend {

// The pictures in one folder, as every form of the backend keeps them: each upload goes to a
// temporary file that is flushed to disk and then renamed over the old one, and who first stored a
// file is kept beside it ("<root>-owners/<path>") for the access rules. Its calls block on the disk:
// make them on a thread for files, one at a time.
class FileFolder {
public:
    // `policy` must outlive the folder; `maxBytes` bounds all files together (0: no bound).
    FileFolder(QString root, qint64 maxBytes, const AccessPolicy& policy);

    // Makes the folder and proves it writable; the empty text on success.
    QString Prepare() const;
    // The file of a storage path, or empty with the reason in `status` when the path is unsound or
    // would leave the folder.
    QString Locate(const QString& path, Status& status) const;

    Status Store(const Identity& caller, const QString& path, const QByteArray& bytes) const;
    DownloadResult Read(const Identity& caller, const QString& path) const;
    Status Erase(const Identity& caller, const QString& path) const;

    // An address made of a random id instead of the path: the id of a path, made the first time
    // it is asked for and kept, so that a new upload to the path keeps its address.
    QString IdOf(const QString& path, Status& status) const;
    // The path of an id; empty when the id names nothing.
    QString PathOfId(const QString& id) const;

private:
    QString root_;
    QString owners_;
    QString ids_;
    qint64 maxBytes_;
    const AccessPolicy& policy_;
};

} // namespace Backend
