#pragma once

#include "backend/core/Identity.h"
#include "backend/db/Status.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

namespace Backend {

struct UploadResult {
    Status status;
    QString address; // the download address; empty on failure
};

struct DownloadResult {
    Status status;
    QByteArray bytes;
};

// File storage for pictures: bytes uploaded to a path, fetched back by address.
//
// Paths are relative, of 1 to 8 names separated by '/', each name made only of ASCII letters,
// digits, '-', '_' and '.', not starting with '.', at most 128 characters: "Session/<id>.jpg",
// "Profile/<uid>.jpg". Anything else (absolute paths, "..", '\\', '%', spaces, empty names) is
// refused with Error::InvalidPath, so no path from outside can leave the storage's root.
//
// Addresses of the embedded form use the app's own scheme, "quorvalen-file:/<path>", and stay
// valid after a restart; the remote form answers http(s) addresses. Uploading to a path again
// replaces the bytes and keeps the address.
//
// Like the database: main thread only; answers come later on the main thread, never inside the
// call; an upload succeeds only once its bytes are on disk, and a failed upload leaves the old
// file as it was. Destroying the storage waits for uploads under way.
class FileStorage {
public:
    static constexpr const char* kScheme = "quorvalen-file";
    static constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;

    virtual ~FileStorage() = default;

    virtual QFuture<UploadResult> Upload(const QString& path, const QByteArray& bytes) = 0;
    // Reads the bytes at an address this storage gave out. An address of another scheme or host
    // fails with Error::InvalidPath; one that names nothing with Error::NotFound.
    virtual QFuture<DownloadResult> Download(const QString& address) = 0;
    virtual QFuture<WriteResult> Remove(const QString& path) = 0;

    // Whether the address is of this storage's kind (the picture cache fetches such addresses
    // here instead of over HTTP).
    virtual bool IsOwnAddress(const QString& address) const = 0;

    // Checks a path by the rules above; the empty text when it is sound, else the reason.
    static QString CheckPath(const QString& path);
};

} // namespace Backend
