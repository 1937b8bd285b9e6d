#include "backend/core/OpenTreeStore.h"

#include "backend/core/PostgresConnection.h"
#include "backend/core/PostgresStore.h"
#include "backend/core/SqliteStore.h"

namespace Backend {

std::unique_ptr<TreeStore> OpenTreeStore(const QString& location, int maxPages, TreeStore::OpenOutcome& outcome,
                                         QString* message)
{
    std::unique_ptr<TreeStore> store;
    if (Postgres::IsUrl(location)) {
        auto s = std::make_unique<PostgresStore>();
        outcome = s->Open(location, message);
        store = std::move(s);
    } else {
        auto s = std::make_unique<SqliteStore>();
        outcome = s->Open(location, maxPages, message);
        store = std::move(s);
    }
    if (outcome != TreeStore::OpenOutcome::Ok)
        store.reset();
    return store;
}

} // namespace Backend
