/*
 * Turns upload, download and removal requests into jobs on a one-thread pool and hands each answer
 * back through the mailbox as a finished future. A request is first checked on the calling thread
 * with the folder's Locate; a refused one skips the pool, yet its answer is posted in the same way
 * as a job's. Accepted jobs copy the path, the caller and the mailbox pointer but use the folder
 * by reference, so the pool must be drained before the members go.
 */
#include "backend/embedded/EmbeddedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QUrl>

namespace Backend {

EmbeddedFiles::EmbeddedFiles(QString root, qint64 maxBytes, const AccessPolicy& policy, const TreeView& tree)
    : folder_(std::move(root), maxBytes, policy, tree),
      receiver_(std::make_unique<QObject>()),
      mailbox_(std::make_shared<Mailbox>(receiver_.get()))
{
    // One thread keeps the folder's calls one at a time: Store reads the owner and the total size
    // before it writes, and two at once could both pass on the same figures.
    pool_.setMaxThreadCount(1);
    pool_.setObjectName(QStringLiteral("backend-files"));
}

EmbeddedFiles::~EmbeddedFiles()
{
    // First wait until no job can post, then run the answers already queued so that their futures
    // finish, then close. Closing first would drop those answers. A job may be waiting for a look
    // at the tree, so the tree must still answer here.
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(receiver_.get(), QEvent::MetaCall);
    mailbox_->Close();
}

QString EmbeddedFiles::Prepare()
{
    return folder_.Prepare();
}

bool EmbeddedFiles::IsOwnAddress(const QString& address) const
{
    // Upload builds the scheme, ":/" and the path, which leaves no host. With two slashes, as in
    // "://a/b.png", "a" would be read as the host, and the address is refused.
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
    const QString file = folder_.Locate(path, status);
    if (file.isEmpty() || bytes.size() > kMaxFileBytes) {
        if (status.IsOk())
            status = Status::Fail(Error::InvalidData, QStringLiteral("file larger than %1 bytes").arg(kMaxFileBytes));
        qCritical().noquote() << "Backend files: upload refused:" << status.ToString();
        mailbox_->Post([promise, status] { Fulfil(promise, UploadResult{status, {}}); });
        return promise->future();
    }
    // The caller is copied now, so a later SetCaller does not change in whose name a queued upload
    // is stored.
    pool_.start([promise, path, bytes, mailbox = mailbox_, caller = caller_, &folder = folder_] {
        UploadResult result{folder.Store(caller, path, bytes), {}};
        if (result.status.IsOk())
            result.address = QString::fromLatin1(kScheme) + QStringLiteral(":/") + path;
        else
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
    if (status.IsOk())
        folder_.Locate(path, status);
    if (!status.IsOk()) {
        qWarning().noquote() << "Backend files: download refused:" << status.ToString();
        mailbox_->Post([promise, status] { Fulfil(promise, DownloadResult{status, {}}); });
        return promise->future();
    }
    pool_.start([promise, path, mailbox = mailbox_, caller = caller_, &folder = folder_] {
        DownloadResult result = folder.Read(caller, path);
        mailbox->Post([promise, result] { Fulfil(promise, result); });
    });
    return promise->future();
}

QFuture<WriteResult> EmbeddedFiles::Remove(const QString& path)
{
    auto promise = NewPromise<WriteResult>();
    Status status;
    folder_.Locate(path, status);
    if (!status.IsOk()) {
        mailbox_->Post([promise, status] { Fulfil(promise, WriteResult{status}); });
        return promise->future();
    }
    pool_.start([promise, path, mailbox = mailbox_, caller = caller_, &folder = folder_] {
        WriteResult result{folder.Erase(caller, path)};
        mailbox->Post([promise, result] { Fulfil(promise, result); });
    });
    return promise->future();
}

} // namespace Backend
