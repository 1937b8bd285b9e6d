#pragma once

#include "backend/auth/AuthCore.h"
#include "backend/core/AccessRules.h"
#include "backend/core/DatabaseCore.h"
#include "backend/core/SqliteStore.h"
#include "backend/remote/Connection.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>

#include <functional>
#include <memory>

// A server in the test's own process, for the remote client's tests: the backend's core, its rules
// and its accounts behind the protocol, and connections that it can drop, refuse or cut before
// they hear a reply. It keeps the first outcome of every write id, as a real server must.
class FakeServer {
public:
    // The store and the accounts are files of `dir`; `open` drops the access rules.
    FakeServer(const QString& dir, bool open);
    ~FakeServer();

    std::unique_ptr<Backend::Connection> Connect();

    // Down: every connection drops and new ones are refused until it is up again.
    void SetUp(bool up);
    bool IsUp() const { return up_; }
    // The next write is applied, then its connection drops before the reply.
    void CutAfterNextWrite() { cutAfterWrite_ = true; }
    // Writes below this path are refused (PermissionDenied), as the rules would.
    void RefuseBelow(const QString& path) { refuse_ = path; }

    // How often each write id was applied, and every frame the client sent.
    int TimesApplied(const QString& writeId) const { return applied_.value(writeId); }
    QStringList WriteIds() const { return applied_.keys(); }
    const QList<QJsonObject>& Received() const { return received_; }
    int Connections() const { return int(links_.size()); }

    // The server's own view and writes, past the rules.
    QJsonValue Value(const QString& path);
    void Write(const QString& path, const QJsonValue& value);
    QByteArray File(const QString& path) const { return files_.value(path); }

    class Link;

private:
    friend class Link;
    void Handle(Link* link, const QJsonObject& request);
    void Answer(Link* link, qint64 id, const Backend::Status& status, QJsonObject body = {});
    QJsonObject AuthCall(Link* link, const QJsonObject& request, Backend::Status& status);
    void Push();
    void Drop(Link* link);

    Backend::SqliteStore store_;
    std::unique_ptr<Backend::AccessPolicy> rules_;
    std::unique_ptr<Backend::DatabaseCore> core_;
    std::unique_ptr<Backend::AuthCore> accounts_;
    QList<Link*> links_;
    QHash<QString, Backend::DatabaseCore::WriteOutcome> outcomes_; // uid + write id
    QMap<QString, int> applied_;
    QList<QJsonObject> received_;
    QHash<QString, QByteArray> files_;
    QHash<QString, QString> addresses_; // address -> path
    QHash<QString, QString> owners_;    // path -> its first storer
    quint64 nextListener_ = 1;
    bool up_ = true;
    bool cutAfterWrite_ = false;
    QString refuse_;
};
