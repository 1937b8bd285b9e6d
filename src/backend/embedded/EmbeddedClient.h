#pragma once

#include "backend/auth/Providers.h"
#include "backend/client/Client.h"
#include "backend/core/SqliteStore.h"
#include "backend/core/WallClock.h"

#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

namespace Backend {

struct EmbeddedOptions {
    // The data folder (must exist): the database is <dataDir>/backend.db, files are under
    // <dataDir>/files/.
    QString dataDir;
    // Testing only: a page limit on the database file, to play a full disk (0: none).
    int maxDatabasePages = 0;
    // Testing only: bytes the file storage may hold in all, to play a full disk (0: none).
    qint64 maxStorageBytes = 0;
    // Nodes the database starts with: each is written by the start-up check when it is absent,
    // as the backend itself (no caller writes the configuration).
    QList<QPair<QString, QJsonValue>> seeds = {};
    // The clock of codes, links, back-offs and the legacy rule; the system's when empty.
    WallClock clock = {};
    // Google, Facebook and Apple: where their keys and graph are and which client ids they
    // sign for. Unset ones answer ProviderNotConfigured.
    ProviderSettings providers = {};
    // Testing only: no access rules, for the tests of the store itself on arbitrary paths.
    bool openAccess = false;
    // A postgresql:// address: the tree and the accounts are kept in that database instead of the
    // data folder, beside any number of other writers of it, whose commits the
    // listeners hear too.
    QString database = {};
};

// The embedded backend: a SQLite file (WAL, synchronous commits) written by one connection on a
// worker thread that the client owns, a folder of files, and the accounts in a file of their own
// (accounts.db) on another thread. Requests are made as the signed-in user, under the access
// rules of AccessRules.
//
// Records are stored whole, a row per record, and ordered queries read an index. Writes that wait
// together are committed together, each acknowledged only after the commit. A file has one writer
// in a process: a second client for a file already open fails its check (DatabaseUnavailable). Destroying the client
// waits until every write it asked for is on disk, then finishes the futures still pending (listener callbacks no
// longer run).
std::unique_ptr<Client> MakeEmbeddedClient(const EmbeddedOptions& options);

// The current schema version of the database file (PRAGMA user_version).
constexpr int kEmbeddedSchemaVersion = SqliteStore::kSchemaVersion;

} // namespace Backend
