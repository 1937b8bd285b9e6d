#pragma once

#include <QString>

namespace Backend {

// Why a request failed. Every request answers with a Status; a failure is never reported as
// success, and a failed write leaves everything stored as it was.
enum class Error {
    None = 0,
    InvalidPath,      // a bad key, too deep, an escaping file path
    InvalidQuery,     // see Query
    InvalidData,      // not JSON, truncated JSON, nesting too deep, a bad member name, a wrong type
    PermissionDenied, // the access rules refused the caller
    Aborted,          // a transaction function chose not to commit
    TooManyRetries,   // a transaction kept meeting newer values
    Storage,          // the disk refused: full, read-only, damaged, an I/O error
    NotFound,         // a file address that names nothing
    Unavailable,      // the backend is closed, failed its start-up check, or cannot be reached
};

QString ErrorName(Error error);

struct Status {
    Error error = Error::None;
    QString message; // for the log; empty on success
    // A refused write: the path that the rules refused (that of a multi-path update is only where
    // its paths start).
    QString path = {};

    static Status Ok() { return {}; }
    static Status Fail(Error error, QString message) { return {error, std::move(message)}; }
    bool IsOk() const { return error == Error::None; }
    // "Storage: database or disk is full" or "OK".
    QString ToString() const;
};

// The answer to a write: success only once it is on disk.
struct WriteResult {
    Status status;
};

} // namespace Backend
