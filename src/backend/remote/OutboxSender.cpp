#include "backend/remote/OutboxSender.h"

#include "backend/protocol/Wire.h"
#include "backend/remote/RemoteFiles.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Backend {

namespace {
const QString kOp = QStringLiteral("op");

// A JSON string's text as it stands inside a document.
QByteArray Quoted(const QString& text)
{
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}
} // namespace

OutboxSender::OutboxSender(RemoteSession& session, Outbox& outbox, RemoteAuth& auth, LocalCopy& copy,
                           Connectivity& line)
    : session_(session),
      outbox_(outbox),
      auth_(auth),
      copy_(copy),
      line_(line)
{
}

OutboxSender::~OutboxSender()
{
    alive_.reset();
}

void OutboxSender::Flush()
{
    if (!session_.IsReady() || waitingForAccount_)
        return;
    // A write sent while an account call is under way would be applied as whoever that call
    // leaves signed in: the outbox waits until the device knows who that is.
    waitingForAccount_ = true;
    std::weak_ptr<bool> alive = alive_;
    auth_.AfterAccountCalls([this, alive] {
        if (alive.expired())
            return;
        waitingForAccount_ = false;
        Send();
    });
}

void OutboxSender::Send()
{
    if (!session_.IsReady())
        return;
    for (const Outbox::Entry& entry : outbox_.Pending()) {
        if (entry.uid != auth_.Uid())
            continue; // held back until its user signs in again
        if (sent_.contains(entry.writeId)) {
            if (!entry.bytes.isNull())
                return; // later writes may name the picture's address: they wait for it
            continue;
        }
        sent_.insert(entry.writeId);
        if (!entry.bytes.isNull()) {
            const QString path = entry.request.value(QLatin1String("path")).toString();
            std::weak_ptr<bool> alive = alive_;
            session_.Link()->Upload(path, entry.bytes, auth_.Token(),
                                    [this, alive, entry](const Status& status, const QString& address) {
                                        if (alive.expired())
                                            return;
                                        if (status.IsOk())
                                            Uploaded(entry, address);
                                        else
                                            Acknowledged(entry, status);
                                    });
            return;
        }
        QJsonObject request = WithServerAddresses(entry.request);
        if (!request.contains(kOp))
            request.insert(kOp, QStringLiteral("write"));
        session_.Request(request,
                         [this, entry](const Status& status, const QJsonObject&) { Acknowledged(entry, status); });
    }
}

void OutboxSender::Acknowledged(const Outbox::Entry& entry, const Status& status)
{
    sent_.remove(entry.writeId);
    if (status.error == Error::Unavailable) {
        // Not applied, or not known to be: it goes again, with the same id, once the server is back.
        if (!entry.bytes.isNull() && session_.IsReady())
            session_.After(session_.FirstRetryMs(), [this] { Flush(); });
        return;
    }
    outbox_.Remove(entry.writeId);
    if (!status.IsOk())
        Refused(entry, status);
    Flush();
}

void OutboxSender::Uploaded(const Outbox::Entry& entry, const QString& address)
{
    sent_.remove(entry.writeId);
    RemoteFiles::KeepAddress(outbox_, entry.request.value(QLatin1String("path")).toString(), address);
    outbox_.Remove(entry.writeId);
    Flush();
}

QJsonObject OutboxSender::WithServerAddresses(const QJsonObject& request) const
{
    // A write may name a picture by this device's address before the picture is on the server,
    // or after it is (the app writes when it likes): either way it goes out naming the server's.
    QByteArray text = QJsonDocument(request).toJson(QJsonDocument::Compact);
    const QByteArray prefix = Quoted(RemoteFiles::LocalAddress(QString())).chopped(1);
    bool changed = false;
    for (qsizetype at = text.indexOf(prefix); at >= 0; at = text.indexOf(prefix, at + 1)) {
        const qsizetype end = text.indexOf('"', at + prefix.size());
        if (end < 0)
            break;
        const QString path = QString::fromUtf8(text.mid(at + prefix.size(), end - at - prefix.size()));
        const QString address = RemoteFiles::ServerAddress(outbox_, path);
        if (address.isEmpty())
            continue;
        text.replace(at, end + 1 - at, Quoted(address));
        changed = true;
    }
    return changed ? QJsonDocument::fromJson(text).object() : request;
}

void OutboxSender::Refused(const Outbox::Entry& entry, const Status& status)
{
    const QString base = entry.request.value(QLatin1String("path")).toString();
    // A multi-path update's own path is only where its paths start (the root, often): the rules
    // name the one they refused.
    const QString path = status.path.isEmpty() ? base : status.path;
    qCritical().noquote() << "Backend: the server refused a kept write to" << path << status.ToString();
    emit line_.writeRefused(path, status.message);
    if (!entry.bytes.isNull() || !copy_.IsOpen())
        return;
    // Taken back from the copy, each path that the write changed: what the server has there now,
    // or nothing if it shows nothing. Never the update's own path, which may be the whole tree.
    QList<Path> changed{Path(base)};
    if (const auto updates = Wire::DecodeUpdates(entry.request.value(QLatin1String("updates")))) {
        changed.clear();
        for (const auto& [relative, value] : *updates)
            changed.append(Path(base).Child(Path(relative)));
    }
    for (const Path& at : std::as_const(changed)) {
        const Query query{at};
        session_.Request({{kOp, QStringLiteral("read")}, {QStringLiteral("query"), Wire::Encode(query)}},
                         [this, query](const Status& read, const QJsonObject& reply) {
                             if (read.error == Error::Unavailable)
                                 return;
                             copy_.MirrorRead(query, read.IsOk() ? reply : QJsonObject{});
                         });
    }
}

} // namespace Backend
