#include "backend/core/ListenerRegistry.h"

namespace Backend {

ListenerRegistry::~ListenerRegistry()
{
    for (const Entry& entry : std::as_const(entries_))
        QObject::disconnect(entry.ended);
}

Subscription ListenerRegistry::Add(QObject* receiver, QObject* context, const Query& query, bool children,
                                   std::function<void(const ValueEvent&)> onValue,
                                   std::function<void(const ChildEvent&)> onChild)
{
    Q_ASSERT(context);
    const quint64 id = next_++;
    Entry entry{context, query, children, std::move(onValue), std::move(onChild), {}};
    std::weak_ptr<ListenerRegistry> weak = weak_from_this();
    entry.ended = QObject::connect(context, &QObject::destroyed, receiver, [weak, id] {
        if (auto registry = weak.lock())
            registry->Stop(id);
    });
    entries_.insert(id, std::move(entry));
    return Subscription(weak, id);
}

const ListenerRegistry::Entry* ListenerRegistry::Find(quint64 id) const
{
    auto it = entries_.constFind(id);
    return it == entries_.constEnd() ? nullptr : &*it;
}

void ListenerRegistry::Stop(quint64 id)
{
    auto it = entries_.find(id);
    if (it == entries_.end())
        return;
    QObject::disconnect(it->ended);
    entries_.erase(it);
    if (stopped_)
        stopped_(id);
}

void ListenerRegistry::Close()
{
    closed_ = true;
    stopped_ = nullptr;
}

void ListenerRegistry::Deliver(const QList<DatabaseCore::Delivery>& deliveries)
{
    if (closed_)
        return;
    const std::shared_ptr<ListenerRegistry> keep = shared_from_this(); // a callback may end the client
    for (const DatabaseCore::Delivery& d : deliveries) {
        if (const ValueEvent* value = std::get_if<ValueEvent>(&d.events)) {
            const Entry* entry = Find(d.listener);
            if (!entry || !entry->context)
                continue;
            auto callback = entry->onValue;
            if (!value->status.IsOk())
                Stop(d.listener);
            if (callback)
                callback(*value);
            continue;
        }
        // A callback may stop its own listener (or the client) halfway through the events.
        for (const ChildEvent& event : std::get<QList<ChildEvent>>(d.events)) {
            const Entry* entry = Find(d.listener);
            if (closed_ || !entry || !entry->context)
                break;
            auto callback = entry->onChild;
            if (!event.status.IsOk())
                Stop(d.listener);
            if (callback)
                callback(event);
        }
    }
}

std::function<void()> ListenerRegistry::Fail(quint64 id, const Status& status)
{
    const Entry* entry = Find(id);
    if (closed_ || !entry)
        return [] {};
    auto onValue = entry->onValue;
    auto onChild = entry->onChild;
    QPointer<QObject> context = entry->context;
    Stop(id);
    return [status, onValue, onChild, context] {
        if (!context)
            return;
        if (onValue)
            onValue(ValueEvent{status, {}});
        if (onChild)
            onChild(ChildEvent{status, ChildEventType::Added, {}, {}});
    };
}

} // namespace Backend
