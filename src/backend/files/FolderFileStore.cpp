/*
 * Keeps each file's bytes in a folder tree under a root, and its owner in a second tree beside it,
 * under the same relative path. Writes go to a temporary file, are flushed and then renamed into
 * place, so a reader sees either the old bytes or the new ones. Paths are joined to the two roots
 * as given, so they must have passed CheckPath.
 */
#include "backend/files/FileStorage.h"
#include "backend/files/FileStore.h"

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

bool WriteDurably(const QString& file, const QByteArray& bytes, QString* error)
{
    // The order matters: flush hands Qt's buffer to the system, fsync puts it on disk, and only
    // then does commit rename the temporary file over the old one. A failure before the rename
    // leaves the old file untouched.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() ||
        ::fsync(out.handle()) != 0 || !out.commit()) {
        *error = out.errorString();
        out.cancelWriting();
        return false;
    }
    SyncFolder(QFileInfo(file).absolutePath());
    return true;
}

class FolderFileStore final : public FileStore {
public:
    // cleanPath drops a trailing slash, so "/data/pics/" gives the owners folder
    // "/data/pics-owners", outside the tree that BytesBelow adds up. root_ must stay declared
    // before owners_, which is built from it.
    FolderFileStore(const QString& root, qint64 maxBytes)
        : root_(QDir::cleanPath(root)),
          owners_(root_ + QStringLiteral("-owners")),
          maxBytes_(maxBytes)
    {
    }

    QString Prepare() override
    {
        if (!QDir().mkpath(root_))
            return QStringLiteral("cannot make %1").arg(root_);
        // CheckPath refuses names that start with '.', so the probe cannot overwrite a stored
        // file.
        QFile probe(QDir(root_).filePath(QStringLiteral(".probe")));
        if (!probe.open(QIODevice::WriteOnly) || probe.write("ok", 2) != 2)
            return QStringLiteral("cannot write in %1: %2").arg(root_, probe.errorString());
        probe.close();
        probe.remove();
        return {};
    }

    bool Owner(const QString& path, QString& owner, Status&) override
    {
        QFile mark(owners_ + QLatin1Char('/') + path);
        owner = mark.open(QIODevice::ReadOnly) ? QString::fromUtf8(mark.readAll()) : QString();
        return true;
    }

    bool Put(const QString& path, const QByteArray& bytes, const QString& newOwner, Status& status) override
    {
        const QString file = root_ + QLatin1Char('/') + path;
        // The size of the file being replaced is taken off the total: with a limit of 100, 90
        // stored and 30 of them here, 35 new bytes make 95 and fit, while 45 make 105 and do not.
        // A limit of 0 skips the walk over the tree.
        const QFileInfo info(file);
        QString error;
        // The mark goes first, so bytes with a new owner never land unmarked; an empty newOwner
        // leaves the present mark alone.
        if (!newOwner.isEmpty() && !MarkOwner(path, newOwner)) {
            status = Status::Fail(Error::Storage, QStringLiteral("cannot keep the owner of %1").arg(path));
        } else if (maxBytes_ > 0 && BytesBelow(root_) - (info.exists() ? info.size() : 0) + bytes.size() > maxBytes_) {
            status = Status::Fail(Error::Storage, QStringLiteral("no space left for %1").arg(path));
        } else if (!QDir().mkpath(info.absolutePath())) {
            status = Status::Fail(Error::Storage, QStringLiteral("cannot make the folder of %1").arg(path));
        } else if (!WriteDurably(file, bytes, &error)) {
            status = Status::Fail(Error::Storage, QStringLiteral("cannot write %1: %2").arg(path, error));
        } else {
            return true;
        }
        return false;
    }

    // Sets status only on failure and reads the result back from it, so it must be Ok when passed
    // in.
    bool Get(const QString& path, QByteArray& bytes, Status& status) override
    {
        QFile in(root_ + QLatin1Char('/') + path);
        if (!in.exists())
            status = Status::Fail(Error::NotFound, QStringLiteral("no file at %1").arg(path));
        else if (!in.open(QIODevice::ReadOnly))
            status = Status::Fail(Error::Storage, in.errorString());
        else if (in.size() > FileStorage::kMaxFileBytes)
            status = Status::Fail(Error::InvalidData, QStringLiteral("file too large"));
        else
            bytes = in.readAll();
        return status.IsOk();
    }

    bool Remove(const QString& path, Status& status) override
    {
        const QString file = root_ + QLatin1Char('/') + path;
        // A missing file is no failure. The mark goes last, so a file that cannot be removed keeps
        // its owner.
        if (QFile::exists(file) && !QFile::remove(file)) {
            status = Status::Fail(Error::Storage, QStringLiteral("cannot remove %1").arg(file));
            return false;
        }
        SyncFolder(QFileInfo(file).absolutePath());
        QFile::remove(owners_ + QLatin1Char('/') + path);
        return true;
    }

private:
    bool MarkOwner(const QString& path, const QString& uid)
    {
        const QString file = owners_ + QLatin1Char('/') + path;
        QString error;
        return QDir().mkpath(QFileInfo(file).absolutePath()) && WriteDurably(file, uid.toUtf8(), &error);
    }

    QString root_, owners_;
    qint64 maxBytes_;
};

} // namespace

std::unique_ptr<FileStore> MakeFolderFileStore(const QString& root, qint64 maxBytes)
{
    return std::make_unique<FolderFileStore>(root, maxBytes);
}

} // namespace Backend
