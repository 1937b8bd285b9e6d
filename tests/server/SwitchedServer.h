#pragma once

#include "TestServer.h"

#include "backend/remote/Connection.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

// A real server of the test's own behind a switch, for the remote client's tests and journeys:
// the app's WebSocket to it goes through a line that the test can cut, refuse, or cut after a
// write before its reply. The server has no access rules unless told; the test reads and writes
// its tree as a device of its own.
class SwitchedServer {
public:
    explicit SwitchedServer(bool open = true);
    ~SwitchedServer();

    // The app's connection to the server, through the switch.
    std::unique_ptr<Backend::Connection> Connect();
    quint16 Port() const { return server_.Port(); }

    // Down: every line drops and new ones are refused until it is up again.
    void SetUp(bool up);
    bool IsUp() const { return up_; }
    // The next write reaches the server, then its line drops before the reply.
    void CutAfterNextWrite() { cutAfterWrite_ = true; }
    // Writes below this path are answered as refused by the line itself, without reaching the
    // server (for a journey whose server has no rules).
    void RefuseWritesBelow(const QString& path) { refused_ = path; }

    // Every frame the app sent, and the write ids of its writes to a path in the order sent.
    const QList<QJsonObject>& Sent() const { return sent_; }
    QStringList WriteIdsFor(const QString& path) const;

    // The server's tree as another device sees it (a guest; past rules only when it has none).
    QJsonValue Value(const QString& path);
    void Write(const QString& path, const QJsonValue& value);

    class Line;

private:
    friend class Line;
    TestServer server_;
    QList<QPointer<Line>> lines_;
    QList<QJsonObject> sent_;
    bool up_ = true;
    bool cutAfterWrite_ = false;
    QString refused_;
    int writes_ = 0;
};
