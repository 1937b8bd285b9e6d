/*
 * Decides where a cache gets its value, a database node when it is bound or a text in the local
 * preferences when it is not, and keeps the state of that fetch. StartListening picks the source
 * and either reads once or subscribes; HandleValueChanged passes the outcome to the derived class,
 * which stores the value and calls MarkDelivered. That raises fetchFinished_ and deliveries_, on
 * which UntilFetch waits. ClearBinding undoes it all before another table is bound. The free
 * functions at the end serve the writes and JSON conversion.
 */
#include "data/cache/CacheBase.h"

#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPromise>

CacheBase::CacheBase(QObject* parent) : QObject(parent) {}

CacheBase::~CacheBase()
{
    subscription_.Stop();
    delete subscriptionContext_;
}

void CacheBase::SetOrigin(const Backend::Path& origin)
{
    origin_ = origin;
    originSet_ = true;
}

Backend::Database* CacheBase::GetDatabase() const
{
    // A database set on the cache itself goes before the shared one; null when there is neither.
    if (database_)
        return database_;
    auto* firebase = FirebaseManager::Instance();
    return firebase ? &firebase->Db() : nullptr;
}

// No value means unbound, which sends reads and writes to the guest copy. With the origin "users",
// the id "u1" gives users/u1, and an empty id gives users itself, so an empty id is not the same
// as none.
std::optional<Backend::Path> CacheBase::GetFirebaseReference() const
{
    if (!tableID_ || !originSet_)
        return std::nullopt;
    if (tableID_->isEmpty())
        return origin_;
    if (!Backend::Path::IsValidKey(*tableID_))
        return std::nullopt; // an id that would change the path binds nothing
    return origin_.Child(*tableID_);
}

bool CacheBase::HasGuestData() const
{
    return Runtime::Current().Preferences().HasKey(GetGuestPlayerPref());
}

void CacheBase::ClearGuestData()
{
    Runtime::Current().Preferences().DeleteKey(GetGuestPlayerPref());
    // The remembered text goes with the stored one, or GuestTextIsCurrent would go on comparing
    // with the deleted copy.
    NoteGuestText(QString());
}

QString CacheBase::GuestText() const
{
    return Runtime::Current().Preferences().GetString(GetGuestPlayerPref());
}

void CacheBase::NoteGuestText(const QString& text)
{
    knownGuestText_ = text;
    guestTextKnown_ = true;
}

bool CacheBase::GuestTextIsCurrent() const
{
    if (!guestTextKnown_)
        return false;
    const QString stored = GuestText();
    if (stored.size() != knownGuestText_.size())
        return false;
    // QString shares its buffer between copies, so equal pointers with equal sizes prove equal
    // text without reading it; the full comparison runs only when the buffers differ.
    return stored.constData() == knownGuestText_.constData() || stored == knownGuestText_;
}

// Without splice, the edit is the whole new text. With it, the first `keep` characters stay and
// `text` replaces the rest, provided the stored text has the length the edit was made for. From 3,
// keep 2 and text ",2]" turn "[1]" into "[1,2]". Applied again, the length is 5, which is 2 + 3,
// and the ending matches, so it comes back unchanged. A text that fits neither case gives no
// value.
std::optional<QString> GuestEdit::ApplyTo(const QString& stored) const
{
    if (!splice)
        return text;
    if (stored.size() == from && keep <= from)
        return stored.left(keep) + text;
    if (stored.size() == keep + text.size() && stored.endsWith(text))
        return stored; // applied before
    return std::nullopt;
}

void CacheBase::KeepGuestTextAside(const QString& text)
{
    auto& prefs = Runtime::Current().Preferences();
    if (prefs.HasKey(UnreadableGuestKey()))
        return; // the first unreadable copy is the one worth keeping
    qCritical().noquote() << name_ + QStringLiteral(": the guest copy cannot be read; it is kept under ") +
                                 UnreadableGuestKey();
    prefs.SetString(UnreadableGuestKey(), text);
    TellUser("DATA.READ_FAILED");
}

bool CacheBase::StoreGuestText(const QString& text)
{
    auto& prefs = Runtime::Current().Preferences();
    // An empty text is stored as no key at all, so HasGuestData is false afterwards. The comma
    // expression counts the deletion as a success.
    const bool stored =
        text.isEmpty() ? (prefs.DeleteKey(GetGuestPlayerPref()), true) : prefs.SetString(GetGuestPlayerPref(), text);
    prefs.Save();
    // Noted only once stored, so that after a failed write the remembered text still describes
    // what was last known to be there.
    if (stored)
        NoteGuestText(text);
    if (!stored) {
        qCritical().noquote() << name_ + QStringLiteral(": the guest copy could not be stored");
        TellUser("DATA.SAVE_FAILED");
    }
    return stored;
}

void CacheBase::TellUser(const char* term)
{
    if (!Runtime::Exists())
        return;
    if (Toasts* toasts = Runtime::Current().GetDevice().GetToasts())
        toasts->Show(Localisation::Text(term), true);
}

bool CacheBase::DebugMode() const
{
    auto* hub = DataManager::InstanceExists() ? DataManager::Instance() : nullptr;
    return hub && hub->debugLoading;
}

void CacheBase::StartListening()
{
    if (listening_)
        return;
    if (!_listenForRemoteUpdates && fetchFinished_) {
        auto* hub = DataManager::InstanceExists() ? DataManager::Instance() : nullptr;
        if (hub && hub->debugLoading && hub->reportSkippedReloads)
            qInfo().noquote() << name_ + QStringLiteral(": No need to listen; already fetched once.");
        return;
    }
    const auto location = GetFirebaseReference();
    if (!location) {
        // Raised before loading, because LoadGuestData calls the listeners, and one that adds
        // another listener comes back into StartListening and must return at the top.
        listening_ = true;
        LoadGuestData();
        return;
    }
    Backend::Database* db = GetDatabase();
    listening_ = true;
    if (!db) {
        qWarning().noquote() << name_ + QStringLiteral(": no database to listen to");
        // With no database the cache still delivers, so listeners get the fallback instead of
        // waiting for an answer that cannot come.
        fetchFailed_ = true;
        DeliverNothing();
        return;
    }
    // A context of its own, so that ending the subscription drops any event still queued for it.
    delete subscriptionContext_;
    subscriptionContext_ = new QObject(this);
    if (!_listenForRemoteUpdates) {
        // Fetched once: a read, so that the backend keeps no listener, nor its copy of the value,
        // for a node this cache will not hear again. The answer is dropped once the cache or this
        // fetch is gone (Qt 6.4 insists that a continuation's context outlives the future).
        QPointer<CacheBase> self(this);
        QPointer<QObject> context(subscriptionContext_);
        db->Read(*location).then(QCoreApplication::instance(), [self, context, where = location->ToString()](
                                                                   const Backend::ReadResult& result) {
            // Each StartListening makes a new context and StopListening deletes it, so an answer
            // to an earlier fetch finds it null and cannot land in a table bound since.
            if (!self || !context)
                return;
            if (!result.status.IsOk())
                qCritical().noquote() << QStringLiteral("Could not fetch %1 from %2; reason: %3")
                                             .arg(self->name_, where, result.status.ToString());
            // Logging is off here because the failure was just logged together with its path.
            self->HandleValueChanged(Backend::ValueEvent{result.status, result.snapshot}, false);
        });
        return;
    }
    subscription_ = db->ListenValue(*location, subscriptionContext_,
                                    [this](const Backend::ValueEvent& event) { HandleValueChanged(event); });
}

void CacheBase::StopListening()
{
    if (listening_) {
        subscription_.Stop();
        subscription_ = {};
        // This also drops the answer of a one-time read, which has no subscription to stop.
        delete subscriptionContext_;
        subscriptionContext_ = nullptr;
    }
    listening_ = false;
}

void CacheBase::HandleValueChanged(const Backend::ValueEvent& event, bool logFailure)
{
    if (!event.status.IsOk()) {
        if (logFailure)
            qCritical().noquote() << name_ + QStringLiteral(": ") + event.status.ToString();
        // Makes WriteChanges refuse until a snapshot has been read or the binding is cleared. It
        // is set before the delivery, since a listener may try to write the fallback it is handed.
        readUnusable_ = true;
        fetchFailed_ = true;
        DeliverNothing();
        // A failed listener hears nothing more; the next StartListening subscribes again.
        subscription_ = {};
        listening_ = false;
        return;
    }
    OnSnapshot(event.snapshot);
    // The delivery has already set fetchFinished_, so a later StartListening returns early and
    // does not read the node again.
    if (!_listenForRemoteUpdates)
        StopListening();
}

void CacheBase::MarkDelivered()
{
    fetchFinished_ = true;
    // A count and not a flag, so that a waiter notices a delivery even if ClearBinding has lowered
    // fetchFinished_ again in the meantime.
    ++deliveries_;
    emit valueDelivered();
}

void CacheBase::ClearBinding()
{
    // Listening ends first, so that no late event fills the cache again after it is emptied.
    // One-time listeners are kept and hear the next delivery, and deliveries_ keeps counting for
    // waits under way.
    StopListening();
    DropValue();
    fetchFinished_ = false;
    fetchFailed_ = false;
    readUnusable_ = false;
    DropLasting();
    tableID_.reset();
}

Routine CacheBase::UntilFetch()
{
    QPointer<CacheBase> self(this);
    StartListening();
    // Unbound, there is nothing to wait for. The guest copy is read even when StartListening
    // returned early, so the caller finds the text as it is stored now.
    if (!IsBound()) {
        LoadGuestData();
        co_return;
    }
    if (fetchFinished_ || fetchFailed_)
        co_return;
    const quint64 before = deliveries_;
    // Ends with the next delivery, whichever table is bound by then, so that no wait outlives
    // the data it was for.
    co_await WaitUntil{[self, before] { return !self || self->deliveries_ != before || self->fetchFinished_; }};
}

// False has two meanings that WriteChanges tells apart by Readonly: a read-only cache writes
// nothing, while an unbound one stores its guest copy.
bool CacheBase::IsFirebaseWriteOK() const
{
    if (Readonly) {
        qCritical().noquote() << name_ + QStringLiteral(": Cannot write because marked read-only!");
        return false;
    }
    if (!IsBound()) {
        qWarning().noquote() << name_ + QStringLiteral(": Cannot write because Firebase details not set... Using "
                                                       "local preference store instead");
        return false;
    }
    return true;
}

// Gives a future that is already finished, so that callers handle a local or refused write like
// one the database answers later.
QFuture<bool> Answer(bool stored)
{
    QPromise<bool> promise;
    promise.start();
    promise.addResult(stored);
    promise.finish();
    return promise.future();
}

// Failure arrives as false in the future, not as an exception. The continuation runs on the
// application object's thread and holds a copy of `what` but no cache, so the user is told even if
// the cache has gone by then.
QFuture<bool> Acknowledge(QFuture<Backend::WriteResult> write, const QString& what)
{
    return write.then(QCoreApplication::instance(), [what](const Backend::WriteResult& result) {
        if (result.status.IsOk())
            return true;
        qCritical().noquote() << what + QStringLiteral(": the write failed: ") + result.status.ToString();
        if (Runtime::Exists())
            if (Toasts* toasts = Runtime::Current().GetDevice().GetToasts())
                toasts->Show(Localisation::Text("DATA.SAVE_FAILED"), true);
        return false;
    });
}

QJsonValue ToQJson(const std::string& json)
{
    QJsonParseError error;
    // QJsonDocument accepts only an array or object at the top level, so the value is wrapped and
    // taken out again: 5 becomes [5] and comes back as 5. Text that does not parse gives
    // Undefined, which differs from a JSON null.
    const QByteArray text = QByteArray::fromStdString("[" + json + "]");
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (doc.isNull() || !doc.isArray())
        return QJsonValue::Undefined;
    return doc.array().at(0);
}
