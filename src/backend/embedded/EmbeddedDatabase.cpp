/*
 * Passes database requests to a worker thread that owns the core, and brings the answers back to
 * the main thread through a mailbox. Reads, writes and listener registrations are queued as tasks
 * with the identity of the caller at the time of the request. Transactions run on a small pool of
 * their own, since they wait for the worker between steps. Changes that concern listeners come
 * back as deliveries, which the registry turns into callbacks.
 */
#include "backend/embedded/EmbeddedDatabase.h"

#include <QCoreApplication>
#include <QPromise>

#include <future>

namespace Backend {

EmbeddedDatabase::EmbeddedDatabase(const QString& location, int maxPages, const AccessPolicy& policy)
    : receiver_(std::make_unique<QObject>()),
      mailbox_(std::make_shared<Mailbox>(receiver_.get())),
      listeners_(std::make_shared<ListenerRegistry>())
{
    // A transaction blocks its thread while it waits for the worker, so it gets a pool of its own
    // and does not take threads from the global one. At most two run at a time; further ones
    // queue.
    transactions_.setMaxThreadCount(2);
    transactions_.setObjectName(QStringLiteral("backend-transactions"));
    worker_ = std::make_unique<Worker>(location, maxPages, policy,
                                       [mailbox = mailbox_, this](QList<DatabaseCore::Delivery> d) {
                                           if (!d.isEmpty())
                                               mailbox->Post([this, d = std::move(d)] { Deliver(d); });
                                       });
    // When a subscription stops, the core is told on its own thread to forget it. The core is null
    // there if the database did not open, and then there is nothing to forget.
    listeners_->OnStopped([worker = worker_.get()](quint64 id) {
        worker->Post({[id](DatabaseCore* core) {
                          if (core)
                              core->Unlisten(id);
                      },
                      {},
                      {}});
    });
    tree_ = std::make_unique<WorkerTreeView>(*worker_);
    worker_->start();
}

EmbeddedDatabase::~EmbeddedDatabase()
{
    // Listeners hear nothing more; every request already made is still carried out and answered.
    listeners_->Close();
    // The transactions must end while the worker still runs: they block on its answers and would
    // wait forever if it stopped first. After that the worker finishes its queue, the answers it
    // posted are run here, and the mailbox closes last.
    transactions_.waitForDone();
    worker_->Finish();
    QCoreApplication::sendPostedEvents(receiver_.get(), QEvent::MetaCall);
    mailbox_->Close();
}

QFuture<DependencyCheck> EmbeddedDatabase::Check()
{
    auto promise = NewPromise<DependencyCheck>();
    worker_->Post({[this, promise, mailbox = mailbox_](DatabaseCore*) {
                       // The task ignores the core and asks for the outcome of opening, so a
                       // database that failed to open still gets its answer.
                       DependencyCheck check = worker_->OpenOutcome();
                       mailbox->Post([promise, check] { Fulfil(promise, check); });
                   },
                   {},
                   {}});
    return promise->future();
}

QFuture<ReadResult> EmbeddedDatabase::Read(const Query& query)
{
    auto promise = NewPromise<ReadResult>();
    // The caller is copied when the request is made, so a sign-in or sign-out while it waits in
    // the queue does not change whose rules apply.
    worker_->Post({[promise, query, caller = caller_, mailbox = mailbox_](DatabaseCore* core) {
                       ReadResult result =
                           core ? core->Read(caller, query)
                                : ReadResult{
                                      Status::Fail(Error::Unavailable, QStringLiteral("the database is not open")), {}};
                       mailbox->Post([promise, result] { Fulfil(promise, result); });
                   },
                   {},
                   {}});
    return promise->future();
}

// The shared way for Set, Seed, SetRawJson and Update. A write holds the caller, a base path,
// values at paths relative to it or else raw JSON text, and optionally the value that must be
// stored for the write to happen.
QFuture<WriteResult> EmbeddedDatabase::Write(DatabaseCore::Write write)
{
    auto promise = NewPromise<WriteResult>();
    Worker::Task task;
    task.write = std::move(write);
    task.written = [promise, mailbox = mailbox_](const DatabaseCore::WriteOutcome& outcome) {
        if (!outcome.status.IsOk())
            qCritical().noquote() << "Backend: write refused:" << outcome.status.ToString();
        // Just the status goes back, not whether there was a conflict. A seed that finds something
        // stored is therefore not told apart here from one that was written.
        mailbox->Post([promise, status = outcome.status] { Fulfil(promise, WriteResult{status}); });
    };
    worker_->Post(std::move(task));
    return promise->future();
}

QFuture<WriteResult> EmbeddedDatabase::Set(const Path& path, const QJsonValue& value)
{
    // An empty relative path stands for the base itself, so this replaces the whole value at the
    // path.
    return Write({caller_, path, {{QString(), value}}, std::nullopt, std::nullopt});
}

QFuture<WriteResult> EmbeddedDatabase::Seed(const Path& path, const QJsonValue& value)
{
    // Written only where nothing is stored: a compare-and-set against the absent value, so a later
    // start changes nothing and no read is needed (a caller's read of a root table is refused).
    DatabaseCore::Write write{Identity::None(), path, {{QString(), value}}, std::nullopt, QJsonValue(QJsonValue::Null)};
    // There is no signed-in user behind a seed; this flag marks the write as the backend's own.
    write.asBackend = true;
    return Write(std::move(write));
}

QFuture<WriteResult> EmbeddedDatabase::SetRawJson(const Path& path, const QByteArray& json)
{
    // The text is handed over unparsed, with the list of updates left empty.
    return Write({caller_, path, {}, json, std::nullopt});
}

QFuture<WriteResult> EmbeddedDatabase::Update(const Path& base, const Updates& updates)
{
    return Write({caller_, base, updates, std::nullopt, std::nullopt});
}

// Reads the value, lets the function compute a new one, and writes it on condition that the old
// one is still stored. Say the function adds 1 and reads 5, but another write stores 6 first: the
// write expecting 5 conflicts and returns 6, and the next round writes 7. The function may thus
// run several times, on a pool thread, and should have no side effects that must happen once.
QFuture<TransactionResult> EmbeddedDatabase::RunTransaction(const Path& path, TransactionFunction function)
{
    auto promise = NewPromise<TransactionResult>();
    Worker* worker = worker_.get();
    auto finish = [promise, mailbox = mailbox_](TransactionResult result) {
        // Aborted is the function's own choice, so it is not logged as a failure.
        if (!result.status.IsOk() && result.status.error != Error::Aborted)
            qCritical().noquote() << "Backend: transaction failed:" << result.status.ToString();
        mailbox->Post([promise, result] { Fulfil(promise, result); });
    };
    transactions_.start([worker, path, function = std::move(function), caller = caller_, finish] {
        TransactionResult result;
        std::promise<ReadResult> first;
        // Capturing by reference works because this thread waits below until the task has set the
        // value. The worker may be quicker than the call to get_future; the promise keeps the
        // value until then.
        worker->Post({[&](DatabaseCore* core) {
                          first.set_value(core ? core->Read(caller, Query(path))
                                               : ReadResult{Status::Fail(Error::Unavailable,
                                                                         QStringLiteral("the database is not open")),
                                                            {}});
                      },
                      {},
                      {}});
        ReadResult read = first.get_future().get();
        if (!read.status.IsOk()) {
            result.status = read.status;
            finish(result);
            return;
        }
        QJsonValue current = read.snapshot.Value();
        while (result.attempts < kMaxAttempts) {
            ++result.attempts;
            TransactionStep step;
            // An exception must not leave the pool thread, where nobody would catch it and the
            // caller's future would stay pending. It ends the transaction as InvalidData, before
            // this round's write is made.
            try {
                step = function(current);
            } catch (const std::exception& e) {
                result.status =
                    Status::Fail(Error::InvalidData,
                                 QStringLiteral("transaction function threw: %1").arg(QString::fromUtf8(e.what())));
                break;
            } catch (...) {
                result.status = Status::Fail(Error::InvalidData, QStringLiteral("transaction function threw"));
                break;
            }
            if (!step.commit) {
                result.status = Status::Fail(Error::Aborted, QStringLiteral("the transaction function declined"));
                // The caller gets the value that the function saw when it declined.
                result.snapshot = Snapshot(path.Key(), current);
                break;
            }
            std::promise<DatabaseCore::WriteOutcome> written;
            Worker::Task task;
            // The last field is the value the function worked from. An absent node reads as null,
            // so the condition also covers creating one.
            task.write = DatabaseCore::Write{caller, path, {{QString(), step.value}}, std::nullopt, current};
            task.written = [&](const DatabaseCore::WriteOutcome& outcome) { written.set_value(outcome); };
            worker->Post(std::move(task));
            const DatabaseCore::WriteOutcome outcome = written.get_future().get();
            if (!outcome.status.IsOk()) {
                result.status = outcome.status;
                break;
            }
            if (!outcome.conflict) {
                result.committed = true;
                result.status = Status::Ok();
                result.snapshot = Snapshot(path.Key(), outcome.current);
                break;
            }
            // A conflict brings the newer value with it, so the next round needs no second read.
            current = outcome.current;
            result.snapshot = Snapshot(path.Key(), current);
            // Has to be set on the last round: the loop then ends by its condition, and the status
            // would otherwise still be the default, which means success.
            if (result.attempts == kMaxAttempts)
                result.status =
                    Status::Fail(Error::TooManyRetries,
                                 QStringLiteral("the value kept changing after %1 attempts").arg(kMaxAttempts));
        }
        finish(result);
    });
    return promise->future();
}

Subscription EmbeddedDatabase::Listen(const Query& query, bool children, QObject* context,
                                      std::function<void(const ValueEvent&)> onValue,
                                      std::function<void(const ChildEvent&)> onChild)
{
    // The callbacks are registered before the worker hears of the listener, so its first delivery
    // finds them in place.
    const Subscription subscription =
        listeners_->Add(receiver_.get(), context, query, children, std::move(onValue), std::move(onChild));
    const quint64 id = subscription.Id();
    worker_->Post({[id, query, children, caller = caller_, mailbox = mailbox_, this](DatabaseCore* core) {
                       if (core) {
                           DatabaseCore::Delivery d = core->Listen(id, caller, query, children);
                           // The first value takes the same way through the mailbox as later
                           // changes, so it reaches the registry ahead of those posted after it.
                           mailbox->Post([this, d] { Deliver({d}); });
                           return;
                       }
                       const Status down = Status::Fail(Error::Unavailable, QStringLiteral("the database is not open"));
                       // The listener's failure is also reported on the main thread: Fail returns
                       // a callable, which is invoked at once.
                       mailbox->Post([this, id, down] { listeners_->Fail(id, down)(); });
                   },
                   {},
                   {}});
    return subscription;
}

Subscription EmbeddedDatabase::ListenValue(const Path& path, QObject* context,
                                           std::function<void(const ValueEvent&)> callback)
{
    // The flag says which kind of event is wanted, and just the matching callback is given; the
    // other stays null.
    return Listen(Query(path), false, context, std::move(callback), nullptr);
}

Subscription EmbeddedDatabase::ListenChildren(const Query& query, QObject* context,
                                              std::function<void(const ChildEvent&)> callback)
{
    return Listen(query, true, context, nullptr, std::move(callback));
}

void EmbeddedDatabase::Deliver(const QList<DatabaseCore::Delivery>& deliveries)
{
    listeners_->Deliver(deliveries);
}

} // namespace Backend
