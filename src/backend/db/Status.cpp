/*
 * Turns an error code, or a whole Status, into short text such as a log line needs.
 */
#include "backend/db/Status.h"

namespace Backend {

QString ErrorName(Error error)
{
    switch (error) {
    case Error::None: return QStringLiteral("OK");
    case Error::InvalidPath: return QStringLiteral("InvalidPath");
    case Error::InvalidQuery: return QStringLiteral("InvalidQuery");
    case Error::InvalidData: return QStringLiteral("InvalidData");
    case Error::PermissionDenied: return QStringLiteral("PermissionDenied");
    case Error::Aborted: return QStringLiteral("Aborted");
    case Error::TooManyRetries: return QStringLiteral("TooManyRetries");
    case Error::Storage: return QStringLiteral("Storage");
    case Error::NotFound: return QStringLiteral("NotFound");
    case Error::Unavailable: return QStringLiteral("Unavailable");
    }
    // Reached just for a number outside the enumerators; without a default case, a compiler can
    // warn when a new error has no name here.
    return QStringLiteral("Unknown");
}

QString Status::ToString() const
{
    if (IsOk())
        return ErrorName(error);
    // An error without a message gives the bare name, with no trailing colon.
    return message.isEmpty() ? ErrorName(error) : ErrorName(error) + QStringLiteral(": ") + message;
}

} // namespace Backend
