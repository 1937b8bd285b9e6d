#pragma once

#include "backend/auth/AuthCore.h"
#include "backend/core/AccessPolicy.h"
#include "backend/core/AccessRules.h"
#include "backend/embedded/TaskThread.h"
#include "backend/embedded/Worker.h"
#include "backend/files/FileStore.h"
#include "server/outgoing/Courier.h"

#include <QHash>
#include <QMutex>

#include <atomic>
#include <functional>
#include <memory>

namespace Server {

class Connection;

// What every connection of a server shares: the core's threads and the listeners' addresses.
struct Hub {
    struct Limits {
        int maxPendingRequests = 0;
        int maxListeners = 0;
        qint64 maxSendBytes = 0;
    };

    Limits limits;
    Backend::AccessRules rules;
    // A server of the tests of the tree on arbitrary paths has no rules at all.
    Backend::AllowEverything noRules;
    bool open = false;
    const Backend::AccessPolicy& Policy() const
    {
        return open ? static_cast<const Backend::AccessPolicy&>(noRules) : rules;
    }
    std::unique_ptr<Backend::Worker> database;
    // The tree as the rules of the pictures that belong to a record look at it, from the files' thread.
    std::unique_ptr<Backend::WorkerTreeView> tree;
    // The accounts: `accounts` is touched on `accountsThread` only.
    std::unique_ptr<Backend::AuthCore> accounts;
    Backend::TaskThread accountsThread{QStringLiteral("server-accounts")};
    // The pictures (a folder, or a table of the shared database): `files` is touched on
    // `filesThread` only.
    std::unique_ptr<Backend::FileStore> files;
    Backend::TaskThread filesThread{QStringLiteral("server-files")};
    // Runs the file calls under way, then closes the store on its thread.
    void EndFiles()
    {
        filesThread.Post([this] { files.reset(); });
        filesThread.Finish();
    }

    // Where the accounts' SMS codes and mails go; each also stays in the accounts' outbox table.
    std::unique_ptr<Courier> courier;

    Hub(Backend::WallClock clock, bool openForTests) : rules(std::move(clock)), open(openForTests) {}

    // Hands the texts of the last account calls to the courier. On `accountsThread` only.
    void SendMessages();

    // A listener of the core is known by a number of the whole server; a delivery for it goes to
    // the connection that asked, under the connection's own number for it.
    quint64 AddListener(const std::shared_ptr<Connection>& connection, qint64 clientId);
    void DropListener(quint64 id);
    void Deliver(QList<Backend::DatabaseCore::Delivery> deliveries);

    // The open connections of an account, for a sign-in ended elsewhere.
    void Join(const QString& uid, const std::shared_ptr<Connection>& connection);
    void Leave(const QString& uid, const Connection* connection);
    QList<std::shared_ptr<Connection>> ConnectionsOf(const QString& uid);

private:
    struct Route {
        std::weak_ptr<Connection> connection;
        qint64 clientId = 0;
    };
    QMutex mutex_;
    quint64 nextListener_ = 1;
    QHash<quint64, Route> routes_;
    QMultiHash<QString, std::weak_ptr<Connection>> byUser_;
};

} // namespace Server
