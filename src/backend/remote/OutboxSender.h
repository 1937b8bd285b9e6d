#pragma once

#include "backend/client/Client.h"
#include "backend/remote/LocalCopy.h"
#include "backend/remote/Outbox.h"
#include "backend/remote/RemoteAuth.h"
#include "backend/remote/RemoteSession.h"

#include <QSet>
#include <QString>

#include <memory>

namespace Backend {

// Takes the outbox to the server: each waiting write and picture of the user signed in, in order,
// once a connection, again with the same id on the next. A picture goes before the writes after it,
// and every write goes out naming the pictures on the server by their server addresses. A write the server refuses
// leaves the outbox, is taken back from the copy, and is told through the line.
class OutboxSender {
public:
    OutboxSender(RemoteSession& session, Outbox& outbox, RemoteAuth& auth, LocalCopy& copy, Connectivity& line);
    ~OutboxSender();

    // Sends what waits and is not under way; nothing while the server is not there.
    void Flush();
    // The connection went: what was under way goes again on the next.
    void Lost() { sent_.clear(); }

private:
    void Send();
    void Acknowledged(const Outbox::Entry& entry, const Status& status);
    void Uploaded(const Outbox::Entry& entry, const QString& address);
    void Refused(const Outbox::Entry& entry, const Status& status);
    QJsonObject WithServerAddresses(const QJsonObject& request) const;

    RemoteSession& session_;
    Outbox& outbox_;
    RemoteAuth& auth_;
    LocalCopy& copy_;
    Connectivity& line_;
    QSet<QString> sent_; // write ids sent on this connection and not yet answered
    bool waitingForAccount_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Backend
