#pragma once

#include "backend/core/SqlTreeStore.h"

namespace Backend {

// The JSON tree in one SQLite file (WAL, synchronous=FULL). It holds the file's one writing
// connection, so no one else writes the file.
class SqliteStore final : public SqlTreeStore {
public:
    // The schema version it migrates a file to (PRAGMA user_version).
    static constexpr int kSchemaVersion = 3;

    SqliteStore();

    OpenOutcome Open(const QString& filePath, int maxPages, QString* message);
};

} // namespace Backend
