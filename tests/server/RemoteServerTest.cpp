#include "BackendContract.h"
#include "TestServer.h"

#include "backend/remote/RemoteClient.h"

#include <QTimer>
#include <QUrl>

#include <map>

using namespace Backend;

namespace {

// The app's remote client through a real server in this process, one server per data folder so
// that a case's restart finds what it stored.
std::map<QString, std::unique_ptr<TestServer>> servers;

class Servers final : public ::testing::Environment {
public:
    void TearDown() override { servers.clear(); }
};
const auto* const registered = ::testing::AddGlobalTestEnvironment(new Servers);

RemoteOptions OptionsFor(const QString& dataDir, quint16 port)
{
    RemoteOptions options{dataDir, QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))};
    // Back quickly: the server of a case is on this computer.
    options.firstRetryMs = 20;
    options.maxRetryMs = 200;
    return options;
}

std::unique_ptr<Client> MakeThroughServer(const QString& dataDir)
{
    auto& server = servers[dataDir];
    if (!server)
        server = std::make_unique<TestServer>();
    return MakeRemoteClient(OptionsFor(dataDir, server->Port()));
}

} // namespace

// The server has the access rules always on, so the form is the same with or without them; the
// cases of the tree on arbitrary paths are left to the open forms (see the CMake list).
INSTANTIATE_TEST_SUITE_P(Server, BackendContract,
                         ::testing::Values(BackendForm{"Server", MakeThroughServer, MakeThroughServer}), FormName);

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
