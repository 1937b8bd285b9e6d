#include "BackendContract.h"

#include "backend/embedded/EmbeddedClient.h"

namespace {
std::unique_ptr<Backend::Client> MakeEmbedded(const QString& dataDir)
{
    return Backend::MakeEmbeddedClient({dataDir});
}
std::unique_ptr<Backend::Client> MakeEmbeddedOpen(const QString& dataDir)
{
    Backend::EmbeddedOptions options{dataDir};
    options.openAccess = true;
    return Backend::MakeEmbeddedClient(options);
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Embedded, BackendContract,
                         ::testing::Values(BackendForm{"Embedded", MakeEmbedded, MakeEmbeddedOpen}), FormName);
