#pragma once

#include "backend/auth/Providers.h"
#include "backend/core/WallClock.h"
#include "server/outgoing/Courier.h"

#include <QString>

#include <memory>

namespace Server {

struct Options {
    QString listen = QStringLiteral("127.0.0.1"); // loopback unless told otherwise
    quint16 port = 0;                             // 0 picks a free one
    QString dataDir;                              // accounts.db and files/; the database too by default
    // The database: a SQLite file, <dataDir>/backend.db when empty. On postgresql://… the
    // accounts and the pictures are kept there too.
    QString database;
    QString tlsCert, tlsKey; // PEM files: TLS on every connection when given
    Backend::ProviderSettings providers;
    Backend::WallClock clock;
    // The server's public address, which the links in its mails open ("https://q.example.com");
    // empty: the links open their forms in the app.
    QString publicUrl;
    // Where SMS codes and mails go; with neither they stay in the accounts' outbox.
    OutgoingSettings outgoing;

    // What one connection may hold at once. Past them a request or a listener is refused; a
    // connection whose unsent replies pass `maxSendBytes` (it does not read) is closed.
    int maxPendingRequests = 256;
    int maxListeners = 1000;
    qint64 maxSendBytes = 8 * 1024 * 1024;
    int ioThreads = 2;

    // For the tests of the tree on arbitrary paths only, never set from the command line: no
    // access rules, and pictures open to guests.
    bool openAccessForTests = false;
};

// quorvalen-server: the backend's core behind one port. WebSocket frames at /v1/socket carry the
// database and account calls (backend/protocol/Wire.h), HTTP carries the pictures and /health.
// Requests run on the core's own threads, as in the embedded form: one writer for the database
// (writes that wait together commit together), one for the accounts, one for the files.
class Host {
public:
    explicit Host(Options options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Opens the stores and starts listening; the empty text on success, else why not.
    QString Start();
    quint16 Port() const;
    // Stops accepting, finishes the writes under way, closes every connection. Idempotent.
    void Stop();

    struct Impl; // the sessions reach it (sessions/HostState.h)

private:
    std::unique_ptr<Impl> d_;
};

} // namespace Server
