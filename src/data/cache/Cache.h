#pragma once

#include "data/cache/CacheBase.h"

#include <QDebug>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

// A cache of one database value of type V: bound to a node through an origin and a table id, it
// fetches the node once or keeps listening to it, hands each delivered value to its listeners,
// writes the whole value back, and keeps a guest copy in the local preferences while unbound.
// Whatever arrives unusable is replaced by the fallback, which is shown but never written over
// what could not be read.
template <typename V>
class Cache : public CacheBase {
public:
    using Ptr = std::shared_ptr<V>;
    using Callback = std::function<void(const Ptr&)>;

    explicit Cache(QObject* parent = nullptr) : CacheBase(parent) {}

    std::function<Ptr()> _fallbackFactory;
    std::function<void(const Ptr& previous, const Ptr& current)> _postFetchOperation;
    // The whole-value write; the default writes the value's JSON at the node.
    std::function<QFuture<bool>(Cache<V>&)> _firebaseWriteOperation;

    // The value; with none held and not listening, the guest copy, or the fallback with a fetch.
    Ptr Value()
    {
        if (!value_ && !listening_) {
            if (const auto location = GetFirebaseReference()) {
                qWarning().noquote() << QStringLiteral(
                                            "%1: No value found!! Attempting to fetch data from %2, or default if "
                                            "unavailable.")
                                            .arg(name_, location->ToString());
                value_ = MakeFallback();
                StartFetch();
            } else if (HasGuestData()) {
                qWarning().noquote() << name_ + QStringLiteral(": No value found!! Using guest data");
                LoadGuestData();
            } else {
                qWarning().noquote() << name_ + QStringLiteral(": No value found!! Using default data");
                value_ = MakeFallback();
            }
        }
        return value_;
    }
    // Replaces the value and writes it.
    QFuture<bool> SetValue(Ptr value)
    {
        SetValueWithoutNotify(std::move(value));
        return WriteChanges();
    }
    bool HasValue() const { return value_ != nullptr; }
    Ptr PeekValue() const { return value_; }
    void SetValueWithoutNotify(Ptr value) { value_ = std::move(value); }

    // Listeners are called after every delivery and every write. One with a receiver is never
    // called once the receiver is gone. Each returns an id for its removal.
    int AddListener(QObject* receiver, Callback callback)
    {
        StartListening();
        const int id = ++nextListener_;
        lasting_.push_back({id, receiver, receiver != nullptr, callback});
        if (fetchFinished_)
            callback(Value());
        return id;
    }
    void RemoveListener(int id)
    {
        std::erase_if(lasting_, [id](const Listener& l) { return l.id == id; });
    }
    int AddOneTimeListener(QObject* receiver, Callback callback)
    {
        StartListening();
        if (fetchFinished_) {
            callback(Value());
            return 0;
        }
        const int id = ++nextListener_;
        oneTime_.push_back({id, receiver, receiver != nullptr, callback});
        return id;
    }
    void RemoveOneTimeListener(int id)
    {
        std::erase_if(oneTime_, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveListeners(QObject* receiver)
    {
        std::erase_if(lasting_, [receiver](const Listener& l) { return l.receiver == receiver; });
        std::erase_if(oneTime_, [receiver](const Listener& l) { return l.receiver == receiver; });
    }

    void SetTableID(const std::optional<QString>& id) override
    {
        ClearData();
        SetTableIDRaw(id);
    }
    // Unbinds: stops listening, drops the value, the fetch state and the lasting listeners.
    void ClearData() { ClearBinding(); }

    void LoadGuestData() override
    {
        const QString text = GuestText();
        bool unreadable = false;
        Ptr read = ReadText(text, unreadable);
        if (unreadable) {
            KeepGuestTextAside(text);
            ForgetGuestText();
        } else {
            NoteGuestText(text);
        }
        fetchFailed_ = false;
        HandleNewValue(read);
    }

    QFuture<bool> WriteChanges() override
    {
        QFuture<bool> outcome;
        if (IsFirebaseWriteOK()) {
            if (readUnusable_) {
                qCritical().noquote() << name_ +
                                             QStringLiteral(": Refusing to write over a stored value that could not be "
                                                            "read");
                outcome = Answer(false);
            } else if (!_firebaseWriteOperation) {
                qCritical().noquote() << name_ + QStringLiteral(": Cannot write because its write operation was "
                                                                "nulled out!");
                outcome = Answer(false);
            } else {
                qWarning().noquote() << name_ + QStringLiteral(": Writing to ") + GetFirebaseReference()->ToString();
                outcome = _firebaseWriteOperation(*this);
            }
        } else if (Readonly) {
            return Answer(false);
        } else {
            outcome = Answer(StoreGuestText(WriteDataToJSON(value_)));
        }
        InvokeListeners();
        return outcome;
    }

    // The stored text of a value: a record's JSON, or the list form.
    virtual QString WriteDataToJSON(const Ptr& value) const = 0;

    // Calls the lasting listeners, then the one-time listeners, which are then dropped.
    void InvokeListeners()
    {
        const Ptr current = value_;
        for (const Listener& l : std::vector<Listener>(lasting_))
            if (!l.guarded || l.receiver)
                l.callback(current);
        std::vector<Listener> once;
        once.swap(oneTime_);
        for (const Listener& l : once)
            if (!l.guarded || l.receiver)
                l.callback(current);
    }

protected:
    // Reads a guest copy; `unreadable` tells a text that is there but cannot be read.
    virtual Ptr ReadText(const QString& text, bool& unreadable) = 0;
    virtual Ptr ReadSnapshot(const Backend::Snapshot& snapshot, bool& unreadable) = 0;

    Ptr MakeFallback() const { return _fallbackFactory ? _fallbackFactory() : nullptr; }

    void HandleNewValue(Ptr next)
    {
        const Ptr previous = value_;
        value_ = std::move(next);
        isNewValue_ = !value_;
        if (!value_)
            value_ = MakeFallback();
        if (_postFetchOperation)
            _postFetchOperation(previous, value_);
        MarkDelivered();
        InvokeListeners();
    }

    void OnSnapshot(const Backend::Snapshot& snapshot) override
    {
        fetchFailed_ = false;
        try {
            bool unreadable = false;
            Ptr read = ReadSnapshot(snapshot, unreadable);
            readUnusable_ = unreadable;
            if (unreadable) {
                fetchFailed_ = true;
                TellUser("DATA.READ_FAILED");
            }
            HandleNewValue(read);
        } catch (const std::exception& error) {
            qCritical().noquote() << name_ + QStringLiteral(": ") + QString::fromUtf8(error.what());
            fetchFailed_ = true;
            HandleNewValue(nullptr);
        }
    }
    void DeliverNothing() override { HandleNewValue(nullptr); }
    void DropValue() override { value_.reset(); }
    void DropLasting() override { lasting_.clear(); }

    Ptr value_;

private:
    struct Listener {
        int id;
        QPointer<QObject> receiver;
        bool guarded;
        Callback callback;
    };
    std::vector<Listener> lasting_;
    std::vector<Listener> oneTime_;
    int nextListener_ = 0;
};
