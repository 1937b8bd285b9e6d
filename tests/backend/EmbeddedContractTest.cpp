#include "BackendContract.h"

#include "backend/embedded/EmbeddedClient.h"

namespace {
std::unique_ptr<Backend::Client> MakeEmbedded(const QString& dataDir)
{
    return Backend::MakeEmbeddedClient({dataDir});
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Embedded, BackendContract, ::testing::Values(BackendForm{"Embedded", MakeEmbedded}), FormName);
