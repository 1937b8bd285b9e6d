/*
 * Pages through the children of one database node and keeps each page's query subscribed, so that
 * the set of held records follows the database. Control starts with SetTableID and a start-at
 * operation, then Enable (which adding an added-listener or pushing also calls), then
 * GetInitValues and GetMoreValues, which open the queries. Their events arrive in OnChildEvent,
 * which updates the map of records and passes each change on to the listeners. The size of that
 * map is compared with a load target to tell whether the last page is complete, so both must be
 * kept in step. Disable, also run by rebinding and by the destructor, ends the queries and empties
 * the map but keeps the listeners.
 */
#pragma once

#include "platform/async/Then.h"

#include "data/cache/CacheBase.h"
#include "data/json/Fields.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// A paged, live table of the children of one node, read through ordered, limited queries. Every
// page's query stays live, so that later additions, changes and removals within its range are
// reported; the records are held by id and handed to added, changed and deleted listeners. It has
// no guest copy and never fetches on its own.
template <typename T>
class CachedTable : public QObject, public ICache {
public:
    using Element = std::shared_ptr<T>;
    using Callback = std::function<void(const Element&)>;
    using PushOperation = std::function<void(CachedTable<T>&, const Element&, const Backend::Path&)>;
    using ApplyStartAtOperation = std::function<Backend::Query(const Backend::Query&, const Element& last)>;
    using HandleRemovedOperation = std::function<void(CachedTable<T>&, const Element&)>;
    using HandleChangeOperation = std::function<Element(CachedTable<T>&, const Element& stored, const Element& next)>;

    CachedTable(const Backend::Path& origin, const QString& sortKey, QObject* parent = nullptr)
        : QObject(parent),
          origin_(origin),
          sortKey_(sortKey)
    {
        // Writes nothing when there is no database. The outcome of the write is not handed back to
        // whoever pushed.
        _pushOperation = [](CachedTable<T>& table, const Element& record, const Backend::Path& destination) {
            if (auto* db = table.GetDatabase())
                Acknowledge(db->SetRawJson(destination, QByteArray::fromStdString(Json::Dump(*record))), table._name());
        };
        // By default the new record replaces the stored one, so pointers taken earlier keep the
        // old values. A hook that copies the new values into the stored record and returns that
        // lets their holders see the change.
        _handleChangedOperation = [](CachedTable<T>&, const Element&, const Element& next) { return next; };
    }
    ~CachedTable() override { Disable(); }

    bool Readonly = true;
    PushOperation _pushOperation;
    // Receives a query that is already ordered and limited, and returns it with its start set from
    // the last record. Enable insists on it even though the first page does not use it.
    ApplyStartAtOperation _startAtOperation;
    HandleRemovedOperation _handleRemovedOperation;
    HandleChangeOperation _handleChangedOperation;
    void SetDatabase(Backend::Database* database) { database_ = database; }
    Backend::Database* GetDatabase() const
    {
        if (database_)
            return database_;
        return DefaultDatabase();
    }

    QString _name() const override { return name_; }
    void SetName(const QString& name) override { name_ = name; }
    bool _isNewValue() const override { return false; }
    std::optional<QString> GetTableID() const override { return tableID_; }
    // Disables the table before the id changes, since the live queries and held records belong to
    // the old node. The table stays disabled until Enable is called again, directly or through a
    // listener or a push.
    void SetTableID(const std::optional<QString>& id) override
    {
        Disable();
        tableID_ = id;
    }
    void StartFetch() override { qInfo().noquote() << QStringLiteral("Tables don't auto-fetch."); }
    // No value is awaited here: the wait lasts one frame, whether or not records have arrived.
    Routine UntilFetch() override { co_await NextFrame{}; }

    std::optional<Backend::Path> GetFirebaseReference() const
    {
        if (!tableID_) {
            qWarning().noquote() << QStringLiteral("Cannot get feed table without Firebase Ref being set up!");
            return std::nullopt;
        }
        // An id that is no single key would bind another node.
        if (!Backend::Path::IsValidKey(*tableID_))
            return std::nullopt;
        return origin_.Child(*tableID_);
    }

    bool IsEnabled() const { return enabled_; }
    // Needs a bound table id and the start-at operation. It opens no query, so records come in
    // after GetInitValues.
    bool Enable()
    {
        if (enabled_)
            return true;
        if (!GetFirebaseReference()) {
            qCritical().noquote() << name_ + QStringLiteral(": Cannot start listening without Firebase references!");
            return false;
        }
        if (!_startAtOperation) {
            qCritical().noquote() << name_ + QStringLiteral(": Cannot start listening with an unset_startAtOperation!");
            return false;
        }
        enabled_ = true;
        return true;
    }
    // The deleted-listeners are not called for the records dropped here; the removal hook alone
    // hears of them.
    void Disable()
    {
        if (!enabled_)
            return;
        for (auto& query : queries_)
            query.subscription.Stop();
        queries_.clear();
        delete queryContext_;
        queryContext_ = nullptr;
        // The map is emptied before the hook runs, so a hook that looks at Entries() finds no
        // records there.
        const auto entries = std::move(entries_);
        entries_.clear();
        if (_handleRemovedOperation)
            for (const auto& [id, record] : entries)
                _handleRemovedOperation(*this, record);
        // With no entries and a target of 0 the table counts as done loading, which lets the next
        // GetInitValues through.
        loadTarget_ = 0;
        enabled_ = false;
    }

    void GetInitValues(int count) { GetMoreValues(count, nullptr); }
    // Does nothing while disabled or while the previous page is incomplete. A table with 4 records
    // that was asked for 10 stays at 4 of 10, so later calls open no further query until the count
    // reaches the target. Without a last record the page starts at the beginning.
    void GetMoreValues(int count, const Element& last)
    {
        if (!enabled_ || !DoneLoading())
            return;
        const auto location = GetFirebaseReference();
        if (!location)
            return;
        Backend::Query query = Backend::Query(*location).OrderByChild(sortKey_).LimitToFirst(count);
        if (last)
            query = _startAtOperation(query, last);
        if (DebugMode())
            qInfo().noquote() << (last ? QStringLiteral("%1: Starting to load next %2 objects")
                                       : QStringLiteral("%1: Starting to load first %2 objects"))
                                     .arg(name_)
                                     .arg(count);
        // The target counts ids, including those whose record has left: with 20 entries held and
        // 20 more asked for, it becomes 40. It is raised before the query starts, so that the
        // table counts as loading from then on.
        loadTarget_ = count + int(entries_.size());
        AddQuery(query);
    }
    bool DoneLoading() const { return int(entries_.size()) >= loadTarget_; }
    int LoadTarget() const { return loadTarget_; }
    // The records held, by id; a record that left the table keeps its id with none.
    const std::map<QString, Element>& Entries() const { return entries_; }

    // Tries to enable the table, then hands the new listener what is held already, before
    // returning. The listener stays registered even when enabling fails.
    void AddAddedListener(QObject* receiver, Callback callback)
    {
        added_.push_back({receiver, receiver != nullptr, callback});
        if (!Enable())
            return;
        std::vector<Element> held;
        for (const auto& [id, record] : entries_)
            if (record)
                held.push_back(record);
        // The map is ordered by id, so the replay is sorted by the record type's own less-than.
        std::stable_sort(held.begin(), held.end(), [](const Element& a, const Element& b) { return *a < *b; });
        for (size_t i = 0; i < held.size(); ++i)
            if (i == 0 || *held[i - 1] < *held[i])
                callback(held[i]);
    }
    void AddChangedListener(QObject* receiver, Callback callback)
    {
        changed_.push_back({receiver, receiver != nullptr, callback});
    }
    void AddDeletedListener(QObject* receiver, Callback callback)
    {
        deleted_.push_back({receiver, receiver != nullptr, callback});
    }
    // A null receiver matches the listeners added without one, and also those whose receiver has
    // been destroyed.
    void RemoveListeners(QObject* receiver)
    {
        for (auto* list : {&added_, &changed_, &deleted_})
            std::erase_if(*list, [receiver](const Listener& l) { return l.receiver == receiver; });
    }

    void Push(const Element& record)
    {
        if (Readonly) {
            qCritical().noquote() << QStringLiteral("%1: We're readonly, so we cannot write %2 to it.")
                                         .arg(name_, Json::ToQString(Json::Dump(*record)));
            return;
        }
        if (!record || !Enable())
            return;
        // An id counts as known even after its record has left the table, so pushing it again
        // writes nothing.
        if (entries_.contains(record->ID()))
            return;
        const Backend::Path destination = GetFirebaseReference()->Child(record->ID());
        if (!Backend::Path::IsValidKey(record->ID())) {
            qCritical().noquote()
                << name_ + QStringLiteral(": Refusing the id \"%1\", which is no database key").arg(record->ID());
            return;
        }
        // The record is not added to the entries here. It appears, and the listeners hear of it,
        // once a live query reports it.
        if (_pushOperation)
            _pushOperation(*this, record, destination);
    }

    // Answers before returning when the id is held or cannot be read, and later when the database
    // has to be asked. An id whose record has left answers none without a read. A record read this
    // way is not added to the entries.
    void Get(const QString& id, QObject* receiver, std::function<void(const Element&)> callback)
    {
        if (id.trimmed().isEmpty()) {
            callback(nullptr);
            return;
        }
        if (auto it = entries_.find(id); it != entries_.end()) {
            callback(it->second);
            return;
        }
        const auto location = GetFirebaseReference();
        auto* db = GetDatabase();
        if (!location || !db || !Backend::Path::IsValidKey(id)) {
            callback(nullptr);
            return;
        }
        QPointer<QObject> guard(receiver);
        // A null guard alone could mean either that no receiver was given or that it has been
        // destroyed; this flag tells the two apart, and the answer is dropped in the second case.
        const bool guarded = receiver != nullptr;
        const QString name = name_;
        Then(db->Read(location->Child(id)), this,
             [guard, guarded, callback, name, id](const Backend::ReadResult& result) {
                 if (guarded && !guard)
                     return;
                 if (!result.status.IsOk()) {
                     qCritical().noquote() << QStringLiteral("%1: Failed to get value %2").arg(name, id);
                     callback(nullptr);
                     return;
                 }
                 callback(Parse(result.snapshot, name));
             });
    }

private:
    struct Listener {
        QPointer<QObject> receiver;
        // False for a listener added without a receiver, which is then called until it is removed.
        bool guarded;
        Callback callback;
    };
    struct LiveQuery {
        Backend::Query query;
        Backend::Subscription subscription;
    };

    static Backend::Database* DefaultDatabase();
    bool DebugMode() const;

    // Gives none for a missing node, for text that does not parse and for a record that cannot be
    // built. It is static and takes the name, so that the callback in Get needs nothing from the
    // table.
    static Element Parse(const Backend::Snapshot& snapshot, const QString& name)
    {
        if (!snapshot.Exists())
            return nullptr;
        const auto json = Json::Parse(snapshot.RawJson(), name);
        if (!json)
            return nullptr;
        Json::ReadContext context(name + QLatin1Char('/') + snapshot.Key());
        return Json::FromJson<T>(*json, context);
    }

    static void Call(const std::vector<Listener>& listeners, const Element& record)
    {
        // Walks a copy, so that a listener may add or remove listeners while it is called. One
        // removed during the round is still called in it, and one added waits for the next event.
        for (const Listener& l : std::vector<Listener>(listeners))
            if (!l.guarded || l.receiver)
                l.callback(record);
    }

    void AddQuery(const Backend::Query& query)
    {
        auto* db = GetDatabase();
        if (!db)
            return;
        // One context serves all live queries; Disable deletes it, and the next query after that
        // makes a new one.
        if (!queryContext_)
            queryContext_ = new QObject(this);
        LiveQuery live{query, {}};
        live.subscription =
            db->ListenChildren(query, queryContext_, [this](const Backend::ChildEvent& event) { OnChildEvent(event); });
        queries_.push_back(std::move(live));
    }

    void OnChildEvent(const Backend::ChildEvent& event)
    {
        // A failed event is logged and leaves the held records as they are.
        if (!event.status.IsOk()) {
            qCritical().noquote() << name_ + QStringLiteral(": ") + event.status.ToString();
            return;
        }
        const Element record = Parse(event.snapshot, name_);
        if (!record)
            return;
        // Entries are keyed by the record's own id, while Push and Get use the same id as the
        // child's key, so the two have to agree.
        const QString id = record->ID();
        const bool debug = DebugMode();
        auto it = entries_.find(id);
        switch (event.type) {
        case Backend::ChildEventType::Added:
            if (it != entries_.end() && it->second) {
                if (debug)
                    qWarning().noquote() << QStringLiteral("%1: Dropping duplicate addition %2").arg(name_, id);
                // A page may begin with the record the last one ended on. With 20 held and 20 more
                // asked for, the target is 40 but 19 new ids arrive; lowering it to 39 lets the
                // page complete.
                --loadTarget_;
                return;
            }
            if (it != entries_.end()) {
                // It left one page's range and came back with another: held again. Its id was
                // counted already, so the page that brought it holds one fewer new id.
                --loadTarget_;
                it->second = record;
            } else {
                entries_.emplace(id, record);
            }
            if (debug)
                qInfo().noquote() << QStringLiteral("%1: Adding entry %2").arg(name_, id);
            Call(added_, record);
            return;
        case Backend::ChildEventType::Changed:
            if (it == entries_.end()) {
                if (debug)
                    qWarning().noquote() << QStringLiteral("%1: Ignoring untracked change to %2").arg(name_, id);
                return;
            }
            if (debug)
                qWarning().noquote() << QStringLiteral("%1: Got update to %2").arg(name_, id);
            it->second = _handleChangedOperation(*this, it->second, record);
            // Listeners get what the hook returned, which need not be the record from the event.
            Call(changed_, it->second);
            return;
        case Backend::ChildEventType::Removed:
            if (it == entries_.end() || !it->second) {
                if (debug)
                    qWarning().noquote() << QStringLiteral("%1: Ignoring untracked deletion of %2").arg(name_, id);
                return;
            }
            if (debug)
                qWarning().noquote() << QStringLiteral("%1: Recieved deletion of %2").arg(name_, id);
            // Listeners, then the hook, run while the entry still holds the record, and they get
            // that stored record rather than the one parsed from the event.
            Call(deleted_, it->second);
            if (_handleRemovedOperation)
                _handleRemovedOperation(*this, it->second);
            // The id stays so that the count does not fall: erasing one of 20 entries would leave
            // 19 against a target of 20, and the table would count as loading again.
            it->second = nullptr;
            return;
        case Backend::ChildEventType::Moved:
            if (debug)
                qWarning().noquote() << QStringLiteral("%1: Recieved move of %2").arg(name_, id);
            return;
        }
    }

    QString name_;
    bool enabled_ = false;
    std::map<QString, Element> entries_;
    std::vector<LiveQuery> queries_;
    QObject* queryContext_ = nullptr;
    // The number of entries at which the current page is complete; 0 when nothing has been asked
    // for.
    int loadTarget_ = 0;
    Backend::Path origin_;
    std::optional<QString> tableID_;
    QString sortKey_;
    Backend::Database* database_ = nullptr;
    std::vector<Listener> added_, changed_, deleted_;
};

// Plain functions shared by the instantiations for all record types.
Backend::Database* CachedTableDatabase();
bool CachedTableDebugMode();

template <typename T>
Backend::Database* CachedTable<T>::DefaultDatabase()
{
    return CachedTableDatabase();
}

template <typename T>
bool CachedTable<T>::DebugMode() const
{
    return CachedTableDebugMode();
}
