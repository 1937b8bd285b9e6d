/*
 * Routes Qt's messages to a size-limited file, to stderr and to observers. Install or the first
 * AddObserver puts Handler in place, and from then on each message passes through it. One mutex
 * guards the shared state while a line is written, and observers are called after it is released.
 */
#include "platform/log/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>

#include <cstdio>
#include <map>

namespace {

constexpr qint64 kMaxFileBytes = 1 << 20;
constexpr int kKeptFiles = 3;

struct LogState {
    QMutex mutex;
    QFile file;
    QString path;
    bool verbose = false;
    bool installed = false;
    std::map<int, Log::Observer> observers;
    int nextObserver = 1;
};

LogState& State()
{
    static LogState state;
    return state;
}

const char* LevelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "error";
    case QtFatalMsg: return "fatal";
    }
    return "?";
}

// Shifts the files by one, oldest first, so that no rename lands on a file still to be moved. With
// three kept, ".1" becomes ".2", then the log itself becomes ".1" and a new one is opened. The
// caller holds the mutex.
void Rotate(LogState& s)
{
    s.file.close();
    for (int i = kKeptFiles - 1; i >= 1; --i) {
        const QString from = i == 1 ? s.path : s.path + QStringLiteral(".%1").arg(i - 1);
        const QString to = s.path + QStringLiteral(".%1").arg(i);
        QFile::remove(to);
        QFile::rename(from, to);
    }
    s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void Handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    LogState& s = State();
    std::map<int, Log::Observer> observers;
    {
        QMutexLocker lock(&s.mutex);
        const QByteArray line =
            QStringLiteral("%1 %2 %3\n")
                .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), QLatin1String(LevelName(type)), message)
                .toUtf8();
        if (s.file.isOpen()) {
            // Checked before writing, so the line that would pass the limit opens the new file
            // instead.
            if (s.file.size() + line.size() > kMaxFileBytes)
                Rotate(s);
            s.file.write(line);
            s.file.flush();
        }
        if (s.verbose || type == QtCriticalMsg || type == QtFatalMsg) {
            std::fputs(line.constData(), stderr);
            std::fflush(stderr);
        }
        // Observers run from a copy without the lock, so one may add or remove observers, which
        // takes the same mutex.
        observers = s.observers;
    }
    for (auto& [id, observer] : observers)
        observer(type, message);
    // Comes last, so that the file and the observers get the fatal message before the process
    // ends.
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

namespace Log {

void Install(const QString& directory, bool verbose)
{
    LogState& s = State();
    {
        QMutexLocker lock(&s.mutex);
        s.verbose = verbose;
        // An empty directory leaves the file as it is; the handler is installed all the same.
        if (!directory.isEmpty()) {
            QDir().mkpath(directory);
            s.file.close();
            s.path = QDir(directory).filePath(QStringLiteral("quorvalen.log"));
            s.file.setFileName(s.path);
            s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        }
        s.installed = true;
    }
    qInstallMessageHandler(Handler);
}

void Uninstall()
{
    LogState& s = State();
    qInstallMessageHandler(nullptr);
    QMutexLocker lock(&s.mutex);
    s.file.close();
    // Observers stay registered. Clearing this lets the next AddObserver install the handler
    // again.
    s.installed = false;
}

QString FilePath()
{
    return State().path;
}

int AddObserver(Observer observer)
{
    LogState& s = State();
    QMutexLocker lock(&s.mutex);
    const int id = s.nextObserver++;
    s.observers.emplace(id, std::move(observer));
    if (!s.installed) {
        s.installed = true;
        qInstallMessageHandler(Handler);
    }
    return id;
}

void RemoveObserver(int id)
{
    LogState& s = State();
    QMutexLocker lock(&s.mutex);
    s.observers.erase(id);
}

} // namespace Log
