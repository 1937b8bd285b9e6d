#pragma once

#include "backend/db/Database.h"
#include "platform/runtime/Routine.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

// A change of a guest copy: its whole text, or text spliced onto the stored copy (the first
// `keep` characters of a copy `from` characters long, followed by `text`), so that adding a few
// elements to a long list does not write it out again.
struct GuestEdit {
    QString text;
    bool splice = false;
    qsizetype from = 0;
    qsizetype keep = 0;

    static GuestEdit Whole(QString text) { return {std::move(text), false, 0, 0}; }
    // The new copy from the stored one; none when the stored copy is not the one this was made
    // for. A splice that was applied already gives the stored copy itself.
    std::optional<QString> ApplyTo(const QString& stored) const;
};

// What the hub keeps of every cache that follows the user.
class ICache {
public:
    virtual ~ICache() = default;
    // A wait that ends once the cache has its value (fetched, or its guest copy, or the fallback).
    virtual Routine UntilFetch() = 0;
    virtual void StartFetch() = 0;
    virtual bool _isNewValue() const = 0;
    virtual QString _name() const = 0;
    virtual void SetName(const QString& name) = 0;
    virtual std::optional<QString> GetTableID() const = 0;
    virtual void SetTableID(const std::optional<QString>& id) = 0;
};

class IDirectCache {
public:
    virtual ~IDirectCache() = default;
    // True once the value is stored (on disk), false when it was refused or failed.
    virtual QFuture<bool> WriteChanges() = 0;
    virtual void LoadGuestData() = 0;
    virtual void ClearGuestData() = 0;
    virtual bool HasGuestData() const = 0;
};

// The part of every cache that does not depend on its record type: binding to a node, the guest
// copy's key, the write gate and the log lines. Everything runs on the main thread.
class CacheBase : public QObject, public ICache, public IDirectCache {
    Q_OBJECT

public:
    explicit CacheBase(QObject* parent = nullptr);
    ~CacheBase() override;

    // Hooks set by the cache's creator.
    bool Readonly = false;
    bool _listenForRemoteUpdates = true;
    void SetOrigin(const Backend::Path& origin);
    const Backend::Path& Origin() const { return origin_; }
    // The database the cache reads and writes; by default the app's backend.
    void SetDatabase(Backend::Database* database) { database_ = database; }
    Backend::Database* GetDatabase() const;

    bool ListeningForChanges() const { return listening_; }
    bool _isNewValue() const override { return isNewValue_; }
    QString _name() const override { return name_; }
    void SetName(const QString& name) override { name_ = name; }
    std::optional<QString> GetTableID() const override { return tableID_; }
    std::optional<QString> GetID() const { return tableID_; }
    // The node: the origin, or its child named by the table id; none while unbound.
    std::optional<Backend::Path> GetFirebaseReference() const;
    bool IsBound() const { return GetFirebaseReference().has_value(); }

    // The guest copy's key in the local preferences: the origin's location text.
    QString GetGuestPlayerPref() const { return origin_.ToString(); }
    bool HasGuestData() const override;
    void ClearGuestData() override;
    // True when the stored guest copy is the text this cache last read or wrote, so that a change
    // may be spliced onto it.
    bool GuestTextIsCurrent() const;
    const QString& KnownGuestText() const { return knownGuestText_; }
    // The stored guest copy's text; empty when there is none.
    QString GuestText() const;
    // The cache's copy was stored by someone else on its behalf (a save of several copies).
    void NoteGuestText(const QString& text);
    // Where a guest copy that could not be read is kept, untouched.
    QString UnreadableGuestKey() const { return GetGuestPlayerPref() + QStringLiteral("#unreadable"); }

    // True when the last delivery found nothing readable.
    bool FetchFailed() const { return fetchFailed_; }
    bool FetchFinished() const { return fetchFinished_; }
    // True while a whole-value write is refused, since the stored value could not be read.
    bool WriteRefused() const { return readUnusable_; }

    void StartFetch() override { StartListening(); }
    void StartListening();
    void StopListening();
    Routine UntilFetch() override;

signals:
    // A delivery or a write changed the value.
    void valueDelivered();

protected:
    // The type-specific part.
    virtual void OnSnapshot(const Backend::Snapshot& snapshot) = 0; // parse and HandleNewValue
    virtual void DeliverNothing() = 0;                              // HandleNewValue(none)
    virtual void DropValue() = 0;
    virtual void DropLasting() = 0;

    void ClearBinding();
    bool IsFirebaseWriteOK() const;
    void MarkDelivered();
    bool DebugMode() const;
    // Tells the user that stored data could not be read or saved.
    static void TellUser(const char* term);
    // Stores a guest copy; false (logged, the user told) when the store refused it.
    bool StoreGuestText(const QString& text);
    void KeepGuestTextAside(const QString& text);
    void ForgetGuestText() { guestTextKnown_ = false; }

    QString name_ = QStringLiteral("<Unnamed>");
    bool listening_ = false;
    bool isNewValue_ = false;
    bool fetchFinished_ = false;
    bool fetchFailed_ = false;
    // The last read of a bound node failed or did not parse: a whole-value write would replace
    // what could not be read, so it is refused until a read succeeds.
    bool readUnusable_ = false;
    quint64 deliveries_ = 0;

private:
    // A failed event is logged here unless its caller has said why already.
    void HandleValueChanged(const Backend::ValueEvent& event, bool logFailure = true);

    Backend::Path origin_;
    bool originSet_ = false;
    QString knownGuestText_; // shares its characters with the preference store's
    bool guestTextKnown_ = false;
    std::optional<QString> tableID_;
    Backend::Database* database_ = nullptr;
    Backend::Subscription subscription_;
    QObject* subscriptionContext_ = nullptr;

    friend class CacheTestAccess;

protected:
    void SetTableIDRaw(const std::optional<QString>& id) { tableID_ = id; }
};

// Turns a future of the backend's write into a future of "stored", logging a failure and telling
// the user.
QFuture<bool> Acknowledge(QFuture<Backend::WriteResult> write, const QString& what);
QFuture<bool> Answer(bool stored);
QJsonValue ToQJson(const std::string& json);
