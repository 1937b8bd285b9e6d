#pragma once

#include <QSqlDatabase>
#include <QString>

#include <chrono>
#include <functional>

namespace Backend::Postgres {

// "postgresql://user:password@host:port/database?option=value": a database of PostgreSQL rather
// than a file.
bool IsUrl(const QString& location);

// Opens a connection of the QPSQL driver named `name` to the database of `url`, with durable
// commits and standard strings. A host that is a folder is its socket's folder (as libpq has it),
// given as ?host=/path. Query options other than host go to libpq as they are named. The
// password is never part of an error message. `unreachable` tells a database that did not let
// itself be reached (down, refused, not yet there) from an address that can never work.
bool Open(const QString& url, const QString& name, QString* message, bool* unreachable = nullptr);

// The database of `url`, as the driver lets it be named in a message: no password.
QString Describe(const QString& url);

// Whether a failed statement's error says that the connection is gone (the database restarted
// or went away, the network broke) rather than that the statement was refused: then the same
// statement may succeed later, on a new connection.
bool Lost(const QSqlError& error);

// One named connection to the database of a URL that comes back after it was lost. A caller
// marks it Failed when a statement failed; the next Ensure checks it and, when it is gone, makes
// it again. While the database cannot be reached, attempts back off (doubling, capped), and
// Ensure fails at once in between, so that requests meanwhile fail fast instead of waiting on
// connection attempts. A database that is down when the link opens is waited for the same way:
// its owner's tables are made (`prepare`) on the first connection that reaches it.
class Link {
public:
    // The empty text when the connection is ready for use, else why not.
    using Prepare = std::function<QString()>;
    enum class Opened { Ready, Waiting, Failed };

    // The owner removes the connection when it is done with it.
    Link(QString name, std::function<void()> forget, Prepare prepare = {});
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // Waiting: the database cannot be reached yet, and Ensure tries again. Failed: the address
    // or the owner's tables cannot work.
    Opened Open(const QString& url, QString* message);
    // Usable now; false, with why, when the database cannot be reached.
    bool Ensure(QString* message);
    void Failed() { suspect_ = true; }
    const QString& Name() const { return name_; }

private:
    bool Reopen(QString* message);

    QString name_, url_;
    std::function<void()> forget_; // drops what the old connection held (its prepared statements)
    Prepare prepare_;
    bool prepared_ = false;
    bool suspect_ = false;
    std::chrono::milliseconds delay_{0};
    std::chrono::steady_clock::time_point retryAt_;
};

} // namespace Backend::Postgres
