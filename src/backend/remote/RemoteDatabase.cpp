/*
 * Serves the app's reads, writes, listeners and transactions over the session, with the copy
 * standing in for reads and listeners while the server is away. A write is converted, put in the
 * outbox and applied to the copy before the sender gets it, whereas a transaction goes straight to
 * the server and retries on a conflict. Replies to reads and pushes are mirrored into the copy,
 * and listeners hear changes from there through Deliver. Transaction functions run on a small
 * thread pool and their results return to the session's thread, where an expired alive_ tells late
 * work that the database has shut.
 */
#include "backend/remote/RemoteDatabase.h"

#include "backend/embedded/Mailbox.h"
#include "backend/protocol/Wire.h"
#include "backend/remote/OutboxSender.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTimer>

namespace Backend {

namespace {
const QString kOp = QStringLiteral("op");

// A broken path gives InvalidPath; a sound path with a fault elsewhere in the query gives
// InvalidQuery.
Status Invalid(const Query& query)
{
    return Status::Fail(query.GetPath().IsValid() ? Error::InvalidQuery : Error::InvalidPath, query.Error());
}

QJsonObject ReadRequest(const Query& query)
{
    return {{kOp, QStringLiteral("read")}, {QStringLiteral("query"), Wire::Encode(query)}};
}
} // namespace

RemoteDatabase::RemoteDatabase(RemoteSession& session, Outbox& outbox, LocalCopy& copy, RemoteAuth& auth,
                               OutboxSender& sender)
    : session_(session),
      outbox_(outbox),
      copy_(copy),
      auth_(auth),
      sender_(sender)
{
    // At most two transaction functions run at once. Further attempts queue, so slow functions
    // hold up other transactions but not the session's thread.
    transactions_.setMaxThreadCount(2);
    // A stopped id has to leave the copy, both sets here and the server. Without a ready session
    // the server is not told: AttachAll asks a new connection only for the ids the registry still
    // has.
    listeners_->OnStopped([this](quint64 id) {
        copy_.Unlisten(id);
        following_.remove(id);
        reattaching_.remove(id);
        if (session_.IsReady())
            session_.Request({{kOp, QStringLiteral("unlisten")}, {QStringLiteral("listener"), qint64(id)}}, {});
    });
}

RemoteDatabase::~RemoteDatabase()
{
    Shut();
}

void RemoteDatabase::Shut()
{
    alive_.reset(); // what is still under way elsewhere sees the client gone
    listeners_->Close();
    // Blocks until running and queued functions have returned, since pool tasks use this object
    // and its session. The reset of alive_ comes first, so that a function returning after it
    // posts nothing.
    transactions_.waitForDone();
}

// ---- Listeners ----------------------------------------------------------------------------------

Subscription RemoteDatabase::ListenValue(const Path& path, QObject* context,
                                         std::function<void(const ValueEvent&)> callback)
{
    return Listen(Query(path), false, std::move(callback), nullptr, context);
}

Subscription RemoteDatabase::ListenChildren(const Query& query, QObject* context,
                                            std::function<void(const ChildEvent&)> callback)
{
    return Listen(query, true, nullptr, std::move(callback), context);
}

// Registers the listener before any check, so that a refusal has an id to be reported through: the
// caller gets a Subscription either way. A bad query is reported as such even offline, and the
// copy is asked only when the session is usable but not ready.
Subscription RemoteDatabase::Listen(const Query& query, bool children, std::function<void(const ValueEvent&)> onValue,
                                    std::function<void(const ChildEvent&)> onChild, QObject* context)
{
    const Subscription subscription =
        listeners_->Add(&session_, context, query, children, std::move(onValue), std::move(onChild));
    const quint64 id = subscription.Id();
    if (!query.IsValid())
        Fail(id, Invalid(query));
    else if (!session_.IsUsable())
        Fail(id, RemoteSession::Offline());
    else if (session_.IsReady())
        Attach(id);
    else if (copy_.Holds(query.GetPath()))
        Follow(id); // the server hears of it once it is back
    else
        Fail(id, RemoteSession::Offline());
    return subscription;
}

void RemoteDatabase::AttachAll(bool again)
{
    // On a new connection nothing of the old one's listeners can arrive.
    reattaching_.clear();
    for (const quint64 id : listeners_->Ids()) {
        if (again) {
            // Sent before Attach, because the new listen uses the same id: in the other order the
            // unlisten would drop the listener just asked for.
            session_.Request({{kOp, QStringLiteral("unlisten")}, {QStringLiteral("listener"), qint64(id)}}, {});
            reattaching_.insert(id);
        }
        Attach(id);
    }
}

void RemoteDatabase::Unfollow()
{
    // The ids must leave the set as well as the copy; Follow would skip an id still in it, and
    // that listener would never be followed for the new account.
    for (const quint64 id : std::exchange(following_, {}))
        copy_.Unlisten(id);
}

// Sends a read and a listen without waiting in between. The read's reply fills the copy and starts
// the following; the listen has the server push later changes.
void RemoteDatabase::Attach(quint64 id)
{
    const ListenerRegistry::Entry* entry = listeners_->Find(id);
    if (!entry)
        return;
    const Query query = entry->query;
    const bool children = entry->children;
    session_.Request(ReadRequest(query), [this, id, query](const Status& status, const QJsonObject& reply) {
        if (!listeners_->IsActive(id))
            return;
        if (status.error == Error::Unavailable)
            return; // the connection went; it is attached again on the next
        if (!status.IsOk()) {
            Fail(id, status);
            return;
        }
        // The copy is filled before the listener follows it, so a new listener starts from the
        // server's value. One that already followed the copy offline hears what changed through
        // the mirroring, and Follow then does nothing.
        copy_.MirrorRead(query, reply);
        Follow(id);
    });
    session_.Request({{kOp, QStringLiteral("listen")},
                      {QStringLiteral("listener"), qint64(id)},
                      {QStringLiteral("query"), Wire::Encode(query)},
                      {QStringLiteral("children"), children}},
                     [this, id](const Status& status, const QJsonObject&) {
                         // Once the listen is answered, whatever the outcome, a failure pushed for
                         // this id counts for the new listen.
                         reattaching_.remove(id);
                         if (!status.IsOk() && status.error != Error::Unavailable)
                             Fail(id, status);
                     });
}

// A push for an id no longer registered is dropped, as it may have been on its way when the
// listener stopped. A failure ends the listener; a change goes into the copy, and the listener
// hears it from there.
void RemoteDatabase::Pushed(const QJsonObject& push)
{
    const quint64 id = quint64(push.value(QLatin1String("listener")).toInteger());
    const ListenerRegistry::Entry* entry = listeners_->Find(id);
    if (!entry)
        return;
    const Status status = Wire::DecodeStatus(push.value(QLatin1String("status")));
    if (!status.IsOk()) {
        // The server ends a signed-in device's listeners when its sign-in changes; those asked for
        // again hear from the new listen whether they may go on.
        if (reattaching_.contains(id))
            return;
        Fail(id, status);
        return;
    }
    // A child that left a bounded range may be gone or only outside it: the server says which.
    for (const Path& child : copy_.MirrorPush(entry->query, push)) {
        // Read by its own path, outside any range. With a range ending at 10, a child changed from
        // 9 to 11 leaves the range but still has a value, while a removed one has none. A failed
        // read leaves the copy as it is.
        const Query whole{child};
        session_.Request(ReadRequest(whole), [this, whole](const Status& read, const QJsonObject& reply) {
            if (read.IsOk())
                copy_.MirrorRead(whole, reply);
        });
    }
}

// Starts a listener on the copy once: Attach calls this after each successful read, also for an id
// that Listen started offline. While the copy is not open the id stays unmarked, so a later call
// can still start it.
void RemoteDatabase::Follow(quint64 id)
{
    const ListenerRegistry::Entry* entry = listeners_->Find(id);
    if (!entry || following_.contains(id) || !copy_.IsOpen())
        return;
    following_.insert(id);
    copy_.Listen(id, Caller(), entry->query, entry->children);
}

void RemoteDatabase::Fail(quint64 id, const Status& status)
{
    session_.Post(listeners_->Fail(id, status));
}

void RemoteDatabase::Deliver(const QList<DatabaseCore::Delivery>& deliveries)
{
    // Captures the registry by shared pointer and not this object, so the posted work does not
    // depend on the database still being there.
    if (!deliveries.isEmpty())
        session_.Post([listeners = listeners_, deliveries] { listeners->Deliver(deliveries); });
}

// ---- Reads and writes ---------------------------------------------------------------------------

QFuture<ReadResult> RemoteDatabase::Read(const Query& query)
{
    auto promise = NewPromise<ReadResult>();
    // The way out without the server, whether the session was not ready at the start or the
    // connection went during the request. If the copy does not hold the path, the caller gets the
    // error that led here.
    auto fromCopy = [this, query, promise](const Status& why) {
        if (query.IsValid() && copy_.Holds(query.GetPath()))
            Fulfil(promise, copy_.Read(Caller(), query));
        else
            Fulfil(promise, ReadResult{why, {}});
    };
    if (!query.IsValid()) {
        const Status invalid = Invalid(query);
        session_.Post([promise, invalid] { Fulfil(promise, ReadResult{invalid, {}}); });
        return promise->future();
    }
    if (!session_.IsUsable() || !session_.IsReady()) {
        session_.Post([fromCopy] { fromCopy(RemoteSession::Offline()); });
        return promise->future();
    }
    session_.Request(ReadRequest(query),
                     [this, query, promise, fromCopy](const Status& status, const QJsonObject& reply) {
                         if (status.error == Error::Unavailable) {
                             fromCopy(status);
                             return;
                         }
                         // Any other error is the server's verdict and final; the copy is not
                         // asked, as it might show what the server has just refused.
                         if (!status.IsOk()) {
                             Fulfil(promise, ReadResult{status, {}});
                             return;
                         }
                         copy_.MirrorRead(query, reply);
                         ReadResult result;
                         if (query.IsPlain()) {
                             result.snapshot = Snapshot(query.GetPath().Key(), reply.value(QLatin1String("value")));
                         } else {
                             QList<Snapshot> children;
                             // Each child comes as a pair of key and value, so a pair of "a" and 1
                             // becomes Snapshot("a", 1). The array keeps the server's order, which
                             // a QJsonObject, sorted by key, would lose.
                             for (const QJsonValue& pair : reply.value(QLatin1String("children")).toArray())
                                 children.append(Snapshot(pair.toArray().at(0).toString(), pair.toArray().at(1)));
                             result.snapshot = Snapshot(query.GetPath().Key(), std::move(children));
                         }
                         // After the listeners have heard of what it brought.
                         session_.Post([promise, result] { Fulfil(promise, result); });
                     });
    return promise->future();
}

// An undefined value becomes null, because a QJsonObject drops a key whose value is undefined and
// the request would have no set in it.
QFuture<WriteResult> RemoteDatabase::Set(const Path& path, const QJsonValue& value)
{
    return Write(path, {{QStringLiteral("set"), value.isUndefined() ? QJsonValue() : value}});
}

QFuture<WriteResult> RemoteDatabase::SetRawJson(const Path& path, const QByteArray& json)
{
    return Write(path, {{QStringLiteral("raw"), QString::fromUtf8(json)}});
}

QFuture<WriteResult> RemoteDatabase::Update(const Path& base, const Updates& updates)
{
    return Write(base, {{QStringLiteral("updates"), Wire::Encode(updates)}});
}

// The common way of Set, SetRawJson and Update. Each step up to the copy can refuse, and a refused
// write does not stay in the outbox. Success means that the write is kept on this device, not that
// the server has taken it.
QFuture<WriteResult> RemoteDatabase::Write(const Path& path, QJsonObject request)
{
    auto promise = NewPromise<WriteResult>();
    auto answer = [this, promise](const Status& status) {
        if (!status.IsOk())
            qCritical().noquote() << "Backend: write refused:" << status.ToString();
        session_.Post([promise, status] { Fulfil(promise, WriteResult{status}); });
    };
    if (!session_.IsUsable()) {
        answer(RemoteSession::Offline());
        return promise->future();
    }
    request.insert(QStringLiteral("path"), path.ToString());
    // Checked by the copy first: a write it refuses as malformed never reaches the outbox.
    std::optional<DatabaseCore::Write> write = LocalCopy::ToWrite(request);
    if (!write) {
        answer(Status::Fail(Error::InvalidData, QStringLiteral("an update that does not encode")));
        return promise->future();
    }
    // As the caller, under the rules: what they refuse never reaches the outbox.
    write->caller = Caller();
    write->asBackend = false;
    // The uid is the one signed in now, so that the entry stays tied to its author. The bytes stay
    // null, by which RemoteFiles tells a data write from a waiting picture.
    Outbox::Entry entry{0, Outbox::NewWriteId(), auth_.Uid(), request, {}};
    entry.request.insert(QStringLiteral("writeId"), entry.writeId);
    // Kept before the copy shows it: if the outbox fails, no listener has seen a write that would
    // never be sent.
    if (const Status kept = outbox_.Add(entry); !kept.IsOk()) {
        answer(kept);
        return promise->future();
    }
    if (const DatabaseCore::WriteOutcome outcome = copy_.Apply(*write); !outcome.status.IsOk()) {
        outbox_.Remove(entry.writeId);
        answer(outcome.status);
        return promise->future();
    }
    // Answered after Apply, so that what listeners must hear is ahead of the finished future. What
    // Flush meets later does not change this answer.
    answer(Status::Ok());
    sender_.Flush();
    return promise->future();
}

// ---- Transactions -------------------------------------------------------------------------------

QFuture<TransactionResult> RemoteDatabase::RunTransaction(const Path& path, TransactionFunction function)
{
    auto promise = NewPromise<TransactionResult>();
    if (!session_.IsUsable() || !session_.IsReady()) {
        session_.Post([promise] { Fulfil(promise, TransactionResult{RemoteSession::Offline(), false, {}, 0}); });
        return promise->future();
    }
    if (!path.IsValid()) {
        session_.Post([promise, path] {
            Fulfil(promise, TransactionResult{Status::Fail(Error::InvalidPath, path.Error()), false, {}, 0});
        });
        return promise->future();
    }
    // One function object serves all attempts, so state it changes within itself carries over from
    // one to the next.
    auto shared = std::make_shared<TransactionFunction>(std::move(function));
    // A transaction is its caller's from its read to its write: it starts once the device knows
    // who is signed in, and every later step goes out only while that account still is.
    std::weak_ptr<bool> alive = alive_;
    auth_.AfterAccountCalls([this, alive, promise, path, shared] {
        if (alive.expired())
            return;
        // Taken only now, when account calls have finished; at the time of the call it could still
        // be the account on its way out.
        const QString uid = auth_.Uid();
        session_.Request(ReadRequest(Query(path)),
                         [this, promise, path, shared, uid](const Status& status, const QJsonObject& reply) {
                             if (!status.IsOk()) {
                                 Fulfil(promise, TransactionResult{status, false, {}, 0});
                                 return;
                             }
                             AttemptTransaction(promise, path, shared, uid, reply.value(QLatin1String("value")), 1);
                         });
    });
    return promise->future();
}

// Guards the steps of a transaction: lets account calls finish, then compares the uid with the one
// it began with. Without this, a value read as one user could be written as another. After
// shutdown neither step nor fail is called.
void RemoteDatabase::AsCaller(const QString& uid, std::function<void()> step, std::function<void(const Status&)> fail)
{
    std::weak_ptr<bool> alive = alive_;
    auth_.AfterAccountCalls([this, alive, uid, step = std::move(step), fail = std::move(fail)] {
        if (alive.expired())
            return;
        if (auth_.Uid() != uid)
            fail(
                Status::Fail(Error::Aborted, QStringLiteral("another account signed in before the transaction ended")));
        else
            step();
    });
}

void RemoteDatabase::AttemptTransaction(std::shared_ptr<QPromise<TransactionResult>> promise, Path path,
                                        std::shared_ptr<TransactionFunction> function, QString uid, QJsonValue current,
                                        int attempt)
{
    // The function runs away from the main thread, as the contract says.
    std::weak_ptr<bool> alive = alive_;
    transactions_.start([this, alive, promise, path, function, uid, current, attempt] {
        TransactionStep step;
        Status thrown;
        // An exception must not escape into the pool's thread. It is carried back as a status and
        // ends the transaction without a retry.
        try {
            step = (*function)(current);
        } catch (const std::exception& e) {
            thrown = Status::Fail(Error::InvalidData,
                                  QStringLiteral("transaction function threw: %1").arg(QString::fromUtf8(e.what())));
        } catch (...) {
            thrown = Status::Fail(Error::InvalidData, QStringLiteral("transaction function threw"));
        }
        if (alive.expired())
            return;
        // With session_ as context the call is queued to the session's thread. The flag is tested
        // again on arrival, as a shutdown may come in between.
        QMetaObject::invokeMethod(
            &session_, [this, alive, promise, path, function, uid, current, attempt, step, thrown] {
                if (alive.expired())
                    return;
                const Snapshot seen(path.Key(), current);
                if (!thrown.IsOk()) {
                    Fulfil(promise, TransactionResult{thrown, false, seen, attempt});
                    return;
                }
                if (!step.commit) {
                    Fulfil(promise, TransactionResult{Status::Fail(Error::Aborted, QStringLiteral("the transaction "
                                                                                                  "function declined")),
                                                      false, seen, attempt});
                    return;
                }
                // The expected value makes the write conditional on what the function saw;
                // undefined becomes null here too, or the key would be dropped. Each attempt needs
                // a write id of its own, because the server applies an id once and a retry may
                // carry another value.
                const QJsonObject request{{kOp, QStringLiteral("write")},
                                          {QStringLiteral("writeId"), Outbox::NewWriteId()},
                                          {QStringLiteral("path"), path.ToString()},
                                          {QStringLiteral("set"), step.value},
                                          {QStringLiteral("expected"), current.isUndefined() ? QJsonValue() : current}};
                const auto failed = [promise, seen, attempt](const Status& status) {
                    Fulfil(promise, TransactionResult{status, false, seen, attempt});
                };
                AsCaller(
                    uid,
                    [this, request, promise, path, function, uid, attempt, seen] {
                        SendAttempt(request, promise, path, function, uid, attempt, seen);
                    },
                    failed);
            });
    });
}

// The transaction's write of one attempt, and its answer: done, or tried again on the value it met.
void RemoteDatabase::SendAttempt(const QJsonObject& request, std::shared_ptr<QPromise<TransactionResult>> promise,
                                 const Path& path, std::shared_ptr<TransactionFunction> function, const QString& uid,
                                 int attempt, const Snapshot& seen)
{
    // Goes to the session and not into the outbox, so a lost connection ends the transaction with
    // an error instead of leaving a write to be sent later.
    session_.Request(request, [this, promise, path, function, uid, attempt, seen](const Status& status,
                                                                                  const QJsonObject& reply) {
        if (!status.IsOk()) {
            Fulfil(promise, TransactionResult{status, false, seen, attempt});
            return;
        }
        // In both outcomes this is what the node holds now: the value stored, or the one that
        // caused the conflict.
        const QJsonValue now = reply.value(QLatin1String("current"));
        if (!reply.value(QLatin1String("conflict")).toBool()) {
            // Applied as its caller; a copy that another account has taken since is not told.
            if (auth_.Uid() == uid)
                copy_.MirrorValue(path, now);
            const TransactionResult done{Status::Ok(), true, Snapshot(path.Key(), now), attempt};
            session_.Post([promise, done] { Fulfil(promise, done); });
            return;
        }
        if (attempt >= Database::kMaxAttempts) {
            Fulfil(promise, TransactionResult{Status::Fail(Error::TooManyRetries,
                                                           QStringLiteral("the value kept changing after %1 attempts")
                                                               .arg(Database::kMaxAttempts)),
                                              false, Snapshot(path.Key(), now), attempt});
            return;
        }
        // Contenders on one node would otherwise collide again at once, round after round, until
        // the last of them ran out of attempts: each retry waits a random while that grows with its
        // attempts, then reads the value afresh, as it will have moved on.
        const int delayMs = int(QRandomGenerator::global()->bounded(std::min(4 << std::min(attempt, 9), 2000)));
        // The wait runs from zero to just below its bound: up to 7 ms after attempt 1 (4 << 1 is
        // 8), up to 1023 ms after attempt 8, and up to 1999 ms from attempt 9 on, where 2048 is
        // cut to 2000. Holding the shift at 9 keeps it from overflowing.
        QTimer::singleShot(delayMs, &session_, [this, promise, path, function, uid, now, attempt] {
            const auto failed = [promise, path, now, attempt](const Status& status) {
                Fulfil(promise, TransactionResult{status, false, Snapshot(path.Key(), now), attempt});
            };
            AsCaller(
                uid,
                [this, promise, path, function, uid, now, attempt] {
                    session_.Request(ReadRequest(Query(path)), [this, promise, path, function, uid, now,
                                                                attempt](const Status& read, const QJsonObject& fresh) {
                        // If the fresh read fails, the value met in the conflict is used; should
                        // it be stale, the expected value in the next write shows that as another
                        // conflict.
                        AttemptTransaction(promise, path, function, uid,
                                           read.IsOk() ? fresh.value(QLatin1String("value")) : now, attempt + 1);
                    });
                },
                failed);
        });
    });
}

} // namespace Backend
