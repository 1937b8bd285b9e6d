#pragma once

#include "backend/auth/Auth.h"
#include "backend/db/Database.h"
#include "backend/files/FileStorage.h"

#include <QFuture>
#include <QObject>
#include <QString>

namespace Backend {

// Outcome of the start-up dependency check. Available is 0, as the app expects.
enum class DependencyStatus {
    Available = 0,
    DatabaseUnavailable, // the database file cannot be opened or created (I/O, permissions)
    DatabaseDamaged,     // the file is not a sound database; it is left untouched
    DatabaseTooNew,      // written by a newer app (schema version above ours); left untouched
    MigrationFailed,     // an older schema could not be brought up to date; left as it was
    StorageUnavailable,  // the file storage's folder cannot be made or written
    ServerUnreachable,   // remote form only
};

QString DependencyStatusName(DependencyStatus status); // "Available", "DatabaseDamaged", ...

struct DependencyCheck {
    DependencyStatus status = DependencyStatus::Available;
    QString message; // for the log
    bool IsAvailable() const { return status == DependencyStatus::Available; }
};

// How the client stands with its server, for the app's offline line and its notices. The
// embedded form has no server and is always online.
class Connectivity : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool online READ IsOnline NOTIFY onlineChanged)

public:
    bool IsOnline() const { return online_; }
    void SetOnline(bool online)
    {
        if (online_ != online) {
            online_ = online;
            emit onlineChanged();
        }
    }

signals:
    void onlineChanged();
    // The server refused a write that the app was told had been kept: it is taken back from the
    // local copy. `path` is where it would have written.
    void writeRefused(const QString& path, const QString& reason);

private:
    bool online_ = true;
};

// One backend for the app: the database, the file storage, the accounts and the start-up check. The embedded
// form (MakeEmbeddedClient) and the remote form implement it; the contract suite runs against
// every form through a factory of clients.
class Client {
public:
    virtual ~Client() = default;

    // Opens the database (creating or migrating its schema) and the file storage, once; later
    // calls answer the first outcome. Requests made before it completes wait for it; after a
    // failed check every request fails with Error::Unavailable.
    virtual QFuture<DependencyCheck> CheckDependencies() = 0;

    // Every request of the database and the file storage is made as the user signed in at
    // Accounts() at the time of the request, or as nobody.
    virtual Database& Db() = 0;
    virtual FileStorage& Files() = 0;
    virtual Auth& Accounts() = 0;

    Connectivity& Line() { return line_; }

protected:
    Connectivity line_;
};

} // namespace Backend
