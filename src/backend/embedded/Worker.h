#pragma once

#include "backend/client/Client.h"
#include "backend/core/DatabaseCore.h"
#include "backend/core/TreeStore.h"

#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace Backend {

// The thread that owns the store's writing connection: a SQLite file's only one, or one of a
// PostgreSQL database's (a postgresql:// location), whose other writers' commits it follows too.
// Work runs in the order it was posted; writes that wait together are committed together, and
// listeners hear of a commit before the writes in it are answered.
class Worker final : public QThread {
public:
    struct Task {
        std::function<void(DatabaseCore*)> run; // null core: the database could not be opened
        std::optional<DatabaseCore::Write> write;
        std::function<void(const DatabaseCore::WriteOutcome&)> written;
    };

    Worker(QString location, int maxPages, const AccessPolicy& policy,
           std::function<void(QList<DatabaseCore::Delivery>)> deliver);
    ~Worker() override;

    void Post(Task task);
    // Finishes everything posted so far, then ends the thread.
    void Finish();
    // The outcome of opening the file (waits for it).
    DependencyCheck OpenOutcome();

protected:
    void run() override;

private:
    void Process(std::deque<Task>& tasks);

    QString location_;
    int maxPages_;
    const AccessPolicy& policy_;
    std::function<void(QList<DatabaseCore::Delivery>)> deliver_;
    // The standard library's, which the thread sanitizer follows (Qt's wait is out of its sight).
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> queue_;
    bool stopping_ = false;
    bool ended_ = false; // the thread takes no more work
    bool opened_ = false;
    DependencyCheck open_;
    std::condition_variable openDone_;
    std::unique_ptr<TreeStore> store_;
    std::unique_ptr<DatabaseCore> core_;
};

// The worker's tree as the rules look at it, from another thread (the files' one): each look waits
// for the worker's turn. Never from the worker's own thread.
class WorkerTreeView final : public TreeView {
public:
    explicit WorkerTreeView(Worker& worker) : worker_(worker) {}
    QJsonValue Value(const Path& path) const override;
    std::optional<Path> Record(const Path& table, const QString& key) const override;

private:
    Worker& worker_;
};

} // namespace Backend
