#pragma once

#include "backend/core/AccessPolicy.h"
#include "backend/files/FileStore.h"

#include <QString>

#include <functional>

namespace Backend {

// The pictures in a table of a PostgreSQL database, so that every server on that database serves
// every picture: a row per storage path with its bytes, who first stored it and its random
// address. A row outlives the removal of its bytes, so that a new upload keeps the address.
// Each change is one durable transaction that locks the path's row: uploads to one path from two
// servers land one after the other. A statement that fails on a lost connection is run once more
// on a new one.
class PostgresFiles final : public FileStore {
public:
    // `policy` must outlive the store; `maxBytes` bounds all pictures together (0: no bound).
    PostgresFiles(QString url, qint64 maxBytes, const AccessPolicy& policy, const TreeView& tree);
    ~PostgresFiles() override;

    // Connects and makes the table; the empty text on success.
    QString Prepare() override;

    Status Store(const Identity& caller, const QString& path, const QByteArray& bytes) const override;
    DownloadResult Read(const Identity& caller, const QString& path) const override;
    Status Erase(const Identity& caller, const QString& path) const override;
    QString IdOf(const QString& path, Status& status) const override;
    QString PathOfId(const QString& id) const override;

private:
    // Runs `step`, and once more on a new connection when it failed because the old one was lost.
    Status Again(const std::function<Status()>& step) const;
    bool Reconnect(QString* message) const;

    QString url_;
    QString connection_;
    qint64 maxBytes_;
    const AccessPolicy& policy_;
    const TreeView& tree_;
};

} // namespace Backend
