/*
 * Runs quorvalen-server as a child process for the length of one object and reads the system's
 * figures that the measurements need. The constructor returns once the server has named its port
 * on standard output or has failed to, in which case a warning is printed and the port is left
 * unset; the destructor stops the process.
 */
#include "ServerProcess.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

#include <sys/resource.h>

ServerProcess::ServerProcess(const QString& database, const QString& dataDir)
{
    QStringList args{QStringLiteral("--data-dir"), dataDir.isEmpty() ? dir_.path() : dataDir};
    if (!database.isEmpty())
        args << QStringLiteral("--database") << database;
    // Errors go straight to the bench's own output, while standard output stays readable here for
    // the port line.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(QUORVALEN_SERVER_BINARY), args);
    if (!process_.waitForStarted(10000)) {
        qWarning().noquote() << "bench: quorvalen-server did not start:" << process_.errorString();
        return;
    }
    // It tells its port on its first line once it listens.
    static const QRegularExpression listening(QStringLiteral("^listening on (\\d+)"));
    // Waits in short slices for a whole line; the look at the state ends the loop when the server
    // exits without a word.
    while (!process_.canReadLine() && process_.state() == QProcess::Running)
        process_.waitForReadyRead(100);
    const auto match = listening.match(QString::fromUtf8(process_.readLine()));
    if (match.hasMatch())
        port_ = quint16(match.captured(1).toUInt());
    else
        qWarning() << "bench: quorvalen-server did not say where it listens";
}

ServerProcess::~ServerProcess()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(15000)) {
        qWarning() << "bench: quorvalen-server did not stop on SIGTERM; killed";
        process_.kill();
        process_.waitForFinished(5000);
    }
}

qint64 ServerProcess::ResidentKB() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression rss(QStringLiteral("^VmRSS:\\s+(\\d+) kB"), QRegularExpression::MultilineOption);
    const auto match = rss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

qint64 RaiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return -1;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        // Read back because setrlimit can fail: the result is the limit in force, not the one
        // asked for.
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return qint64(limit.rlim_cur);
}
