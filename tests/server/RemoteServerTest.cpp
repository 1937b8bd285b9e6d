#include "BackendContract.h"
#include "TestPostgres.h"
#include "TestServer.h"

#include "backend/remote/RemoteClient.h"

#include <QDir>
#include <QTimer>
#include <QUrl>

#include <map>

using namespace Backend;

namespace {

// The app's remote client through real servers in this process. A case's servers outlive the
// clients it restarts, and go when the case ends.
std::map<QString, std::unique_ptr<TestServer>> servers;

class EndServers final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { servers.clear(); }
};
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndServers);
    return true;
}();

RemoteOptions OptionsFor(const QString& dataDir, quint16 port)
{
    RemoteOptions options{dataDir, QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))};
    // Back quickly: the server of a case is on this computer.
    options.firstRetryMs = 20;
    options.maxRetryMs = 200;
    return options;
}

// The server `key` of the case in `dataDir`, started the first time it is asked for.
TestServer& ServerOf(const QString& dataDir, const QString& key, bool open, const QString& database = {})
{
    auto& server = servers[dataDir + QLatin1Char('/') + key];
    if (!server) {
        Server::Options options;
        options.openAccessForTests = open;
        options.database = database;
        server = std::make_unique<TestServer>(options);
    }
    return *server;
}

std::unique_ptr<Client> ClientOf(const QString& dataDir, const TestServer& server, bool open)
{
    QDir().mkpath(dataDir);
    RemoteOptions options = OptionsFor(dataDir, server.Port());
    options.openAccess = open;
    return MakeRemoteClient(options);
}

// One server on SQLite; the open form's server has no rules, and the listener is a second device.
std::unique_ptr<Client> OnSqlite(const QString& dataDir)
{
    return ClientOf(dataDir, ServerOf(dataDir, "rules", false), false);
}
std::unique_ptr<Client> OnSqliteOpen(const QString& dataDir)
{
    return ClientOf(dataDir, ServerOf(dataDir, "open", true), true);
}
std::unique_ptr<Client> OnSqliteListener(const QString& dataDir)
{
    return ClientOf(dataDir + "/listener", ServerOf(dataDir, "open", true), true);
}

// Two servers on one PostgreSQL database. Each client of a case goes to the other server than
// the one before it: the listener hears the writer's writes through the database, and a restarted
// device finds its data on the other server.
std::map<QString, int> turns;
std::unique_ptr<Client> OnPostgres(const QString& dataDir, const QString& clientDir, bool open)
{
    const QString kind = open ? QStringLiteral("open") : QStringLiteral("rules");
    const QString database = TestPostgres::Database(dataDir + kind);
    const int turn = turns[dataDir]++ % 2;
    return ClientOf(clientDir, ServerOf(dataDir, kind + QString::number(turn), open, database), open);
}
std::unique_ptr<Client> OnPostgresRules(const QString& dataDir)
{
    return OnPostgres(dataDir, dataDir, false);
}
std::unique_ptr<Client> OnPostgresOpen(const QString& dataDir)
{
    return OnPostgres(dataDir, dataDir, true);
}
std::unique_ptr<Client> OnPostgresListener(const QString& dataDir)
{
    return OnPostgres(dataDir, dataDir + "/listener", true);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Server, BackendContract,
                         ::testing::Values(BackendForm{.name = "Server",
                                                       .make = OnSqlite,
                                                       .makeOpen = OnSqliteOpen,
                                                       .makeListener = OnSqliteListener},
                                           BackendForm{.name = "TwoServersOnPostgres",
                                                       .make = OnPostgresRules,
                                                       .makeOpen = OnPostgresOpen,
                                                       .available = [] { return !TestPostgres::Server().isEmpty(); },
                                                       .makeListener = OnPostgresListener,
                                                       .listenerHearsEveryValue = false}),
                         FormName);

namespace {
// A server on a data folder and port of the test's, so that it can stop and come back as the same.
std::unique_ptr<Server::Host> StartServer(const QString& dataDir, quint16 port = 0)
{
    Server::Options options;
    options.dataDir = dataDir;
    options.port = port;
    auto server = std::make_unique<Server::Host>(options);
    const QString problem = server->Start();
    EXPECT_TRUE(problem.isEmpty()) << qPrintable(problem);
    return server;
}

std::unique_ptr<Client> StartApp(const QString& dataDir, quint16 port)
{
    RemoteOptions options = OptionsFor(dataDir, port);
    // Each wait is over at the next turn of the event loop: the test waits on the network only.
    options.schedule = [](int, QObject* context, std::function<void()> work) {
        QTimer::singleShot(0, context, std::move(work));
    };
    auto client = MakeRemoteClient(options);
    EXPECT_TRUE(Await(client->CheckDependencies()).IsAvailable());
    return client;
}
} // namespace

// A run saved while the server is down, the app restarted, the server back: the server has it,
// and the same account sees it from another phone.
TEST(RemoteOnServer, AWriteKeptWhileTheServerIsDownArrivesWhenItIsBack)
{
    QTemporaryDir serverDir, phone, otherPhone;
    auto server = StartServer(serverDir.path());
    const quint16 port = server->Port();
    auto app = StartApp(phone.path(), port);
    const AuthResult made = Await(app->Accounts().CreateUser("ann@example.com", "correct-horse"));
    ASSERT_TRUE(made.IsOk()) << qPrintable(made.message);
    const Path run("v2/UserSessions/" + made.user.uid + "/r1");

    server->Stop();
    server.reset();
    ASSERT_TRUE(SpinUntil([&] { return !app->Line().IsOnline(); }));
    ASSERT_TRUE(Await(app->Db().Set(run, QJsonObject{{"score", 48}})).status.IsOk());
    app.reset();
    app = StartApp(phone.path(), port);
    EXPECT_EQ(app->Accounts().CurrentUser().uid, made.user.uid) << "the sign-in is kept";
    EXPECT_FALSE(app->Line().IsOnline());

    server = StartServer(serverDir.path(), port);
    ASSERT_TRUE(SpinUntil([&] { return app->Line().IsOnline(); }));
    Drain(app->Db());

    auto other = StartApp(otherPhone.path(), port);
    ASSERT_TRUE(Await(other->Accounts().SignIn(Credential::Email("ann@example.com", "correct-horse"))).IsOk());
    EXPECT_EQ(Await(other->Db().Read(run)).snapshot.Value(), QJsonValue(QJsonObject{{"score", 48}}));
}
