// A commit reaches the listeners at, above and below the nodes it changed, and no others: not a
// neighbour whose name merely begins like the changed node's, and not one that was ended.
#include "backend/core/DatabaseCore.h"
#include "backend/core/OpenTreeStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>

#include <set>

using namespace Backend;

namespace {

struct Core {
    Core()
    {
        QString message;
        TreeStore::OpenOutcome outcome;
        store = OpenTreeStore(QDir(dir.path()).filePath("backend.db"), 0, outcome, &message);
        EXPECT_EQ(outcome, TreeStore::OpenOutcome::Ok) << qPrintable(message);
        core = std::make_unique<DatabaseCore>(*store, rules);
    }
    void Listen(quint64 id, const QString& path) { core->Listen(id, Identity::User("u1"), Query(Path(path)), false); }
    // The listeners that hear a set of `value` at `path`.
    std::set<quint64> Heard(const QString& path, const QJsonValue& value)
    {
        DatabaseCore::Write write;
        write.caller = Identity::User("u1");
        write.base = Path(path);
        write.updates = {{QString(), value}};
        EXPECT_TRUE(core->Apply({write}).first().status.IsOk());
        std::set<quint64> heard;
        for (const DatabaseCore::Delivery& d : core->TakeDeliveries())
            heard.insert(d.listener);
        return heard;
    }

    QTemporaryDir dir;
    AllowEverything rules;
    std::unique_ptr<TreeStore> store;
    std::unique_ptr<DatabaseCore> core;
};

TEST(ListenerReach, ACommitReachesTheListenersAtAboveAndBelowItsNodesOnly)
{
    Core c;
    const QList<std::pair<quint64, QString>> listeners{
        {1, ""}, {2, "a"}, {3, "a/b"}, {4, "a/b/c"}, {5, "a/b-x"}, {6, "a/bc"}, {7, "a/b/c/d"}, {8, "z"},
    };
    for (const auto& [id, path] : listeners)
        c.Listen(id, path);
    c.core->TakeDeliveries();

    struct Case {
        const char* path;
        QJsonValue value;
        std::set<quint64> heard;
    };
    const Case cases[] = {
        {"a/b", QJsonObject{{"c", QJsonObject{{"d", 1}}}}, {1, 2, 3, 4, 7}},
        {"a/b/c/d", 2, {1, 2, 3, 4, 7}},
        {"a/b-x", "near", {1, 2, 5}},
        {"a/bc", true, {1, 2, 6}},
        {"z", 3, {1, 8}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.Heard(k.path, k.value), k.heard) << k.path;
}

TEST(ListenerReach, AnEndedListenerHearsNothingAndANumberUsedAgainListensWhereItWasLastAsked)
{
    Core c;
    c.Listen(1, "a/b");
    c.Listen(2, "a/b");
    c.Listen(3, "a/c");
    c.core->Unlisten(2);
    c.Listen(3, "a/d"); // the same number for another node: the first node is no longer heard
    c.core->TakeDeliveries();
    EXPECT_EQ(c.Heard("a/b", 1), std::set<quint64>{1});
    EXPECT_EQ(c.Heard("a/c", 1), std::set<quint64>{});
    EXPECT_EQ(c.Heard("a/d", 1), std::set<quint64>{3});
}

} // namespace
