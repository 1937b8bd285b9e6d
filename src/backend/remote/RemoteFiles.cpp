/*
 * Takes picture uploads and removals into the outbox after checking them against the access rules,
 * answers at once and leaves delivery to the sender. An upload is answered with an address of this
 * device, while the server's address for the path is kept in the outbox's store. Download turns a
 * device address back into a path and looks through the waiting entries before it asks the server
 * at the kept address.
 */
#include "backend/remote/RemoteFiles.h"

#include "backend/embedded/Mailbox.h"
#include "backend/protocol/Wire.h"
#include "backend/remote/OutboxSender.h"

namespace Backend {

namespace {
// Prefixes for the outbox's kept values, so that a path's address and its owner do not overwrite
// each other.
constexpr char kAddressKey[] = "address:";
constexpr char kFileOwnerKey[] = "file-owner:";
const QString kOp = QStringLiteral("op");
} // namespace

RemoteFiles::RemoteFiles(RemoteSession& session, Outbox& outbox, const AccessPolicy& rules, RemoteAuth& auth,
                         OutboxSender& sender)
    : session_(session),
      outbox_(outbox),
      rules_(rules),
      auth_(auth),
      sender_(sender)
{
}

RemoteFiles::~RemoteFiles()
{
    // A download's reply may come later than this; it tests the flag before it touches the
    // session.
    alive_.reset();
}

// With an empty path this is the prefix by which Download and IsOwnAddress know a device address.
QString RemoteFiles::LocalAddress(const QString& path)
{
    return QString::fromLatin1(FileStorage::kScheme) + QStringLiteral(":/") + path;
}

// An empty address stands for none, which is how Remove withdraws one.
void RemoteFiles::KeepAddress(Outbox& outbox, const QString& path, const QString& address)
{
    outbox.Keep(QString::fromLatin1(kAddressKey) + path, address.toUtf8());
}

QString RemoteFiles::ServerAddress(const Outbox& outbox, const QString& path)
{
    return QString::fromUtf8(outbox.Kept(QString::fromLatin1(kAddressKey) + path));
}

// Null when nobody is recorded, empty but not null for a guest: "=u1" gives "u1" and "=" alone
// gives "". Upload relies on that difference.
QString RemoteFiles::FileOwner(const QString& path) const
{
    // Kept as "=" and the uid, so that a guest's empty uid is told from nobody.
    const QByteArray kept = outbox_.Kept(QString::fromLatin1(kFileOwnerKey) + path);
    return kept.isEmpty() ? QString() : QString::fromUtf8(kept.mid(1));
}

QFuture<UploadResult> RemoteFiles::Upload(const QString& path, const QByteArray& bytes)
{
    auto promise = NewPromise<UploadResult>();
    Status status;
    if (const QString problem = FileStorage::CheckPath(path); !problem.isEmpty())
        status = Status::Fail(Error::InvalidPath, problem);
    else if (bytes.size() > Wire::kMaxPictureBytes)
        status = Status::Fail(Error::InvalidData, QStringLiteral("a picture above 5 MB"));
    else if (!session_.IsUsable())
        status = RemoteSession::Offline();
    else
        status = rules_.CanWriteFile(auth_.Caller(), path, FileOwner(path), NoTree());
    Outbox::Entry entry{0, Outbox::NewWriteId(), auth_.Uid(), {{QStringLiteral("path"), path}}, bytes};
    // Null bytes would make Download pass over the entry as a data write, so an empty picture gets
    // bytes that are empty but not null.
    if (entry.bytes.isNull())
        entry.bytes = QByteArray("");
    if (status.IsOk())
        status = outbox_.Add(entry);
    // The first upload to a path names its owner; later uploads and Remove leave that as it is.
    // Recorded only after the entry is kept, so a failed upload claims no path.
    if (status.IsOk() && FileOwner(path).isNull())
        outbox_.Keep(QString::fromLatin1(kFileOwnerKey) + path, "=" + auth_.Uid().toUtf8());
    // The run goes on at once with an address of this device, which becomes the server's in
    // every waiting write that names it once the picture is there.
    const UploadResult result{status, status.IsOk() ? LocalAddress(path) : QString()};
    session_.Post([promise, result] { Fulfil(promise, result); });
    if (status.IsOk())
        sender_.Flush();
    return promise->future();
}

QFuture<DownloadResult> RemoteFiles::Download(const QString& address)
{
    auto promise = NewPromise<DownloadResult>();
    auto answer = [this, promise](const DownloadResult& result) {
        session_.Post([promise, result] { Fulfil(promise, result); });
    };
    QString remote = address;
    const QString prefix = LocalAddress(QString());
    Connection* link = session_.Link();
    if (address.startsWith(prefix)) {
        const QString path = address.mid(prefix.size());
        if (const QString problem = FileStorage::CheckPath(path); !problem.isEmpty()) {
            answer({Status::Fail(Error::InvalidPath, problem), {}});
            return promise->future();
        }
        // Judged on what this device knows, who stored it from here, without the tree: a post's
        // picture waiting here is shown to its uploader only. The server judges every other read.
        if (const Status allowed = rules_.CanReadFile(auth_.Caller(), path, FileOwner(path), NoTree());
            !allowed.IsOk()) {
            answer({allowed, {}});
            return promise->future();
        }
        // Newest first: after an upload and then a removal the answer is NotFound, after a removal
        // and then an upload it is the new bytes.
        const QList<Outbox::Entry> pending = outbox_.Pending();
        // The newest word on the path: a picture waiting to go, or its removal.
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
            // Data writes wait in the same outbox and have a path too, so they are passed over
            // here.
            const bool file = !it->bytes.isNull() || it->request.value(kOp) == QLatin1String("removeFile");
            if (!file || it->request.value(QLatin1String("path")).toString() != path)
                continue;
            if (!it->bytes.isNull())
                answer({Status::Ok(), it->bytes});
            else
                answer({Status::Fail(Error::NotFound, QStringLiteral("no such picture")), {}});
            return promise->future();
        }
        remote = ServerAddress(outbox_, path);
        if (remote.isEmpty()) {
            answer({Status::Fail(Error::NotFound, QStringLiteral("no such picture")), {}});
            return promise->future();
        }
    } else if (!link || !link->IsOwnAddress(address)) {
        answer({Status::Fail(Error::InvalidPath, QStringLiteral("not an address of this server")), {}});
        return promise->future();
    }
    // Tested only now, so that a waiting picture is served without a connection.
    if (!session_.IsUsable() || !session_.IsReady()) {
        answer({RemoteSession::Offline(), {}});
        return promise->future();
    }
    std::weak_ptr<bool> alive = alive_;
    link->Download(remote, auth_.Token(), [alive, answer](const Status& status, const QByteArray& bytes) {
        if (!alive.expired())
            answer({status, bytes});
    });
    return promise->future();
}

// Whether the path has a picture is not checked; the removal is queued either way.
QFuture<WriteResult> RemoteFiles::Remove(const QString& path)
{
    auto promise = NewPromise<WriteResult>();
    Status status;
    if (const QString problem = FileStorage::CheckPath(path); !problem.isEmpty())
        status = Status::Fail(Error::InvalidPath, problem);
    else if (!session_.IsUsable())
        status = RemoteSession::Offline();
    else
        status = rules_.CanWriteFile(auth_.Caller(), path, FileOwner(path), NoTree());
    Outbox::Entry entry{0,
                        Outbox::NewWriteId(),
                        auth_.Uid(),
                        {{kOp, QStringLiteral("removeFile")}, {QStringLiteral("path"), path}},
                        {}};
    if (status.IsOk())
        status = outbox_.Add(entry);
    // Only once the removal is kept, so that a failed one leaves the picture reachable.
    if (status.IsOk())
        KeepAddress(outbox_, path, {}); // its address names nothing now
    session_.Post([promise, status] { Fulfil(promise, WriteResult{status}); });
    if (status.IsOk())
        sender_.Flush();
    return promise->future();
}

// A device address is recognised without a connection; an address of the server needs a link to
// ask.
bool RemoteFiles::IsOwnAddress(const QString& address) const
{
    return address.startsWith(LocalAddress(QString())) || (session_.Link() && session_.Link()->IsOwnAddress(address));
}

} // namespace Backend
