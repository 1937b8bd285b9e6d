/*
 * Runs the shared backend contract against the remote client, with a fake server in the same
 * process. The client factories look up the server for a data folder and access form, creating it
 * on first use, so a client restarted on that folder meets the same server again.
 */
#include "BackendContract.h"
#include "FakeServer.h"

#include "backend/remote/RemoteClient.h"

#include <map>

namespace {
// One server per data folder and form, outliving the clients that a case restarts; all go
// while the application still runs.
std::map<QString, std::unique_ptr<FakeServer>> servers;

class Servers final : public ::testing::Environment {
public:
    void TearDown() override { servers.clear(); }
};
// The initialiser registers the environment before main starts; GoogleTest then owns and deletes
// it.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new Servers);

FakeServer& ServerOf(const QString& dataDir, bool open)
{
    const QString dir = dataDir + (open ? QStringLiteral("/server-open") : QStringLiteral("/server-rules"));
    auto& server = servers[dir];
    if (!server)
        server = std::make_unique<FakeServer>(dir, open);
    return *server;
}

std::unique_ptr<Backend::Client> Make(const QString& dataDir, bool open)
{
    FakeServer& server = ServerOf(dataDir, open);
    Backend::RemoteOptions options{dataDir};
    // The client keeps a reference to the server, which stays valid because the map holds it by
    // pointer until TearDown.
    options.connection = [&server] { return server.Connect(); };
    options.openAccess = open;
    return Backend::MakeRemoteClient(options);
}
std::unique_ptr<Backend::Client> MakeRemote(const QString& dataDir)
{
    return Make(dataDir, false);
}
std::unique_ptr<Backend::Client> MakeRemoteOpen(const QString& dataDir)
{
    return Make(dataDir, true);
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Remote, BackendContract, ::testing::Values(BackendForm{"Remote", MakeRemote, MakeRemoteOpen}),
                         FormName);
