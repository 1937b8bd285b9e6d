#pragma once

#include "backend/core/PostgresConnection.h"
#include "backend/core/SqlTreeStore.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace Backend {

// The JSON tree in PostgreSQL (the layout of TreeStore), shared by any number of stores in any
// number of processes: each commit is durable (synchronous_commit) before it answers.
//
// The change feed: each commit that changed something also appends its changed paths to `feed`
// under the next number of `feed_head`, whose row it locks until the commit, so numbers have no
// gaps and follow commit order; a NOTIFY tells the other stores. FollowOthers listens on a
// connection of its own and reads the feed after the last number it read, in order: on a
// notification, and now and then in case one was lost or the connection was (it then connects
// again and reads on from where it was). Old feed rows are pruned; a reader that fell behind them
// is told that anything may have changed. The feed names paths, not values: a listener on another
// store hears the value its store reads when the feed reaches it, so a value that was replaced
// before then is not heard; the order holds, and the last value is always heard.
class PostgresStore final : public SqlTreeStore {
public:
    struct Options {
        qint64 feedKept = 100'000; // feed rows kept
        int feedPollMs = 1000;     // how often the reader looks without a notification
    };
    PostgresStore();
    explicit PostgresStore(Options options);
    ~PostgresStore() override;

    OpenOutcome Open(const QString& url, QString* message);

    bool Read(const Path& path, QJsonValue& value, Status& status) override;
    bool ReadMany(const QList<Path>& paths, QList<QJsonValue>& values, Status& status) override;
    bool Select(const Query& query, QList<QPair<QString, QJsonValue>>& children, Status& status) override;
    bool RecordedWrite(const QString& uid, const QString& writeId, QByteArray& outcome, Status& status) override;
    bool RecordedWrites(const QList<WriteKey>& ids, QHash<WriteKey, QByteArray>& outcomes, Status& status) override;
    bool Begin(Status& status) override;
    bool Set(const Path& path, const QJsonValue& value, Status& status) override;
    bool SetMany(const QList<Change>& changes, Status& status) override;
    bool Commit(Status& status) override;
    void Rollback() override;
    void FollowOthers(Heard heard) override;

    // This store's name in the feed.
    const QString& Origin() const { return origin_; }

private:
    class FeedReader;
    bool Ensure(Status& status);
    // Runs a step that changes nothing, once more on a new connection when the first one fails.
    bool Again(Status& status, const std::function<bool()>& step);
    bool StartWriting(Status& status);
    bool AppendToFeed(Status& status);

    Options options_;
    QString url_;
    QString origin_;
    Postgres::Link link_;
    qint64 feedStart_ = 0; // the feed's last number when the store opened
    bool writing_ = false; // inside Begin/Commit
    QList<Path> changed_;
    Heard heard_;
    std::unique_ptr<FeedReader> reader_;
};

} // namespace Backend
