#pragma once

#include <QSqlDatabase>
#include <QString>

namespace Backend::Postgres {

// "postgresql://user:password@host:port/database?option=value": a database of PostgreSQL rather
// than a file.
bool IsUrl(const QString& location);

// Opens a connection of the QPSQL driver named `name` to the database of `url`, with durable
// commits and standard strings. A host that is a folder is its socket's folder (as libpq has it),
// given as ?host=/path. Query options other than host go to libpq as they are named. The
// password is never part of an error message.
bool Open(const QString& url, const QString& name, QString* message);

// The database of `url`, as the driver lets it be named in a message: no password.
QString Describe(const QString& url);

} // namespace Backend::Postgres
