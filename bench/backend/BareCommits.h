#pragma once

#include <QJsonObject>
#include <QString>

// What the backend's and the server's write figures share: the record written, and the rate of
// the bare database that they are set against.
namespace Bench {

// A run as the app stores it, numbered `i`.
QJsonObject RunRecord(int i);

// Commits a second of one row each on one connection, the way a careful app would write with no
// backend at all: to a SQLite file, or to the PostgreSQL database of `postgres`. 0 when a commit
// fails.
double BareCommitsPerSecond(int count, const QString& postgres = {});

} // namespace Bench
