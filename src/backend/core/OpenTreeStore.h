#pragma once

#include "backend/core/TreeStore.h"

#include <memory>

namespace Backend {

// The store at `location`: a postgresql:// database, or else a SQLite file of at most `maxPages`
// pages (0: no limit). Null when it cannot be used; `outcome` and `message` say why.
std::unique_ptr<TreeStore> OpenTreeStore(const QString& location, int maxPages, TreeStore::OpenOutcome& outcome,
                                         QString* message);

} // namespace Backend
