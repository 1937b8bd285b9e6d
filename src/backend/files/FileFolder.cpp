/*
 * Keeps files under a root folder and their records in two sibling folders: the uid of the owner
 * for each path, and ids that lead to a path and back. Calls that take a storage path pass it
 * through Locate first; Store, Read and Erase then ask the policy, giving it the kept owner,
 * before they change or open the file. Nothing about the files is held in memory, so each call
 * reads the records from disk again.
 */
#include "backend/files/FileFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace Backend {

namespace {

// A rename is durable only once its folder is flushed too.
void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Walks the whole tree on each call, hidden files included. The owner and id records lie beside
// the root, so they do not count towards the bound.
qint64 BytesBelow(const QString& root)
{
    qint64 total = 0;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// A missing or unreadable file gives the empty text, which callers take as no owner or no id.
QString ReadSmall(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.read(4096)) : QString();
}

bool WriteDurably(const QString& file, const QByteArray& bytes, QString* error = nullptr)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QSaveFile out(file);
    // The order matters: Qt's buffer goes to the system, fsync puts the bytes on disk, and only
    // then does commit rename the file into place. Renaming earlier could leave the new name on
    // incomplete contents after a power cut. When a step fails, the old file stays as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() ||
        ::fsync(out.handle()) != 0 || !out.commit()) {
        if (error)
            *error = out.errorString();
        out.cancelWriting();
        return false;
    }
    SyncFolder(QFileInfo(file).absolutePath());
    return true;
}

} // namespace

// The root is cleaned before the sibling names are built from it: "data/files/" becomes
// "data/files", which gives "data/files-owners" and not a folder inside the root.
FileFolder::FileFolder(QString root, qint64 maxBytes, const AccessPolicy& policy, const TreeView& tree)
    : root_(QDir::cleanPath(std::move(root))),
      owners_(root_ + QStringLiteral("-owners")),
      ids_(root_ + QStringLiteral("-ids")),
      maxBytes_(maxBytes),
      policy_(policy),
      tree_(tree)
{
}

QString FileFolder::Prepare()
{
    if (!QDir().mkpath(root_))
        return QStringLiteral("cannot make %1").arg(root_);
    QFile probe(QDir(root_).filePath(QStringLiteral(".probe")));
    if (!probe.open(QIODevice::WriteOnly) || probe.write("ok", 2) != 2)
        return QStringLiteral("cannot write in %1: %2").arg(root_, probe.errorString());
    probe.close();
    probe.remove();
    return {};
}

QString FileFolder::Locate(const QString& path, Status& status) const
{
    if (QString reason = FileStorage::CheckPath(path); !reason.isEmpty()) {
        status = Status::Fail(Error::InvalidPath, reason + QStringLiteral(": \"") + path.left(200) + QLatin1Char('"'));
        return {};
    }
    const QString file = QDir::cleanPath(root_ + QLatin1Char('/') + path);
    // The slash in the prefix counts: with root "/data/files", the path "../files-owners/x" cleans
    // to "/data/files-owners/x", which begins with the root's text but lies outside it.
    if (!file.startsWith(root_ + QLatin1Char('/'))) {
        status = Status::Fail(Error::InvalidPath, QStringLiteral("path leaves the storage"));
        return {};
    }
    return file;
}

Status FileFolder::Store(const Identity& caller, const QString& path, const QByteArray& bytes) const
{
    Status status;
    const QString file = Locate(path, status);
    if (file.isEmpty())
        return status;
    if (bytes.size() > FileStorage::kMaxFileBytes)
        return Status::Fail(Error::InvalidData,
                            QStringLiteral("file larger than %1 bytes").arg(FileStorage::kMaxFileBytes));
    const QFileInfo info(file);
    const QString owner = ReadSmall(owners_ + QLatin1Char('/') + path);
    if (Status allowed = policy_.CanWriteFile(caller, path, owner, tree_); !allowed.IsOk())
        return allowed;
    // The owner is kept before the bytes are written, so a failure here leaves no new file without
    // one. Later uploads find an owner and do not replace it; a caller that is none leaves no
    // record.
    if (owner.isEmpty() && !caller.IsNone() && !WriteDurably(owners_ + QLatin1Char('/') + path, caller.uid.toUtf8()))
        return Status::Fail(Error::Storage, QStringLiteral("cannot keep the owner of %1").arg(path));
    // The file being replaced is taken off first: with a bound of 100 and 90 stored, putting 40
    // bytes over 30 gives 90 - 30 + 40 = 100, which still fits.
    if (maxBytes_ > 0 && BytesBelow(root_) - (info.exists() ? info.size() : 0) + bytes.size() > maxBytes_)
        return Status::Fail(Error::Storage, QStringLiteral("no space left for %1").arg(path));
    if (QString error; !WriteDurably(file, bytes, &error))
        return Status::Fail(Error::Storage, QStringLiteral("cannot write %1: %2").arg(path, error));
    return Status::Ok();
}

DownloadResult FileFolder::Read(const Identity& caller, const QString& path) const
{
    DownloadResult result;
    const QString file = Locate(path, result.status);
    if (file.isEmpty())
        return result;
    QFile in(file);
    // The policy is asked before the file is looked for, so a refused caller gets the policy's
    // status and not NotFound.
    if (Status allowed = policy_.CanReadFile(caller, path, ReadSmall(owners_ + QLatin1Char('/') + path), tree_);
        !allowed.IsOk())
        result.status = allowed;
    else if (!in.exists())
        result.status = Status::Fail(Error::NotFound, QStringLiteral("no file at %1").arg(path));
    else if (!in.open(QIODevice::ReadOnly))
        result.status = Status::Fail(Error::Storage, in.errorString());
    else if (in.size() > FileStorage::kMaxFileBytes)
        result.status = Status::Fail(Error::InvalidData, QStringLiteral("file too large"));
    else
        result.bytes = in.readAll();
    return result;
}

Status FileFolder::Erase(const Identity& caller, const QString& path) const
{
    Status status;
    const QString file = Locate(path, status);
    if (file.isEmpty())
        return status;
    if (Status allowed = policy_.CanWriteFile(caller, path, ReadSmall(owners_ + QLatin1Char('/') + path), tree_);
        !allowed.IsOk())
        return allowed;
    // A file that is not there is no error. When removal fails, the return comes before the
    // owner's record is dropped, so the remaining file keeps its owner.
    if (QFile::exists(file) && !QFile::remove(file))
        return Status::Fail(Error::Storage, QStringLiteral("cannot remove %1").arg(path));
    SyncFolder(QFileInfo(file).absolutePath());
    QFile::remove(owners_ + QLatin1Char('/') + path); // a new file there may have a new owner
    return Status::Ok();
}

QString FileFolder::IdOf(const QString& path, Status& status) const
{
    if (Locate(path, status).isEmpty())
        return {};
    const QString byPath = ids_ + QStringLiteral("/by-path/") + path;
    // A missing or malformed record fails IsId, and a new id is made in its place.
    if (const QString kept = ReadSmall(byPath); IsId(kept))
        return kept;
    const QString id = NewId();
    // The id's own entry first: an id that is kept by path always names that path.
    if (!WriteDurably(ids_ + QLatin1Char('/') + id, path.toUtf8()) || !WriteDurably(byPath, id.toLatin1())) {
        status = Status::Fail(Error::Storage, QStringLiteral("cannot keep the address of %1").arg(path));
        return {};
    }
    return id;
}

QString FileFolder::PathOfId(const QString& id) const
{
    if (!IsId(id))
        return {};
    // An id without a record reads as the empty text, and both branches then return an empty path.
    const QString path = ReadSmall(ids_ + QLatin1Char('/') + id);
    return FileStorage::CheckPath(path).isEmpty() ? path : QString();
}

} // namespace Backend
