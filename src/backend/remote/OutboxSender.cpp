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
        QJsonObject request = entry.request;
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
    const QString path = entry.request.value(QLatin1String("path")).toString();
    RemoteFiles::KeepAddress(outbox_, path, address);
    // The writes that name the picture by the address it was given here now name the server's.
    const QByteArray local = Quoted(RemoteFiles::LocalAddress(path));
    const QByteArray remote = Quoted(address);
    for (const Outbox::Entry& later : outbox_.Pending()) {
        if (later.seq <= entry.seq || !later.bytes.isNull())
            continue;
        QByteArray text = QJsonDocument(later.request).toJson(QJsonDocument::Compact);
        if (!text.contains(local))
            continue;
        text.replace(local, remote);
        outbox_.Replace(later.writeId, QJsonDocument::fromJson(text).object());
    }
    outbox_.Remove(entry.writeId);
    Flush();
}

void OutboxSender::Refused(const Outbox::Entry& entry, const Status& status)
{
    const QString path = entry.request.value(QLatin1String("path")).toString();
    qCritical().noquote() << "Backend: the server refused a kept write to" << path << status.ToString();
    emit line_.writeRefused(path, status.message);
    if (!entry.bytes.isNull() || !copy_.IsOpen())
        return;
    // Taken back from the copy: what the server has there now, or nothing if it shows nothing.
    const Query query{Path(path)};
    session_.Request({{kOp, QStringLiteral("read")}, {QStringLiteral("query"), Wire::Encode(query)}},
                     [this, query](const Status& read, const QJsonObject& reply) {
                         if (read.error == Error::Unavailable)
                             return;
                         copy_.MirrorRead(query, read.IsOk() ? reply : QJsonObject{});
                     });
}

} // namespace Backend
