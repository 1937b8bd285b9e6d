// A client's write id makes its write apply once: the outcome is kept in the write's commit and a
// repeat, in a later batch, in the same batch or after a reopen, answers it without writing again.
#include "TestPostgres.h"

#include "backend/core/DatabaseCore.h"
#include "backend/core/OpenTreeStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <utility>

using namespace Backend;

namespace {

std::unique_ptr<TreeStore> OpenStore(const QString& location)
{
    QString message;
    TreeStore::OpenOutcome outcome;
    auto store = OpenTreeStore(location, 0, outcome, &message);
    EXPECT_EQ(outcome, TreeStore::OpenOutcome::Ok) << qPrintable(message);
    return store;
}

// A core over a SQLite file or a PostgreSQL database.
struct Core {
    explicit Core(const QString& location) : store(OpenStore(location)), core(*store, rules) {}
    QJsonValue Value(const QString& path)
    {
        return core.Read(Identity::User("u1"), Query(Path(path))).snapshot.Value();
    }

    std::unique_ptr<TreeStore> store;
    AllowEverything rules;
    DatabaseCore core;
};

// The same cases on both stores.
class WriteId : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (QLatin1String(GetParam()) == QLatin1String("Postgres")) {
            REQUIRE_TEST_POSTGRES();
            location = TestPostgres::Database(dir.path());
            ASSERT_FALSE(location.isEmpty());
        } else {
            location = QDir(dir.path()).filePath("backend.db");
        }
    }
    QTemporaryDir dir;
    QString location;
};

DatabaseCore::Write Increment(const QString& uid, const QString& writeId, double from)
{
    DatabaseCore::Write w;
    w.caller = Identity::User(uid);
    w.base = Path("counter");
    w.updates = {{QString(), from + 1}};
    w.expected = from == 0 ? QJsonValue() : QJsonValue(from);
    w.writeId = writeId;
    return w;
}

} // namespace

TEST_P(WriteId, ARepeatAnswersTheFirstOutcomeAndWritesNothing)
{
    const QString& file = location;
    {
        Core c(file);
        const auto first = c.core.Apply({Increment("u1", "w-1", 0)});
        ASSERT_TRUE(first[0].status.IsOk());
        EXPECT_FALSE(first[0].conflict);
        // Sent again, later and twice in one batch: the counter is not moved on, and the
        // compare-and-set is not reported as a conflict although the value is no longer 0.
        const auto again =
            c.core.Apply({Increment("u1", "w-1", 0), Increment("u1", "w-2", 1), Increment("u1", "w-2", 1)});
        for (const auto& outcome : again) {
            EXPECT_TRUE(outcome.status.IsOk());
            EXPECT_FALSE(outcome.conflict);
        }
        EXPECT_EQ(again[0].current, QJsonValue(1));
        EXPECT_EQ(again[2].current, QJsonValue(2));
        EXPECT_EQ(c.Value("counter"), QJsonValue(2));
        c.core.TakeDeliveries();
    }
    // The outcomes are on disk with the writes.
    Core c(file);
    const auto later = c.core.Apply({Increment("u1", "w-2", 1)});
    EXPECT_FALSE(later[0].conflict);
    EXPECT_EQ(c.Value("counter"), QJsonValue(2));
}

TEST_P(WriteId, IdsAreKeptPerUserAndOnlyForSignedInCallers)
{
    Core c(location);
    auto set = [](const QString& uid, const QString& id, double v) {
        DatabaseCore::Write w;
        w.caller = uid.isEmpty() ? Identity::None() : Identity::User(uid);
        w.base = Path("p/" + (uid.isEmpty() ? QString("guest") : uid));
        w.updates = {{QString(), v}};
        w.writeId = id;
        return w;
    };
    c.core.Apply({set("u1", "same", 1), set("u2", "same", 2)});
    EXPECT_EQ(c.Value("p/u1"), QJsonValue(1));
    EXPECT_EQ(c.Value("p/u2"), QJsonValue(2)); // another user's id does not answer for u2
    // A guest has no account to keep ids under: each of its writes is applied.
    c.core.Apply({set({}, "g", 1)});
    c.core.Apply({set({}, "g", 5)});
    EXPECT_EQ(c.Value("p/guest"), QJsonValue(5));
    // A refused write keeps nothing, so the same id may succeed once it is sound.
    DatabaseCore::Write bad = set("u1", "fix", 1);
    bad.updates = {{"a.b", 1}};
    EXPECT_EQ(c.core.Apply({bad})[0].status.error, Error::InvalidPath);
    EXPECT_TRUE(c.core.Apply({set("u1", "fix", 7)})[0].status.IsOk());
    EXPECT_EQ(c.Value("p/u1"), QJsonValue(7));
}

namespace {
// A store whose next commit is overtaken: another writer of the same database commits first,
// after this one looked for the write's id and before its turn to write.
class Overtaken final : public TreeStore {
public:
    Overtaken(TreeStore& store, std::function<void()> other) : store_(store), other_(std::move(other)) {}
    bool Read(const Path& p, QJsonValue& v, Status& s) override { return store_.Read(p, v, s); }
    bool Select(const Query& q, QList<QPair<QString, QJsonValue>>& c, Status& s) override
    {
        return store_.Select(q, c, s);
    }
    bool FindRecord(const Path& t, const QString& k, std::optional<Path>& f, Status& s) override
    {
        return store_.FindRecord(t, k, f, s);
    }
    bool RecordedWrite(const QString& u, const QString& w, QByteArray& o, Status& s) override
    {
        return store_.RecordedWrite(u, w, o, s);
    }
    bool RecordWrite(const QString& u, const QString& w, const QByteArray& o, Status& s) override
    {
        return store_.RecordWrite(u, w, o, s);
    }
    bool Begin(Status& s) override
    {
        if (other_)
            std::exchange(other_, {})();
        return store_.Begin(s);
    }
    bool Set(const Path& p, const QJsonValue& v, Status& s) override { return store_.Set(p, v, s); }
    bool Commit(Status& s) override { return store_.Commit(s); }
    void Rollback() override { store_.Rollback(); }

private:
    TreeStore& store_;
    std::function<void()> other_;
};
} // namespace

TEST_P(WriteId, AnIdThatAnotherWriterAppliedMeanwhileAnswersItsOutcome)
{
    // Two servers on one database are sent the same write at once (a device's repeat after a lost
    // reply, to the other server): the first applies it; the second answers what the first did.
    Core first(location);
    Core second(location);
    QList<DatabaseCore::WriteOutcome> firstOutcome;
    Overtaken raced(*second.store, [&] { firstOutcome = first.core.Apply({Increment("u1", "w-1", 0)}); });
    AllowEverything rules;
    DatabaseCore core(raced, rules);
    const auto secondOutcome = core.Apply({Increment("u1", "w-1", 0)});
    ASSERT_EQ(firstOutcome.size(), 1);
    ASSERT_TRUE(firstOutcome[0].status.IsOk());
    EXPECT_TRUE(secondOutcome[0].status.IsOk()) << qPrintable(secondOutcome[0].status.ToString());
    EXPECT_FALSE(secondOutcome[0].conflict);
    EXPECT_EQ(secondOutcome[0].current, QJsonValue(1));
    EXPECT_EQ(second.Value("counter"), QJsonValue(1));
    // The next write of the device goes on from there on either.
    EXPECT_FALSE(core.Apply({Increment("u1", "w-2", 1)})[0].conflict);
    EXPECT_EQ(first.Value("counter"), QJsonValue(2));
}

INSTANTIATE_TEST_SUITE_P(Stores, WriteId, ::testing::Values("Sqlite", "Postgres"),
                         [](const auto& info) { return std::string(info.param); });
