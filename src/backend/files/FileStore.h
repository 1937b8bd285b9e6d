#pragma once

#include "backend/core/Identity.h"
#include "backend/db/Status.h"
#include "backend/files/FileStorage.h"

#include <QByteArray>
#include <QString>

namespace Backend {

// Where the pictures' bytes are kept, with who first stored each and its random address: a folder
// (FileFolder) or a table that any number of servers share (PostgresFiles). Every call checks the
// path and asks the access rules. The calls block on the disk or the database: make them on one
// thread, the one that prepared the store.
class FileStore {
public:
    virtual ~FileStore() = default;

    // Makes the store ready and proves it writable; the empty text on success.
    virtual QString Prepare() = 0;

    virtual Status Store(const Identity& caller, const QString& path, const QByteArray& bytes) const = 0;
    virtual DownloadResult Read(const Identity& caller, const QString& path) const = 0;
    virtual Status Erase(const Identity& caller, const QString& path) const = 0;

    // An address made of a random id instead of the path: the id of a path, made the first time
    // it is asked for and kept, so that a new upload to the path keeps its address.
    virtual QString IdOf(const QString& path, Status& status) const = 0;
    // The path of an id; empty when the id names nothing.
    virtual QString PathOfId(const QString& id) const = 0;

    // The ids that IdOf makes: 32 hexadecimal digits from the system's random source.
    static QString NewId();
    static bool IsId(const QString& id);
};

} // namespace Backend
