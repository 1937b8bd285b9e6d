/*
 * Runs the operator's two commands, SetConfiguration and ImportLegacy, through a DatabaseCore on a
 * real SQLite file in a temporary folder. Results are read back from the store itself, past the
 * core and its access rules, so a test sees what was written and not what some user may read.
 * Refused input is checked twice: by its status, and by the data being the same as before.
 */
#include "server/ops/Operator.h"
#include "backend/core/AccessRules.h"
#include "backend/core/DatabaseCore.h"
#include "backend/core/SqliteStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Backend;
using namespace Server;

namespace {

// Members are destroyed in reverse order, so the core goes before the rules and store it was built
// on, and the folder goes last, once the database in it is closed.
struct Store {
    QTemporaryDir dir;
    SqliteStore store;
    AccessRules rules{SystemClock()};
    std::unique_ptr<DatabaseCore> core;
    Store()
    {
        QString message;
        // A constructor can't use ASSERT, which returns from the function, so a failed open is
        // reported and the test runs on.
        EXPECT_EQ(store.Open(dir.filePath("backend.db"), 0, &message), SqliteStore::OpenOutcome::Ok)
            << message.toStdString();
        core = std::make_unique<DatabaseCore>(store, rules);
    }
    QJsonValue At(const QString& path)
    {
        QJsonValue value;
        Status status;
        EXPECT_TRUE(store.Read(Path(path), value, status)) << status.ToString().toStdString();
        return value;
    }
};

} // namespace

TEST(Operator, SetsTheConfigurationThatNoCallerMayWrite)
{
    Store s;
    ASSERT_TRUE(SetConfiguration(*s.core, R"({"minimumVersion": "2.1", "maintenance": false})").status.IsOk());
    // Only the named key changes: minimumVersion is kept from the first call. A null, as below,
    // removes its key.
    ASSERT_TRUE(SetConfiguration(*s.core, R"({"maintenance": true})").status.IsOk());
    EXPECT_EQ(s.At("v2/System/Config"), QJsonObject({{"minimumVersion", "2.1"}, {"maintenance", true}}));
    ASSERT_TRUE(SetConfiguration(*s.core, R"({"maintenance": null})").status.IsOk());
    EXPECT_EQ(s.At("v2/System/Config"), QJsonObject({{"minimumVersion", "2.1"}}));

    // The same path written through the same core, but as an ordinary user, is refused by the
    // rules.
    DatabaseCore::Write write{
        Identity::User("someone"), Path("v2/System/Config"), {{"maintenance", true}}, std::nullopt, std::nullopt};
    EXPECT_EQ(s.core->Apply({write}).value(0).status.error, Error::PermissionDenied);

    // Each is refused on its own ground: not an object, not JSON, nothing to set, and a key
    // containing a path separator.
    for (const char* bad : {"[1]", "not json", "{}", R"({"a/b": 1})"})
        EXPECT_FALSE(SetConfiguration(*s.core, bad).status.IsOk()) << bad;
    EXPECT_EQ(s.At("v2/System/Config"), QJsonObject({{"minimumVersion", "2.1"}}));
}

TEST(Operator, ImportsTheOlderTablesOnceAndRefusesABadFileWhole)
{
    Store s;
    const QByteArray file = R"({
        "Users": {"old1": {"codePhoneNumber": "+15550001111", "name": "Old One"}},
        "UserTemplates": {"old1": {"t1": {"name": "Drill"}}},
        "UserSession": {"old1": {"s1": {"score": 10}}}
    })";
    const OperatorOutcome first = ImportLegacy(*s.core, file);
    ASSERT_TRUE(first.status.IsOk()) << first.status.ToString().toStdString();
    EXPECT_TRUE(first.summary.contains("1 Users"));
    // Importing the same file again succeeds and leaves the same data, so an operator may repeat
    // it.
    ASSERT_TRUE(ImportLegacy(*s.core, file).status.IsOk());
    EXPECT_EQ(s.At("Users/old1/name"), QJsonValue("Old One"));
    EXPECT_EQ(s.At("UserSession/old1"), QJsonObject({{"s1", QJsonObject({{"score", 10}})}}));

    // Another table, or one bad record, and nothing of the file is written.
    for (const QByteArray& bad : {QByteArray(R"({"Users": {"old2": {"name": "Two"}}, "v2": {"x": {}}})"),
                                  QByteArray(R"({"Users": {"old3": {"name": "Three"}, "bad/id": {}}})"),
                                  QByteArray(R"({"Users": {"old4": {"name": "Four", "b.d": 1}}})"), QByteArray("{}")})
        EXPECT_FALSE(ImportLegacy(*s.core, bad).status.IsOk()) << bad.toStdString();
    // The first three bad files each pair a good user with something refused. Had the good part
    // been written, old2, old3 or old4 would be listed here.
    EXPECT_EQ(s.At("Users").toObject().keys(), QStringList({"old1"}));
}

TEST(Operator, ALargeImportIsOneWrite)
{
    Store s;
    // All 20000 records go in with one call. An import that stopped part-way would show in the
    // status or the final count.
    QJsonObject users;
    for (int i = 0; i < 20000; ++i)
        users.insert(QStringLiteral("old%1").arg(i), QJsonObject({{"name", i}}));
    const QByteArray file = QJsonDocument(QJsonObject({{"Users", users}})).toJson(QJsonDocument::Compact);
    ASSERT_TRUE(ImportLegacy(*s.core, file).status.IsOk());
    EXPECT_EQ(s.At("Users").toObject().size(), 20000);
}
