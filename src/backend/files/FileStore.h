#pragma once

#include "backend/db/Status.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace Backend {

// Where the bytes of the stored files and their owners are kept, for a FileStorage that checks
// paths and rights before it comes here. Use a store on one thread only. `path` is checked
// already (FileStorage::CheckPath).
class FileStore {
public:
    virtual ~FileStore() = default;

    // Makes the store ready for use and proves it writable; the empty text on success.
    virtual QString Prepare() = 0;
    // Who first stored the file at `path`: a user id, or empty (nobody yet, or a guest).
    virtual bool Owner(const QString& path, QString& owner, Status& status) = 0;
    // Stores the bytes durably, whole or not at all; `newOwner`, when given, becomes the owner of
    // a path that has none.
    virtual bool Put(const QString& path, const QByteArray& bytes, const QString& newOwner, Status& status) = 0;
    // The bytes at `path`; Error::NotFound when there are none.
    virtual bool Get(const QString& path, QByteArray& bytes, Status& status) = 0;
    // Removes the file and its owner (a new file there may have a new owner); nothing there is no fault.
    virtual bool Remove(const QString& path, Status& status) = 0;
};

// Files in a folder: each upload goes to a temporary file that is flushed to disk and then
// renamed over the old one. Who first stored a file is kept in a folder beside it
// ("<root>-owners/<path>"). `maxBytes` (testing: a full disk) bounds what all files hold (0: no bound).
std::unique_ptr<FileStore> MakeFolderFileStore(const QString& root, qint64 maxBytes);

// Files as bytes in a table of a PostgreSQL database (postgresql://), shared by any number of
// servers; an upload is durable (synchronous_commit) before it answers.
std::unique_ptr<FileStore> MakePostgresFileStore(const QString& url);

} // namespace Backend
