/*
 * Keeps two tables under one mutex, as connections on different strands share them: routes from a
 * listener's number to its connection, and the connections of each account. Both hold weak
 * pointers, so an entry does not keep a connection alive.
 */
#include "server/Hub.h"

#include "server/Connection.h"

#include <boost/asio/post.hpp>

namespace Server {

quint64 Hub::AddListener(const std::shared_ptr<Connection>& connection, qint64 clientId)
{
    QMutexLocker lock(&mutex_);
    const quint64 id = nextListener_++;
    routes_.insert(id, {connection, clientId});
    return id;
}

void Hub::DropListener(quint64 id)
{
    // Removing an unknown number does nothing, so a listener may be dropped twice.
    QMutexLocker lock(&mutex_);
    routes_.remove(id);
}

void Hub::Deliver(QList<Backend::DatabaseCore::Delivery> deliveries)
{
    QMutexLocker lock(&mutex_);
    for (Backend::DatabaseCore::Delivery& delivery : deliveries) {
        const auto route = routes_.constFind(delivery.listener);
        // The listener was dropped while its event was under way.
        if (route == routes_.constEnd())
            continue;
        const std::shared_ptr<Connection> connection = route->connection.lock();
        if (!connection)
            continue;
        // post does not run the push inline, so Push runs outside this lock.
        boost::asio::post(connection->Strand(),
                          [connection, push = DeliveryPush(route->clientId, delivery)] { connection->Push(push); });
    }
}

void Hub::Join(const QString& uid, const std::shared_ptr<Connection>& connection)
{
    QMutexLocker lock(&mutex_);
    byUser_.insert(uid, connection);
}

void Hub::Leave(const QString& uid, const Connection* connection)
{
    QMutexLocker lock(&mutex_);
    for (auto it = byUser_.find(uid); it != byUser_.end() && it.key() == uid;) {
        const auto held = it.value().lock();
        // Entries of connections that are gone are cleared along the way.
        if (!held || held.get() == connection)
            it = byUser_.erase(it);
        else
            ++it;
    }
}

QList<std::shared_ptr<Connection>> Hub::ConnectionsOf(const QString& uid)
{
    QMutexLocker lock(&mutex_);
    // Strong pointers keep the connections alive after the lock is released.
    QList<std::shared_ptr<Connection>> open;
    for (auto it = byUser_.constFind(uid); it != byUser_.constEnd() && it.key() == uid; ++it)
        if (auto held = it.value().lock())
            open.append(held);
    return open;
}

} // namespace Server
