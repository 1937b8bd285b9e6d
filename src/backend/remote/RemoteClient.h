#pragma once

#include "backend/client/Client.h"
#include "backend/remote/Connection.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace Backend {

struct RemoteOptions {
    // The data folder (must exist): the outbox and the account are in <dataDir>/remote.db, the
    // copy of the tree in <dataDir>/copy.db, the sign-in token in <dataDir>/signin.token.
    QString dataDir;
    // The server, checked by CheckServerAddress.
    QUrl server = {};
    // Testing only: the connection to use instead of a WebSocket to `server`.
    std::function<std::unique_ptr<Connection>()> connection = {};
    // Runs `work` on the main thread after `ms`, unless `context` has gone (the back-off and the
    // start-up wait). A single-shot timer when empty; a test steps its own.
    std::function<void(int ms, QObject* context, std::function<void()> work)> schedule = {};
    // The back-off between attempts to reach the server: doubled after each failure up to the
    // cap, each wait drawn between half of it and all of it.
    int firstRetryMs = 500;
    int maxRetryMs = 60000;
    // How long the start-up check waits for the server when a copy of the account's data is there
    // to start from.
    int startWaitMs = 3000;
    // Testing only: a server with no access rules; the client then checks none either.
    bool openAccess = false;
};

// The hosted backend as the app sees it, over one Connection that speaks Wire.h.
//
// Writes and pictures are the client's to deliver: each goes into the outbox on disk, with its
// write id and the user it was made as, and its future succeeds then; it is sent at once when the
// server is there, again with the same id after a reconnect, and only while that user is signed
// in. The server applies an id once. A write the server refuses is taken back from the copy and
// told through Line().writeRefused.
//
// The client checks each request by the same access rules as the server before it keeps it, so a
// write that the rules refuse fails at once; the server's verdict still decides.
//
// The copy: a tree of the client's own holding what the server last showed, with the outbox's
// waiting writes over it. Listeners are followed in it, so they hear a write before its future
// finishes. Without the server, reads and listeners of what it holds whole are answered from it,
// others answer Unavailable; transactions need the server. The copy belongs to one account and
// is emptied when another signs in.
std::unique_ptr<Client> MakeRemoteClient(const RemoteOptions& options);

} // namespace Backend
