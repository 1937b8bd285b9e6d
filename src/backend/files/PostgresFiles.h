#pragma once

#include "backend/core/AccessPolicy.h"
#include "backend/core/PostgresConnection.h"
#include "backend/files/FileStore.h"

#include <QString>

#include <functional>
#include <memory>

namespace Backend {

// The pictures in a table of a PostgreSQL database, so that every server on that database serves
// every picture: a row per storage path with its bytes, who first stored it and its random
// address. A row outlives the removal of its bytes, so that a new upload keeps the address.
// Each change is one durable transaction that locks the path's row: uploads to one path from two
// servers land one after the other. A statement that fails on a lost connection is run once more
// on a new one; a database that is down, also at the start, is waited for as the tree's store
// waits for it (Postgres::Link).
class PostgresFiles final : public FileStore {
public:
    // `policy` must outlive the store; `maxBytes` bounds all pictures together (0: no bound).
    PostgresFiles(QString url, qint64 maxBytes, const AccessPolicy& policy, const TreeView& tree);
    ~PostgresFiles() override;

    // Connects and makes the table, or waits for a database that cannot be reached yet; the
    // empty text unless the address or the table cannot work.
    QString Prepare() override;

    Status Store(const Identity& caller, const QString& path, const QByteArray& bytes) const override;
    DownloadResult Read(const Identity& caller, const QString& path) const override;
    Status Erase(const Identity& caller, const QString& path) const override;
    QString IdOf(const QString& path, Status& status) const override;
    QString PathOfId(const QString& id) const override;

private:
    // Runs `step`, and once more on a new connection when it failed because the old one was lost.
    Status Again(const std::function<Status()>& step) const;
    QString MakeTable() const;

    QString url_;
    QString connection_;
    std::unique_ptr<Postgres::Link> link_; // the calls are const: the connection is not the store's state
    qint64 maxBytes_;
    const AccessPolicy& policy_;
    const TreeView& tree_;
};

} // namespace Backend
