/*
 * Runs the shared contract tests against the embedded client in two forms, on its default storage
 * and on PostgreSQL. Each form supplies one maker that keeps the access rules and one that lifts
 * them, both built on the same options.
 */
#include "BackendContract.h"
#include "TestPostgres.h"

#include "backend/embedded/EmbeddedClient.h"

namespace {
Backend::EmbeddedOptions Options(const QString& dataDir, bool onPostgres)
{
    Backend::EmbeddedOptions options{dataDir};
    // A database per data folder, so that a restart finds what the case stored.
    if (onPostgres)
        options.database = TestPostgres::Database(dataDir);
    return options;
}
// The storage is a template argument, because the suite takes makers that are called with the data
// folder alone.
template <bool onPostgres>
std::unique_ptr<Backend::Client> MakeEmbedded(const QString& dataDir)
{
    return Backend::MakeEmbeddedClient(Options(dataDir, onPostgres));
}
template <bool onPostgres>
std::unique_ptr<Backend::Client> MakeEmbeddedOpen(const QString& dataDir)
{
    Backend::EmbeddedOptions options = Options(dataDir, onPostgres);
    options.openAccess = true;
    return Backend::MakeEmbeddedClient(options);
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Embedded, BackendContract,
                         ::testing::Values(BackendForm{"Embedded", MakeEmbedded<false>, MakeEmbeddedOpen<false>},
                                           BackendForm{"EmbeddedOnPostgres", MakeEmbedded<true>, MakeEmbeddedOpen<true>,
                                                       [] { return !TestPostgres::Server().isEmpty(); }}),
                         FormName);
