/*
 * Runs the protocol's server side in memory: a Link passes each client frame to Handle, which asks
 * the database core or the accounts and replies through Link::Deliver. Changes wait in the core as
 * deliveries until Push hands them to the links that listen. Links post their signals and
 * callbacks through zero timers, so a caller gets no result inside its own call, as on a real
 * network. Link and server point at each other without owning, so whichever goes first has to
 * detach itself.
 */
#include "FakeServer.h"

#include "backend/auth/Providers.h"
#include "backend/protocol/Wire.h"

#include <QDir>
#include <QJsonArray>
#include <QTimer>
#include <QUuid>

using namespace Backend;

namespace {
QString Op(const QJsonObject& request)
{
    return request.value(QLatin1String("op")).toString();
}

// A delivery as the protocol pushes it; a failure rides on the push's status.
QJsonObject PushFrame(qint64 listener, const DatabaseCore::Delivery& d)
{
    if (const ValueEvent* value = std::get_if<ValueEvent>(&d.events)) {
        return {{QStringLiteral("push"), QStringLiteral("value")},
                {QStringLiteral("listener"), listener},
                {QStringLiteral("status"), Wire::Encode(value->status)},
                {QStringLiteral("value"), value->snapshot.Value()}};
    }
    QJsonArray events;
    // A failed event is left out of the list and its status becomes the push's; if several failed,
    // the last one stands.
    Status status;
    for (const ChildEvent& e : std::get<QList<ChildEvent>>(d.events)) {
        if (e.status.IsOk())
            events.append(Wire::Encode(e));
        else
            status = e.status;
    }
    return {{QStringLiteral("push"), QStringLiteral("children")},
            {QStringLiteral("listener"), listener},
            {QStringLiteral("status"), Wire::Encode(status)},
            {QStringLiteral("events"), events}};
}
} // namespace

// One client's connection: its identity, its token and its listeners (client number -> server's).
class FakeServer::Link final : public Connection {
public:
    explicit Link(FakeServer* server) : server_(server) {}
    // Takes the link's listeners out of the core and the link out of links_, so that Push cannot
    // reach a deleted object. The server is null here if it went first.
    ~Link() override
    {
        if (server_)
            server_->Drop(this);
    }

    void Open() override
    {
        // Whether the server is up is asked when the timer fires, not when Open is called. Only a
        // link that got through is entered in links_.
        QTimer::singleShot(0, this, [this] {
            if (!server_ || !server_->up_) {
                emit closed(QStringLiteral("connection refused"));
                return;
            }
            open_ = true;
            server_->links_.append(this);
            emit opened();
        });
    }
    void Close() override
    {
        if (!open_)
            return;
        // Drop comes first: it needs the listener numbers that Ended clears.
        if (server_)
            server_->Drop(this);
        Ended(QStringLiteral("closed by the client"));
    }
    bool IsOpen() const override { return open_; }
    void Send(const QByteArray& frame) override
    {
        if (!open_ || !server_)
            return;
        // Parsed at once but handled later. A frame that does not parse is dropped without a
        // reply, and so is one whose connection ends before the timer fires.
        const auto request = Wire::ParseFrame(frame);
        // The server reads in order, a moment later.
        QTimer::singleShot(0, this, [this, request] {
            if (open_ && server_ && request)
                server_->Handle(this, *request);
        });
    }
    void Upload(const QString& path, const QByteArray& bytes, const QString& token, UploadDone done) override
    {
        QTimer::singleShot(0, this, [this, path, bytes, token, done] {
            if (!server_ || !server_->up_) {
                done(Status::Fail(Error::Unavailable, QStringLiteral("connection refused")), {});
                return;
            }
            // The user comes from the token passed in, not from the link's identity, so files work
            // without a hello on this link. An empty token means nobody.
            const Identity who = token.isEmpty() ? Identity::None() : server_->accounts_->Resume(token).identity;
            const Status allowed = server_->rules_->CanWriteFile(who, path, server_->owners_.value(path));
            if (!allowed.IsOk()) {
                done(allowed, {});
                return;
            }
            // The first to store a path stays its owner; a later upload by someone else is judged
            // against that owner and does not replace it.
            if (!server_->owners_.contains(path))
                server_->owners_.insert(path, who.uid);
            // A path keeps its address when it is stored again, so addresses already handed out
            // lead to the new bytes. The lookup by value gives an empty string for a new path.
            QString address = server_->addresses_.key(path);
            if (address.isEmpty())
                address = QStringLiteral("https://pictures.test/v1/files/") +
                          QUuid::createUuid().toString(QUuid::WithoutBraces);
            server_->files_.insert(path, bytes);
            server_->addresses_.insert(address, path);
            done(Status::Ok(), address);
        });
    }
    void Download(const QString& address, const QString& token, DownloadDone done) override
    {
        QTimer::singleShot(0, this, [this, address, token, done] {
            if (!server_ || !server_->up_) {
                done(Status::Fail(Error::Unavailable, QStringLiteral("connection refused")), {});
                return;
            }
            if (!server_->addresses_.contains(address)) {
                done(Status::Fail(Error::NotFound, QStringLiteral("no such picture")), {});
                return;
            }
            // The address alone grants nothing: the rules judge the path behind it and that path's
            // owner.
            const QString path = server_->addresses_.value(address);
            const Identity who = token.isEmpty() ? Identity::None() : server_->accounts_->Resume(token).identity;
            const Status allowed = server_->rules_->CanReadFile(who, path, server_->owners_.value(path));
            done(allowed, allowed.IsOk() ? server_->files_.value(path) : QByteArray());
        });
    }
    // Has to agree with the host that Upload puts into new addresses.
    bool IsOwnAddress(const QString& address) const override
    {
        return address.startsWith(QLatin1String("https://pictures.test/"));
    }

    void Deliver(const QJsonObject& frame)
    {
        // Encoded now, but sent only if the link is still open when the timer fires: replies and
        // pushes under way when a connection is cut are lost.
        const QByteArray bytes = Wire::Frame(frame);
        QTimer::singleShot(0, this, [this, bytes] {
            if (open_)
                emit received(bytes);
        });
    }
    void Ended(const QString& reason)
    {
        if (!open_)
            return;
        // Cleared before the signal is posted, so frames still waiting are discarded and a second
        // Ended does nothing; closed is emitted once per opened connection.
        open_ = false;
        listeners.clear();
        QTimer::singleShot(0, this, [this, reason] { emit closed(reason); });
    }

    FakeServer* server_;
    bool open_ = false;
    // Set by hello and the auth calls; reads, writes and new listeners on this link are made in
    // its name.
    Identity identity;
    QString token;
    QHash<quint64, quint64> listeners; // the server's number -> the client's
};

FakeServer::FakeServer(const QString& dir, bool open)
{
    QDir().mkpath(dir);
    QString message;
    store_.Open(QDir(dir).filePath(QStringLiteral("server.db")), 0, &message);
    // Chosen before the core is built, as the core is given the object that rules_ points at.
    rules_ = open ? std::unique_ptr<AccessPolicy>(std::make_unique<AllowEverything>())
                  : std::make_unique<AccessRules>(SystemClock());
    core_ = std::make_unique<DatabaseCore>(store_, *rules_);
    accounts_ = std::make_unique<AuthCore>(SystemClock(), MakeProviderVerifier({}, SystemClock()));
    accounts_->Open(QDir(dir).filePath(QStringLiteral("accounts.db")));
}

FakeServer::~FakeServer()
{
    // The clients own their links, which may outlive the server; with a null server_ their posted
    // work and destructors leave it alone.
    for (Link* link : std::exchange(links_, {}))
        link->server_ = nullptr;
}

std::unique_ptr<Connection> FakeServer::Connect()
{
    return std::make_unique<Link>(this);
}

void FakeServer::SetUp(bool up)
{
    up_ = up;
    if (up)
        return;
    // Emptying links_ first makes Connections() 0 at once, while each client hears of the end a
    // moment later.
    for (Link* link : std::exchange(links_, {}))
        link->Ended(QStringLiteral("the server went away"));
}

void FakeServer::Drop(Link* link)
{
    // The keys are the server's numbers, the ones the core knows. The link's own map and open flag
    // are left as they are; callers that end the connection follow up with Ended.
    for (auto it = link->listeners.keyBegin(); it != link->listeners.keyEnd(); ++it)
        core_->Unlisten(*it);
    links_.removeAll(link);
}

QJsonValue FakeServer::Value(const QString& path)
{
    return core_->Read(Identity::None(), Query(Path(path))).snapshot.Value();
}

void FakeServer::Write(const QString& path, const QJsonValue& value)
{
    // The empty key stands for the path itself, as for a client's "set". This way in passes by
    // refuse_, the kept outcomes and the counts of applied writes.
    DatabaseCore::Write write{Identity::None(), Path(path), {{QString(), value}}, {}, {}};
    write.asBackend = true;
    core_->Apply({write});
    Push();
}

void FakeServer::Answer(Link* link, qint64 id, const Status& status, QJsonObject body)
{
    // Carries the request's id back, so that a reply can be told from a push and matched to its
    // request.
    body.insert(QStringLiteral("re"), id);
    body.insert(QStringLiteral("status"), Wire::Encode(status));
    link->Deliver(body);
}

void FakeServer::Handle(Link* link, const QJsonObject& request)
{
    // Kept before anything is decided, so refused and unknown requests are listed too.
    received_.append(request);
    const qint64 id = request.value(QLatin1String("id")).toInteger();
    const QString op = Op(request);
    if (op == QLatin1String("hello")) {
        const QString token = request.value(QLatin1String("token")).toString();
        // Three answers are possible: no token gives a null user, a valid token gives its user,
        // and a token that no longer holds gives a null user with signedOut true. The reply's
        // status is Ok in each case.
        QJsonObject body{{QStringLiteral("user"), QJsonValue()}, {QStringLiteral("signedOut"), false}};
        if (!token.isEmpty()) {
            const AuthCore::Outcome kept = accounts_->Resume(token);
            if (kept.result.IsOk()) {
                link->identity = kept.identity;
                link->token = token;
                body.insert(QStringLiteral("user"), Wire::Encode(kept.result.user));
            } else {
                body.insert(QStringLiteral("signedOut"), true);
            }
        }
        Answer(link, id, Status::Ok(), body);
    } else if (op == QLatin1String("read")) {
        const Query query = Wire::DecodeQuery(request.value(QLatin1String("query")));
        const ReadResult result = core_->Read(link->identity, query);
        QJsonObject body;
        if (result.status.IsOk() && query.IsPlain()) {
            body.insert(QStringLiteral("value"), result.snapshot.Value());
        } else if (result.status.IsOk()) {
            // Pairs of key and value in an array, because a JSON object sorts its keys and would
            // lose the query's order.
            QJsonArray children;
            for (const Snapshot& child : result.snapshot.Children())
                children.append(QJsonArray{child.Key(), child.Value()});
            body.insert(QStringLiteral("children"), children);
        }
        Answer(link, id, result.status, body);
    } else if (op == QLatin1String("write")) {
        const QString writeId = request.value(QLatin1String("writeId")).toString();
        // The user is part of the key, so "u1/w7" and "u2/w7" are two different writes.
        const QString key = link->identity.uid + QLatin1Char('/') + writeId;
        DatabaseCore::WriteOutcome outcome;
        // A write sent again gets its first outcome back, refusals and conflicts included, and is
        // not applied a second time.
        if (outcomes_.contains(key)) {
            outcome = outcomes_.value(key);
        } else {
            const Path path(request.value(QLatin1String("path")).toString());
            DatabaseCore::Write write{link->identity, path, {}, {}, {}};
            if (request.contains(QLatin1String("set")))
                write.updates = {{QString(), request.value(QLatin1String("set"))}};
            else if (request.contains(QLatin1String("raw")))
                write.raw = request.value(QLatin1String("raw")).toString().toUtf8();
            else
                write.updates = Wire::DecodeUpdates(request.value(QLatin1String("updates"))).value_or(Updates{});
            // Set only if the field was sent: an explicit null is an expectation too, and differs
            // from having none.
            if (request.contains(QLatin1String("expected")))
                write.expected = request.value(QLatin1String("expected"));
            if (!refuse_.isEmpty() && path.IsWithin(Path(refuse_)))
                outcome.status = Status::Fail(Error::PermissionDenied, QStringLiteral("refused by the rules"));
            else
                outcome = core_->Apply({write}).first();
            outcomes_.insert(key, outcome);
            // Adds an entry even when it adds 0, so WriteIds() also lists refused and conflicting
            // writes. A write that succeeds and is then repeated stays at 1.
            applied_[writeId] += outcome.status.IsOk() && !outcome.conflict ? 1 : 0;
        }
        // Before the reply, so a client that listens to what it wrote hears the change first.
        Push();
        // Works once, and only after the outcome is kept: a client that reconnects as the same
        // user and repeats the write id learns what became of it.
        if (std::exchange(cutAfterWrite_, false)) {
            Drop(link);
            link->Ended(QStringLiteral("cut"));
            return;
        }
        Answer(link, id, outcome.status,
               {{QStringLiteral("conflict"), outcome.conflict}, {QStringLiteral("current"), outcome.current}});
    } else if (op == QLatin1String("listen")) {
        const quint64 theirs = quint64(request.value(QLatin1String("listener")).toInteger());
        // Clients number their listeners independently, so two of them may both use 1; the core
        // gets numbers from one counter, here 1 and 2.
        const quint64 ours = nextListener_++;
        link->listeners.insert(ours, theirs);
        const DatabaseCore::Delivery first =
            core_->Listen(ours, link->identity, Wire::DecodeQuery(request.value(QLatin1String("query"))),
                          request.value(QLatin1String("children")).toBool());
        // The reply only confirms the request. The current state, or the reason for a refusal,
        // follows in the first push under the client's own number.
        Answer(link, id, Status::Ok());
        link->Deliver(PushFrame(qint64(theirs), first));
    } else if (op == QLatin1String("unlisten")) {
        const quint64 theirs = quint64(request.value(QLatin1String("listener")).toInteger());
        // The map leads from the server's number to the client's, so this searches by value. The
        // loop must stop after erase, which invalidates the iterator; an unknown number is still
        // answered with Ok.
        for (auto it = link->listeners.begin(); it != link->listeners.end(); ++it) {
            if (it.value() == theirs) {
                core_->Unlisten(it.key());
                link->listeners.erase(it);
                break;
            }
        }
        Answer(link, id, Status::Ok());
    } else if (op == QLatin1String("auth")) {
        // Tells only whether the call exists; a wrong password, for instance, is reported in the
        // body's "result".
        Status status;
        const QJsonObject body = AuthCall(link, request, status);
        Answer(link, id, status, body);
    } else if (op == QLatin1String("removeFile")) {
        files_.remove(request.value(QLatin1String("path")).toString());
        Answer(link, id, Status::Ok());
    } else {
        // Ends the connection without a reply, unlike an unknown auth call, which gets an error
        // and keeps it.
        Drop(link);
        link->Ended(QStringLiteral("unknown op"));
    }
}

QJsonObject FakeServer::AuthCall(Link* link, const QJsonObject& request, Status& status)
{
    const QString call = request.value(QLatin1String("call")).toString();
    auto arg = [&](const char* name) { return request.value(QLatin1String(name)).toString(); };
    const Credential credential = Wire::DecodeCredential(request.value(QLatin1String("credential")));
    AuthCore::Outcome outcome;
    QJsonObject body;
    if (call == QLatin1String("CreateUser"))
        outcome = accounts_->CreateUser(arg("email"), arg("password"));
    else if (call == QLatin1String("SignIn"))
        outcome = accounts_->SignIn(credential);
    else if (call == QLatin1String("Reload"))
        outcome = accounts_->Resume(link->token);
    else if (call == QLatin1String("SignOut")) {
        // The accounts need the token, so it is cleared only afterwards.
        accounts_->SignOut(link->token);
        link->token.clear();
        link->identity = Identity::None();
        return {};
    } else if (call == QLatin1String("SendPhoneCode")) {
        // This call and the next one sign nobody in, so they return before the token and identity
        // are touched.
        body.insert(QStringLiteral("result"), Wire::Encode(accounts_->SendPhoneCode(arg("phoneNumber"))));
        return body;
    } else if (call == QLatin1String("IsEmailRegistered")) {
        body.insert(QStringLiteral("result"), Wire::Encode(accounts_->IsEmailRegistered(arg("email"))));
        return body;
    } else {
        status = Status::Fail(Error::InvalidData, QStringLiteral("not a call of this server"));
        return body;
    }
    if (!outcome.token.isEmpty()) {
        link->token = outcome.token;
        body.insert(QStringLiteral("token"), outcome.token);
    }
    // A failed attempt leaves the link with the identity it had.
    if (outcome.result.IsOk())
        link->identity = outcome.identity;
    body.insert(QStringLiteral("result"), Wire::Encode(outcome.result));
    return body;
}

void FakeServer::Push()
{
    // Server numbers are unique, so a delivery reaches at most one link, and one whose listener is
    // gone is skipped. Deliver only posts, so links_ cannot change during the loop.
    for (const DatabaseCore::Delivery& d : core_->TakeDeliveries())
        for (Link* link : links_)
            if (link->listeners.contains(d.listener))
                link->Deliver(PushFrame(qint64(link->listeners.value(d.listener)), d));
}
