#include "backend/embedded/EmbeddedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QSaveFile>
#include <QUrl>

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

// Who first stored the file at `path`: a user id, or empty (nobody yet, or a guest).
QString OwnerOf(const QString& owners, const QString& path)
{
    QFile mark(owners + QLatin1Char('/') + path);
    return mark.open(QIODevice::ReadOnly) ? QString::fromUtf8(mark.readAll()) : QString();
}

bool MarkOwner(const QString& owners, const QString& path, const QString& uid)
{
    const QString file = owners + QLatin1Char('/') + path;
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QSaveFile out(file);
    const QByteArray bytes = uid.toUtf8();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() ||
        ::fsync(out.handle()) != 0 || !out.commit())
        return false;
    SyncFolder(QFileInfo(file).absolutePath());
    return true;
}

} // namespace

EmbeddedFiles::EmbeddedFiles(QString root, qint64 maxBytes, const AccessPolicy& policy)
    : root_(QDir::cleanPath(std::move(root))),
      owners_(root_ + QStringLiteral("-owners")),
      maxBytes_(maxBytes),
      policy_(policy),
      receiver_(std::make_unique<QObject>()),
      mailbox_(std::make_shared<Mailbox>(receiver_.get()))
{
    pool_.setMaxThreadCount(1);
    pool_.setObjectName(QStringLiteral("backend-files"));
}

EmbeddedFiles::~EmbeddedFiles()
{
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(receiver_.get(), QEvent::MetaCall);
    mailbox_->Close();
}

QString EmbeddedFiles::Prepare() const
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

QString EmbeddedFiles::Locate(const QString& path, Status& status) const
{
    if (QString reason = CheckPath(path); !reason.isEmpty()) {
        status = Status::Fail(Error::InvalidPath, reason + QStringLiteral(": \"") + path.left(200) + QLatin1Char('"'));
        return {};
    }
    const QString file = QDir::cleanPath(root_ + QLatin1Char('/') + path);
    if (!file.startsWith(root_ + QLatin1Char('/'))) {
        status = Status::Fail(Error::InvalidPath, QStringLiteral("path leaves the storage"));
        return {};
    }
    return file;
}

bool EmbeddedFiles::IsOwnAddress(const QString& address) const
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String(kScheme) && url.host().isEmpty();
}

QString EmbeddedFiles::PathOfAddress(const QString& address, Status& status) const
{
    if (!IsOwnAddress(address)) {
        status = Status::Fail(Error::InvalidPath,
                              QStringLiteral("not an address of this storage: \"%1\"").arg(address.left(200)));
        return {};
    }
    QString path = QUrl(address, QUrl::StrictMode).path(QUrl::FullyDecoded);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

QFuture<UploadResult> EmbeddedFiles::Upload(const QString& path, const QByteArray& bytes)
{
    auto promise = NewPromise<UploadResult>();
    Status status;
    const QString file = Locate(path, status);
    if (file.isEmpty() || bytes.size() > kMaxFileBytes) {
        if (status.IsOk())
            status = Status::Fail(Error::InvalidData, QStringLiteral("file larger than %1 bytes").arg(kMaxFileBytes));
        qCritical().noquote() << "Backend files: upload refused:" << status.ToString();
        mailbox_->Post([promise, status] { Fulfil(promise, UploadResult{status, {}}); });
        return promise->future();
    }
    pool_.start([promise, file, path, bytes, root = root_, owners = owners_, maxBytes = maxBytes_, mailbox = mailbox_,
                 caller = caller_, &policy = policy_] {
        UploadResult result;
        const QFileInfo info(file);
        const QString owner = OwnerOf(owners, path);
        if (Status allowed = policy.CanWriteFile(caller, path, owner); !allowed.IsOk()) {
            result.status = allowed;
        } else if (owner.isEmpty() && !caller.IsNone() && !MarkOwner(owners, path, caller.uid)) {
            result.status = Status::Fail(Error::Storage, QStringLiteral("cannot keep the owner of %1").arg(path));
        } else if (maxBytes > 0 && BytesBelow(root) - (info.exists() ? info.size() : 0) + bytes.size() > maxBytes) {
            result.status = Status::Fail(Error::Storage, QStringLiteral("no space left for %1").arg(path));
        } else if (!QDir().mkpath(info.absolutePath())) {
            result.status = Status::Fail(Error::Storage, QStringLiteral("cannot make the folder of %1").arg(path));
        } else {
            QSaveFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() ||
                ::fsync(out.handle()) != 0 || !out.commit()) {
                result.status =
                    Status::Fail(Error::Storage, QStringLiteral("cannot write %1: %2").arg(path, out.errorString()));
                out.cancelWriting();
            } else {
                SyncFolder(info.absolutePath());
                result.address = QString::fromLatin1(kScheme) + QStringLiteral(":/") + path;
            }
        }
        if (!result.status.IsOk())
            qCritical().noquote() << "Backend files: upload failed:" << result.status.ToString();
        mailbox->Post([promise, result] { Fulfil(promise, result); });
    });
    return promise->future();
}

QFuture<DownloadResult> EmbeddedFiles::Download(const QString& address)
{
    auto promise = NewPromise<DownloadResult>();
    Status status;
    QString path = PathOfAddress(address, status);
    const QString file = status.IsOk() ? Locate(path, status) : QString();
    if (!status.IsOk()) {
        qWarning().noquote() << "Backend files: download refused:" << status.ToString();
        mailbox_->Post([promise, status] { Fulfil(promise, DownloadResult{status, {}}); });
        return promise->future();
    }
    pool_.start([promise, file, path, owners = owners_, mailbox = mailbox_, caller = caller_, &policy = policy_] {
        DownloadResult result;
        QFile in(file);
        if (Status allowed = policy.CanReadFile(caller, path, OwnerOf(owners, path)); !allowed.IsOk())
            result.status = allowed;
        else if (!in.exists())
            result.status = Status::Fail(Error::NotFound, QStringLiteral("no file at %1").arg(path));
        else if (!in.open(QIODevice::ReadOnly))
            result.status = Status::Fail(Error::Storage, in.errorString());
        else if (in.size() > kMaxFileBytes)
            result.status = Status::Fail(Error::InvalidData, QStringLiteral("file too large"));
        else
            result.bytes = in.readAll();
        mailbox->Post([promise, result] { Fulfil(promise, result); });
    });
    return promise->future();
}

QFuture<WriteResult> EmbeddedFiles::Remove(const QString& path)
{
    auto promise = NewPromise<WriteResult>();
    Status status;
    const QString file = Locate(path, status);
    if (!status.IsOk()) {
        mailbox_->Post([promise, status] { Fulfil(promise, WriteResult{status}); });
        return promise->future();
    }
    pool_.start([promise, file, path, owners = owners_, mailbox = mailbox_, caller = caller_, &policy = policy_] {
        WriteResult result;
        if (Status allowed = policy.CanWriteFile(caller, path, OwnerOf(owners, path)); !allowed.IsOk()) {
            result.status = allowed;
        } else if (QFile::exists(file) && !QFile::remove(file)) {
            result.status = Status::Fail(Error::Storage, QStringLiteral("cannot remove %1").arg(file));
        } else {
            SyncFolder(QFileInfo(file).absolutePath());
            QFile::remove(owners + QLatin1Char('/') + path); // a new file there may have a new owner
        }
        mailbox->Post([promise, result] { Fulfil(promise, result); });
    });
    return promise->future();
}

} // namespace Backend
