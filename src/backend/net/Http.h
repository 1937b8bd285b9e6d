#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Backend {

// One blocking HTTP exchange through libcurl, for the backend's calls to other services (identity
// providers, an SMS gateway). Run it off the main thread and off the store's writer. Redirects are
// not followed; certificates are checked. The address may carry a token: it is never logged.
struct HttpReply {
    bool reached = false; // a reply came; false on a network failure or a timeout
    long status = 0;
    QByteArray body;
    QString error; // why it was not reached, for the log
};

struct HttpRequest {
    QString url;
    QByteArray method = "GET";
    QList<QByteArray> headers; // "Name: value"
    QByteArray body;
    long timeoutSeconds = 10;
};

HttpReply HttpCall(const HttpRequest& request);

// Starts libcurl once for the process (safe from any thread); false when it cannot start.
bool CurlReady();

// Whether an address names this machine: the only place a plain http:// or smtp:// address may
// carry a secret to.
bool IsLoopbackUrl(const QString& url);

} // namespace Backend
