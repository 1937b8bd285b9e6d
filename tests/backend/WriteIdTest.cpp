// A client's write id makes its write apply once: the outcome is kept in the write's commit and a
// repeat, in a later batch, in the same batch or after a reopen, answers it without writing again.
#include "backend/core/DatabaseCore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Backend;

namespace {

struct Core {
    explicit Core(const QString& file)
    {
        QString message;
        EXPECT_EQ(store.Open(file, 0, &message), SqliteStore::OpenOutcome::Ok) << qPrintable(message);
    }
    QJsonValue Value(const QString& path)
    {
        return core.Read(Identity::User("u1"), Query(Path(path))).snapshot.Value();
    }

    SqliteStore store;
    AllowEverything rules;
    DatabaseCore core{store, rules};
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

TEST(WriteId, ARepeatAnswersTheFirstOutcomeAndWritesNothing)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("backend.db");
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

TEST(WriteId, IdsAreKeptPerUserAndOnlyForSignedInCallers)
{
    QTemporaryDir dir;
    Core c(QDir(dir.path()).filePath("backend.db"));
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
