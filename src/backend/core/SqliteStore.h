#pragma once

#include "backend/core/SqlTreeStore.h"

namespace Backend {

// The JSON tree in one SQLite file (WAL, synchronous=FULL). It holds the file's one writing
// connection, so no one else writes the file.
class SqliteStore final : public SqlTreeStore {
public:
    SqliteStore();

    OpenOutcome Open(const QString& filePath, int maxPages, QString* message);
};

} // namespace Backend
