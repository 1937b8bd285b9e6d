#pragma once

#include "backend/core/DatabaseCore.h"
#include "backend/db/Database.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace Backend {

// The listeners a client has handed out, on the main thread: what each listens to, its callbacks,
// and the object whose end stops it. A Subscription stops one through it; a failed event is the
// last a listener hears.
class ListenerRegistry final : public Subscription::Owner, public std::enable_shared_from_this<ListenerRegistry> {
public:
    struct Entry {
        QPointer<QObject> context;
        Query query;
        bool children = false;
        std::function<void(const ValueEvent&)> onValue;
        std::function<void(const ChildEvent&)> onChild;
        QMetaObject::Connection ended;
    };

    ListenerRegistry() = default;
    ListenerRegistry(const ListenerRegistry&) = delete;
    ListenerRegistry& operator=(const ListenerRegistry&) = delete;
    ~ListenerRegistry() override;

    // Told of each listener that stops, whether by its subscription, its context or a failure.
    void OnStopped(std::function<void(quint64)> stopped) { stopped_ = std::move(stopped); }

    // A new listener; it stops when `context` goes (heard by `receiver`, of the main thread).
    Subscription Add(QObject* receiver, QObject* context, const Query& query, bool children,
                     std::function<void(const ValueEvent&)> onValue, std::function<void(const ChildEvent&)> onChild);
    const Entry* Find(quint64 id) const;
    QList<quint64> Ids() const { return entries_.keys(); }

    // Raises what the core says each listener must hear.
    void Deliver(const QList<DatabaseCore::Delivery>& deliveries);
    // Stops the listener now; the call returned raises `status` to it (for the caller to post).
    std::function<void()> Fail(quint64 id, const Status& status);
    // Nothing more is heard and nobody is told of stops: the client is going.
    void Close();

    void Stop(quint64 id) override;
    bool IsActive(quint64 id) const override { return entries_.contains(id); }

private:
    QHash<quint64, Entry> entries_;
    std::function<void(quint64)> stopped_;
    quint64 next_ = 1;
    bool closed_ = false;
};

} // namespace Backend
