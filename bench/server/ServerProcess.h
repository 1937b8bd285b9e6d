#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// quorvalen-server as the operator runs it, in a data folder of its own that goes with it: on
// SQLite, or on the PostgreSQL database of `database`. Stopped with SIGTERM when it goes. Given
// `dataDir`, it runs in that folder instead, which outlives it, so that a measurement can seed the
// folder's store between two runs.
class ServerProcess {
public:
    explicit ServerProcess(const QString& database = {}, const QString& dataDir = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // 0 when it did not start (the reason is on stderr).
    quint16 Port() const { return port_; }
    // Its resident memory now, in KB (VmRSS of /proc/<pid>/status); -1 when it cannot be read.
    qint64 ResidentKB() const;

private:
    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
};

// Raises this process's open-file limit to its hard limit, which the processes it starts inherit;
// the limit now in force.
qint64 RaiseOpenFileLimit();
