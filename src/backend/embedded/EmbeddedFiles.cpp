#include "backend/embedded/EmbeddedFiles.h"

#include <QCoreApplication>
#include <QPromise>
#include <QSemaphore>
#include <QUrl>

namespace Backend {

EmbeddedFiles::EmbeddedFiles(std::unique_ptr<FileStore> store, const AccessPolicy& policy)
    : store_(std::move(store)),
      policy_(policy),
      receiver_(std::make_unique<QObject>()),
      mailbox_(std::make_shared<Mailbox>(receiver_.get()))
{
    // One thread that never ends while the storage lives: a store's connection belongs to it.
    pool_.setMaxThreadCount(1);
    pool_.setExpiryTimeout(-1);
    pool_.setObjectName(QStringLiteral("backend-files"));
}

EmbeddedFiles::~EmbeddedFiles()
{
    // The store goes on its own thread, after everything asked of it.
    pool_.start([store = std::exchange(store_, nullptr)]() mutable { store.reset(); });
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(receiver_.get(), QEvent::MetaCall);
    mailbox_->Close();
}

QString EmbeddedFiles::Prepare()
{
    // Waiting for the pool to be done would end its thread: wait for this one task instead.
    QString problem;
    QSemaphore done;
    pool_.start([&problem, &done, store = store_] {
        problem = store->Prepare();
        done.release();
    });
    done.acquire();
    return problem;
}

bool EmbeddedFiles::Check(const QString& path, Status& status) const
{
    if (QString reason = CheckPath(path); !reason.isEmpty()) {
        status = Status::Fail(Error::InvalidPath, reason + QStringLiteral(": \"") + path.left(200) + QLatin1Char('"'));
        return false;
    }
    return true;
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
    if (!Check(path, status) || bytes.size() > kMaxFileBytes) {
        if (status.IsOk())
            status = Status::Fail(Error::InvalidData, QStringLiteral("file larger than %1 bytes").arg(kMaxFileBytes));
        qCritical().noquote() << "Backend files: upload refused:" << status.ToString();
        mailbox_->Post([promise, status] { Fulfil(promise, UploadResult{status, {}}); });
        return promise->future();
    }
    pool_.start([promise, path, bytes, store = store_, mailbox = mailbox_, caller = caller_, &policy = policy_] {
        UploadResult result;
        QString owner;
        if (store->Owner(path, owner, result.status)) {
            result.status = policy.CanWriteFile(caller, path, owner);
            if (result.status.IsOk() &&
                store->Put(path, bytes, owner.isEmpty() && !caller.IsNone() ? caller.uid : QString(), result.status))
                result.address = QString::fromLatin1(kScheme) + QStringLiteral(":/") + path;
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
    if (!status.IsOk() || !Check(path, status)) {
        qWarning().noquote() << "Backend files: download refused:" << status.ToString();
        mailbox_->Post([promise, status] { Fulfil(promise, DownloadResult{status, {}}); });
        return promise->future();
    }
    pool_.start([promise, path, store = store_, mailbox = mailbox_, caller = caller_, &policy = policy_] {
        DownloadResult result;
        QString owner;
        if (store->Owner(path, owner, result.status)) {
            result.status = policy.CanReadFile(caller, path, owner);
            if (result.status.IsOk())
                store->Get(path, result.bytes, result.status);
        }
        mailbox->Post([promise, result] { Fulfil(promise, result); });
    });
    return promise->future();
}

QFuture<WriteResult> EmbeddedFiles::Remove(const QString& path)
{
    auto promise = NewPromise<WriteResult>();
    Status status;
    if (!Check(path, status)) {
        mailbox_->Post([promise, status] { Fulfil(promise, WriteResult{status}); });
        return promise->future();
    }
    pool_.start([promise, path, store = store_, mailbox = mailbox_, caller = caller_, &policy = policy_] {
        WriteResult result;
        QString owner;
        if (store->Owner(path, owner, result.status)) {
            result.status = policy.CanWriteFile(caller, path, owner);
            if (result.status.IsOk())
                store->Remove(path, result.status);
        }
        mailbox->Post([promise, result] { Fulfil(promise, result); });
    });
    return promise->future();
}

} // namespace Backend
