/*
 * Opens the store on a thread of its own, then loops: it takes the whole queue in one swap, runs
 * look-ups one by one and hands neighbouring writes to the core together. Post and the loop share
 * the queue and the flags under mutex_, while the store and the core are used in run and Process
 * alone. WorkerTreeView turns a look from another thread into a posted task and blocks until its
 * turn has come.
 */
#include "backend/embedded/Worker.h"

#include "backend/core/OpenTreeStore.h"
#include "backend/core/PostgresConnection.h"

#include <QMutexLocker>
#include <QSet>

#include <future>
#include <memory>

namespace Backend {

namespace {
// One writing connection per file in this process.
QMutex openFilesMutex;
// Guarded by openFilesMutex. A worker enters its location before opening the store and takes it
// out only after closing it.
QSet<QString> openFiles;
// Bounds one Apply: 1000 neighbouring writes in the queue go as 512 and then 488.
constexpr qsizetype kMaxBatch = 512;
constexpr qint64 kRetryUnreadMs = 250;
} // namespace

Worker::Worker(QString location, int maxPages, const AccessPolicy& policy,
               std::function<void(QList<DatabaseCore::Delivery>)> deliver)
    : location_(std::move(location)),
      maxPages_(maxPages),
      policy_(policy),
      deliver_(std::move(deliver))
{
    setObjectName(QStringLiteral("backend-db"));
}

Worker::~Worker()
{
    Finish();
}

void Worker::Post(Task task)
{
    std::unique_lock lock(mutex_);
    // The lock is let go before the callbacks, which run here on the posting thread: one that
    // posts again would otherwise lock mutex_ twice.
    if (ended_) {
        // Nothing will run it any more: it is answered as by a database that could not be opened.
        lock.unlock();
        if (task.run)
            task.run(nullptr);
        if (task.written)
            task.written({Status::Fail(Error::Unavailable, QStringLiteral("the database is closed")), false, {}});
        return;
    }
    queue_.push_back(std::move(task));
    wake_.notify_one();
}

void Worker::Finish()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        wake_.notify_one();
    }
    if (isRunning())
        wait();
    // The loop sets this itself when it ends. Here it covers a thread that was never started, so
    // that later posts are answered at once instead of joining a queue that nobody empties.
    const std::lock_guard lock(mutex_);
    ended_ = true;
}

DependencyCheck Worker::OpenOutcome()
{
    // Needs a started thread: only run sets opened_, and without it this waits for ever.
    std::unique_lock lock(mutex_);
    openDone_.wait(lock, [this] { return opened_; });
    return open_;
}

void Worker::run()
{
    DependencyCheck check;
    // A file has one writer in a process; a database of PostgreSQL has any number.
    const bool file = !Postgres::IsUrl(location_);
    bool registered = false;
    if (file) {
        QMutexLocker lock(&openFilesMutex);
        if (openFiles.contains(location_)) {
            check = {DependencyStatus::DatabaseUnavailable, QStringLiteral("already open in this process")};
        } else {
            openFiles.insert(location_);
            registered = true;
        }
    }
    if (registered || !file) {
        QString message;
        TreeStore::OpenOutcome outcome;
        store_ = OpenTreeStore(location_, maxPages_, outcome, &message);
        switch (outcome) {
        case TreeStore::OpenOutcome::Ok: core_ = std::make_unique<DatabaseCore>(*store_, policy_); break;
        case TreeStore::OpenOutcome::CannotOpen: check = {DependencyStatus::DatabaseUnavailable, message}; break;
        case TreeStore::OpenOutcome::Damaged: check = {DependencyStatus::DatabaseDamaged, message}; break;
        case TreeStore::OpenOutcome::TooNew: check = {DependencyStatus::DatabaseTooNew, message}; break;
        case TreeStore::OpenOutcome::MigrationFailed: check = {DependencyStatus::MigrationFailed, message}; break;
        }
        if (core_) {
            // Changes from other writers are posted, not applied in the callback, so the core sees
            // them at a task's turn and in order with the other work.
            store_->FollowOthers([this](const QList<Path>& changed) {
                Post({[changed](DatabaseCore* core) {
                          if (core)
                              core->CommittedElsewhere(changed);
                      },
                      {},
                      {}});
            });
        } else {
            qCritical().noquote() << "Backend: cannot use" << (file ? location_ : Postgres::Describe(location_))
                                  << DependencyStatusName(check.status) << check.message;
        }
    }
    {
        const std::lock_guard lock(mutex_);
        // Published on failure too. The loop below then still runs without a core, so that
        // look-ups get a null core and writes get Unavailable rather than no answer.
        open_ = check;
        opened_ = true;
        openDone_.notify_all();
    }
    for (;;) {
        std::deque<Task> tasks;
        {
            std::unique_lock lock(mutex_);
            // Listeners left behind by an unreachable store are read again now and then.
            while (queue_.empty() && !stopping_) {
                // With nothing unread, sleep until notified. Otherwise a timeout leaves the inner
                // loop with an empty queue, which is what selects the retry below; a notification
                // only checks the queue and the stop flag again.
                if (!core_ || !core_->HasUnread())
                    wake_.wait(lock);
                else if (wake_.wait_for(lock, std::chrono::milliseconds(kRetryUnreadMs)) == std::cv_status::timeout)
                    break;
            }
            // Stopping counts only once the queue is empty, so work posted earlier still runs.
            // ended_ is set under the same lock as that check, so no task can slip into the queue
            // after the last look at it.
            if (queue_.empty() && stopping_) {
                ended_ = true;
                break;
            }
            tasks.swap(queue_);
        }
        if (tasks.empty() && core_) {
            core_->RetryUnread();
            deliver_(core_->TakeDeliveries());
        }
        Process(tasks);
    }
    // The core was built on a reference to the store, so it goes first. The location is freed
    // last, or another worker could open the file while this store still held it.
    core_.reset();
    store_.reset();
    if (registered) {
        QMutexLocker lock(&openFilesMutex);
        openFiles.remove(location_);
    }
}

void Worker::Process(std::deque<Task>& tasks)
{
    while (!tasks.empty()) {
        if (!tasks.front().write) {
            Task task = std::move(tasks.front());
            tasks.pop_front();
            task.run(core_.get());
            if (core_)
                deliver_(core_->TakeDeliveries());
            continue;
        }
        QList<DatabaseCore::Write> writes;
        std::vector<std::function<void(const DatabaseCore::WriteOutcome&)>> answers;
        // Gathering stops at the first look-up, which keeps the posted order: write, write, look,
        // write becomes an Apply of two, the look, then an Apply of one.
        while (!tasks.empty() && tasks.front().write && writes.size() < kMaxBatch) {
            writes.append(std::move(*tasks.front().write));
            answers.push_back(std::move(tasks.front().written));
            tasks.pop_front();
        }
        QList<DatabaseCore::WriteOutcome> outcomes;
        if (core_) {
            outcomes = core_->Apply(std::move(writes));
            deliver_(core_->TakeDeliveries());
        } else {
            // One outcome for each answer, because the loop below pairs them by index.
            outcomes.fill({Status::Fail(Error::Unavailable, open_.message), false, {}}, qsizetype(answers.size()));
        }
        for (size_t i = 0; i < answers.size(); ++i)
            answers[i](outcomes[qsizetype(i)]);
    }
}

namespace {
// Runs `look` on the worker's core and waits for its answer; without a core, the answer of nothing.
template <typename T>
T LookAt(Worker& worker, std::function<T(const TreeView&)> look)
{
    // Shared because std::function needs a target that can be copied, and a std::promise cannot
    // be.
    auto answer = std::make_shared<std::promise<T>>();
    std::future<T> result = answer->get_future();
    worker.Post({[answer, look](DatabaseCore* core) {
                     const NoTree nothing;
                     answer->set_value(look(core ? core->Tree() : static_cast<const TreeView&>(nothing)));
                 },
                 {},
                 {}});
    return result.get();
}
} // namespace

QJsonValue WorkerTreeView::Value(const Path& path) const
{
    return LookAt<QJsonValue>(worker_, [path](const TreeView& tree) { return tree.Value(path); });
}

std::optional<Path> WorkerTreeView::Record(const Path& table, const QString& key) const
{
    return LookAt<std::optional<Path>>(worker_, [table, key](const TreeView& tree) { return tree.Record(table, key); });
}

} // namespace Backend
