#include "backend/core/PostgresStore.h"

#include "backend/core/PostgresConnection.h"

#include <QAtomicInt>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <QVariant>

namespace Backend {

namespace {

constexpr int kSchemaVersion = 2;
constexpr qint64 kSchemaLock = 0x51564E01; // held by the one opening store that migrates
constexpr qint64 kWriteLock = 0x51564E02;  // held by the one store that writes the tree
constexpr char kFeedChannel[] = "quorvalen_feed";
constexpr int kFeedBatch = 512;

// The keys of the order as a text[] literal (standard strings: a doubled quote is the only escape).
QString JsonPath(const QStringList& keys)
{
    if (keys.isEmpty())
        return QStringLiteral("'{}'::text[]");
    QStringList quoted;
    for (const QString& key : keys)
        quoted << SqlTreeStore::Quoted(key);
    return QStringLiteral("ARRAY[%1]::text[]").arg(quoted.join(QLatin1Char(',')));
}

SqlTreeStore::Dialect PostgresDialect()
{
    SqlTreeStore::Dialect d;
    d.begin = QStringLiteral("BEGIN");
    d.valueIn = QStringLiteral("CAST(? AS jsonb)");
    d.valueOut = QStringLiteral("value::text");
    d.hexIndexNames = false; // names are at most 63 bytes
    d.jsonPath = JsonPath;
    d.lost = Postgres::Lost;
    d.order = [](const QString& jp) {
        const QString x = QStringLiteral("(value #> %1)").arg(jp);
        const QString rank = QStringLiteral("(CASE jsonb_typeof(%1) WHEN 'boolean' THEN (CASE WHEN %1 = 'true'::jsonb "
                                            "THEN 2 ELSE 1 END) WHEN 'number' THEN 3 WHEN 'string' THEN 4 WHEN 'array' "
                                            "THEN 5 WHEN 'object' THEN 5 ELSE 0 END)")
                                 .arg(x);
        // A column has one type: numbers and texts are ordered in one each.
        const QString number =
            QStringLiteral("(CASE WHEN jsonb_typeof(%1) = 'number' THEN (%1)::float8 ELSE 0 END)").arg(x);
        const QString text =
            QStringLiteral("((CASE WHEN jsonb_typeof(%1) = 'string' THEN %1 #>> '{}' ELSE '' END) COLLATE \"C\")")
                .arg(x);
        return SqlTreeStore::OrderExpressions{rank, number, text};
    };
    return d;
}

QString NewConnectionName(const char* what)
{
    static QAtomicInt counter;
    return QStringLiteral("%1-%2").arg(QLatin1String(what)).arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

// Reads the feed on a thread and a connection of its own (the notifications need an event loop).
class PostgresStore::FeedReader final : public QThread {
public:
    FeedReader(QString url, QString origin, qint64 after, int pollMs, Heard heard)
        : url_(std::move(url)),
          origin_(std::move(origin)),
          last_(after),
          pollMs_(pollMs),
          heard_(std::move(heard)),
          connection_(NewConnectionName("backend-feed"))
    {
        setObjectName(QStringLiteral("backend-feed"));
    }
    ~FeedReader() override
    {
        quit();
        wait();
    }

protected:
    void run() override
    {
        {
            QTimer poll;
            poll.setInterval(pollMs_);
            QObject::connect(&poll, &QTimer::timeout, &poll, [this] {
                if (!CatchUp() && Connect())
                    CatchUp();
            });
            if (Connect())
                CatchUp();
            poll.start();
            exec();
        }
        Disconnect();
    }

private:
    bool Connect()
    {
        Disconnect();
        QString message;
        if (!Postgres::Open(url_, connection_, &message)) {
            if (!failing_)
                qWarning().noquote() << "Backend feed: cannot reach" << Postgres::Describe(url_) << message;
            failing_ = true;
            return false;
        }
        // Named, so that an operator sees which connections listen.
        QSqlQuery(QSqlDatabase::database(connection_, false))
            .exec(QStringLiteral("SET application_name = 'quorvalen-feed'"));
        QSqlDriver* driver = QSqlDatabase::database(connection_, false).driver();
        QObject::connect(driver, &QSqlDriver::notification, driver, [this] { CatchUp(); });
        if (!driver->subscribeToNotification(QLatin1String(kFeedChannel))) {
            failing_ = true;
            return false;
        }
        failing_ = false;
        return true;
    }

    void Disconnect()
    {
        if (!QSqlDatabase::contains(connection_))
            return;
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }

    // Everything after the last number read, in order. False when the connection failed.
    bool CatchUp()
    {
        if (!QSqlDatabase::contains(connection_) || !QSqlDatabase::database(connection_, false).isOpen())
            return false;
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("SELECT seq, origin, paths::text FROM feed WHERE seq > ? ORDER BY seq LIMIT %1")
                           .arg(kFeedBatch)))
            return false;
        for (;;) {
            q.bindValue(0, last_);
            if (!q.exec())
                return false;
            int rows = 0;
            while (q.next()) {
                ++rows;
                const qint64 seq = q.value(0).toLongLong();
                if (seq != last_ + 1)
                    heard_({}); // pruned past what this reader read: anything may have changed
                last_ = seq;
                if (q.value(1).toString() == origin_)
                    continue;
                QList<Path> paths;
                for (const QJsonValue& p : QJsonDocument::fromJson(q.value(2).toString().toUtf8()).array())
                    paths.append(Path(p.toString()));
                heard_(paths);
            }
            if (rows < kFeedBatch)
                return true;
        }
    }

    const QString url_, origin_;
    qint64 last_;
    const int pollMs_;
    const Heard heard_;
    const QString connection_;
    bool failing_ = false;
};

PostgresStore::PostgresStore() : PostgresStore(Options{}) {}

PostgresStore::PostgresStore(Options options)
    : SqlTreeStore(QStringLiteral("backend-store-pg"), PostgresDialect()),
      options_(options),
      origin_(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      link_(Connection(), [this] { ForgetStatements(); })
{
}

PostgresStore::~PostgresStore()
{
    reader_.reset();
}

PostgresStore::OpenOutcome PostgresStore::Open(const QString& url, QString* message)
{
    url_ = url;
    if (link_.Open(url, message) != Postgres::Link::Opened::Ready)
        return OpenOutcome::CannotOpen;
    QSqlQuery q(QSqlDatabase::database(Connection(), false));
    auto fail = [&](OpenOutcome outcome) {
        *message = q.lastError().text();
        q.exec(QStringLiteral("ROLLBACK"));
        return outcome;
    };
    // Stores that open at once migrate one after the other.
    if (!q.exec(QStringLiteral("BEGIN")) ||
        !q.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kSchemaLock)) ||
        !q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tree_schema (version INTEGER NOT NULL)")) ||
        !q.exec(QStringLiteral("SELECT coalesce(max(version), 0) FROM tree_schema")) || !q.next())
        return fail(OpenOutcome::CannotOpen);
    const int version = q.value(0).toInt();
    if (version > kSchemaVersion) {
        q.exec(QStringLiteral("ROLLBACK"));
        *message = QStringLiteral("schema version %1 is newer than this app's %2").arg(version).arg(kSchemaVersion);
        return OpenOutcome::TooNew;
    }
    if (version < 1) {
        // Version 1: the tree as rows of whole records below branch rows (value NULL), in the
        // byte order of their texts; the outcomes of client writes; the feed and its head.
        const QStringList steps = {
            QStringLiteral("CREATE TABLE nodes (path TEXT COLLATE \"C\" PRIMARY KEY, parent TEXT COLLATE \"C\" NOT "
                           "NULL, key TEXT COLLATE \"C\" NOT NULL, value JSONB)"),
            QStringLiteral("CREATE INDEX nodes_children ON nodes(parent, key)"),
            QStringLiteral("CREATE INDEX nodes_branches ON nodes(parent) WHERE value IS NULL"),
            QStringLiteral("CREATE TABLE writes (uid TEXT NOT NULL, write_id TEXT NOT NULL, outcome TEXT NOT NULL, "
                           "PRIMARY KEY (uid, write_id))"),
            QStringLiteral("CREATE TABLE feed (seq BIGINT PRIMARY KEY, origin TEXT NOT NULL, paths JSONB NOT NULL, "
                           "at TIMESTAMPTZ NOT NULL DEFAULT now())"),
            QStringLiteral("CREATE TABLE feed_head (one BOOLEAN PRIMARY KEY CHECK (one), seq BIGINT NOT NULL)"),
            QStringLiteral("INSERT INTO feed_head VALUES (true, 0)"),
            QStringLiteral("INSERT INTO tree_schema VALUES (1)"),
        };
        for (const QString& step : steps)
            if (!q.exec(step))
                return fail(OpenOutcome::MigrationFailed);
    }
    if (version < 2) {
        // Version 2: a record found by its key alone (a post by its id, for the rules of its comments).
        if (!q.exec(QStringLiteral("CREATE INDEX nodes_keys ON nodes(key, parent)")) ||
            !q.exec(QStringLiteral("INSERT INTO tree_schema VALUES (2)")))
            return fail(OpenOutcome::MigrationFailed);
    }
    if (!q.exec(QStringLiteral("SELECT seq FROM feed_head")) || !q.next())
        return fail(OpenOutcome::Damaged);
    feedStart_ = q.value(0).toLongLong();
    if (!q.exec(QStringLiteral("SELECT indexname FROM pg_indexes WHERE tablename = 'nodes' AND indexname LIKE "
                               "'order\\_%'")))
        return fail(OpenOutcome::Damaged);
    QStringList indexes;
    while (q.next())
        indexes << q.value(0).toString();
    if (!q.exec(QStringLiteral("COMMIT")))
        return fail(OpenOutcome::CannotOpen);
    SetOpen(indexes);
    return OpenOutcome::Ok;
}

bool PostgresStore::Ensure(Status& status)
{
    QString message;
    if (link_.Ensure(&message))
        return true;
    status = Status::Fail(Error::Unavailable, message);
    return false;
}

bool PostgresStore::Read(const Path& path, QJsonValue& value, Status& status)
{
    // A read changes nothing: after a lost connection it is asked again on a new one.
    return Again(status, [&] { return SqlTreeStore::Read(path, value, status); });
}

bool PostgresStore::ReadMany(const QList<Path>& paths, QList<QJsonValue>& values, Status& status)
{
    return Again(status, [&] { return SqlTreeStore::ReadMany(paths, values, status); });
}

bool PostgresStore::Select(const Query& query, QList<QPair<QString, QJsonValue>>& children, Status& status)
{
    return Again(status, [&] { return SqlTreeStore::Select(query, children, status); });
}

bool PostgresStore::RecordedWrite(const QString& uid, const QString& writeId, QByteArray& outcome, Status& status)
{
    return Again(status, [&] { return SqlTreeStore::RecordedWrite(uid, writeId, outcome, status); });
}

bool PostgresStore::RecordedWrites(const QList<WriteKey>& ids, QHash<WriteKey, QByteArray>& outcomes, Status& status)
{
    return Again(status, [&] { return SqlTreeStore::RecordedWrites(ids, outcomes, status); });
}

bool PostgresStore::Begin(Status& status)
{
    changed_.clear();
    // Nothing is written yet either.
    return Again(status, [&] { return StartWriting(status); });
}

bool PostgresStore::Again(Status& status, const std::function<bool()>& step)
{
    // Inside a transaction a new connection would lose what it wrote: the caller rolls back.
    if (writing_) {
        if (step())
            return true;
        link_.Failed();
        return false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!Ensure(status))
            return false;
        status = Status::Ok();
        if (step())
            return true;
        link_.Failed();
    }
    return false;
}

bool PostgresStore::StartWriting(Status& status)
{
    QSqlDatabase db = QSqlDatabase::database(Connection(), false);
    if (!db.transaction()) {
        status = Fail(db.lastError());
        return false;
    }
    // Writers take turns, as on one SQLite file: a compare-and-set reads what no one else is
    // changing, and batches that touch the same rows in another order cannot deadlock. Commits
    // take turns at the feed's head anyway, so the turn costs little more.
    QSqlQuery& turn = Prepared(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kWriteLock));
    if (Exec(turn, status)) {
        turn.finish();
        writing_ = true;
        return true;
    }
    db.rollback();
    return false;
}

bool PostgresStore::Set(const Path& path, const QJsonValue& value, Status& status)
{
    if (!SqlTreeStore::Set(path, value, status)) {
        link_.Failed();
        return false;
    }
    changed_.append(path);
    return true;
}

bool PostgresStore::SetMany(const QList<Change>& changes, Status& status)
{
    // SqlTreeStore::SetMany comes back here for what it sets one at a time.
    const qsizetype before = changed_.size();
    if (!SqlTreeStore::SetMany(changes, status)) {
        link_.Failed();
        return false;
    }
    changed_.resize(before);
    for (const auto& change : changes)
        changed_.append(change.first);
    return true;
}

bool PostgresStore::AppendToFeed(Status& status)
{
    if (changed_.isEmpty())
        return true;
    // The head's row stays locked until the commit: the next committer waits here, so numbers
    // follow commit order and a rolled-back commit leaves no gap.
    QSqlQuery& head = Prepared(QStringLiteral("UPDATE feed_head SET seq = seq + 1 RETURNING seq"));
    if (!Exec(head, status) || !head.next())
        return false;
    const qint64 seq = head.value(0).toLongLong();
    head.finish();
    QJsonArray paths;
    for (const Path& p : std::as_const(changed_))
        paths.append(p.ToString());
    QSqlQuery& add = Prepared(QStringLiteral("INSERT INTO feed (seq, origin, paths) VALUES (?, ?, CAST(? AS jsonb))"));
    add.bindValue(0, seq);
    add.bindValue(1, origin_);
    add.bindValue(2, QString::fromUtf8(QJsonDocument(paths).toJson(QJsonDocument::Compact)));
    if (!Exec(add, status))
        return false;
    QSqlQuery& notify = Prepared(QStringLiteral("SELECT pg_notify(?, ?)"));
    notify.bindValue(0, QString::fromLatin1(kFeedChannel));
    notify.bindValue(1, QString::number(seq));
    if (!Exec(notify, status))
        return false;
    notify.finish();
    const qint64 pruneEvery = std::clamp<qint64>(options_.feedKept, 1, 256);
    if (seq % pruneEvery == 0 && seq > options_.feedKept) {
        QSqlQuery& prune = Prepared(QStringLiteral("DELETE FROM feed WHERE seq <= ?"));
        prune.bindValue(0, seq - options_.feedKept);
        if (!Exec(prune, status))
            return false;
    }
    return true;
}

bool PostgresStore::Commit(Status& status)
{
    if (!AppendToFeed(status)) {
        link_.Failed();
        Rollback();
        return false;
    }
    changed_.clear();
    writing_ = false;
    QSqlDatabase db = QSqlDatabase::database(Connection(), false);
    if (db.commit())
        return true;
    // A commit whose answer was lost may have been made: its writes' ids tell when they come
    // again, and this store's listeners, which the feed does not tell of its own commits, are
    // read again from what is stored.
    link_.Failed();
    status = Fail(db.lastError());
    Rollback();
    if (status.error == Error::Unavailable && heard_)
        heard_({});
    return false;
}

void PostgresStore::Rollback()
{
    changed_.clear();
    writing_ = false;
    QSqlDatabase::database(Connection(), false).rollback();
}

void PostgresStore::FollowOthers(Heard heard)
{
    heard_ = heard;
    reader_ = std::make_unique<FeedReader>(url_, origin_, feedStart_, options_.feedPollMs, std::move(heard));
    reader_->start();
}

} // namespace Backend
