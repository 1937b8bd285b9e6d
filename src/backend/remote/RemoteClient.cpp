#include "backend/remote/RemoteClient.h"

#include "backend/auth/Secrets.h"
#include "backend/core/AccessPolicy.h"
#include "backend/core/AccessRules.h"
#include "backend/core/DatabaseCore.h"
#include "backend/core/SqliteStore.h"
#include "backend/embedded/Mailbox.h"
#include "backend/protocol/Wire.h"
#include "backend/remote/CopyRules.h"
#include "backend/remote/Outbox.h"
#include "backend/remote/WebSocketConnection.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QUuid>

namespace Backend {

namespace {

constexpr char kTokenFile[] = "signin.token";
constexpr char kUserKey[] = "user";
constexpr char kOwnerKey[] = "owner";
constexpr char kAddressKey[] = "address:";
constexpr char kFileOwnerKey[] = "file-owner:";

const QString kOp = QStringLiteral("op");
const QString kStatus = QStringLiteral("status");

Status Offline()
{
    return Status::Fail(Error::Unavailable, QStringLiteral("the server cannot be reached"));
}

QString NewWriteId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString LocalAddress(const QString& path)
{
    return QString::fromLatin1(FileStorage::kScheme) + QStringLiteral(":/") + path;
}

// A write of the outbox as the copy applies it.
std::optional<DatabaseCore::Write> CopyWrite(const QJsonObject& request)
{
    DatabaseCore::Write write{Identity::None(), Path(request.value(QLatin1String("path")).toString()), {}, {}, {}};
    write.asBackend = true;
    if (request.contains(QLatin1String("set"))) {
        write.updates = {{QString(), request.value(QLatin1String("set"))}};
    } else if (request.contains(QLatin1String("raw"))) {
        write.raw = request.value(QLatin1String("raw")).toString().toUtf8();
    } else if (auto updates = Wire::DecodeUpdates(request.value(QLatin1String("updates")))) {
        write.updates = *updates;
    } else {
        return std::nullopt;
    }
    return write;
}

bool Unbounded(const Query& query)
{
    return query.Limit() == 0 && !query.Start() && !query.End();
}

} // namespace

class RemoteClient;

// ---- The database -------------------------------------------------------------------------------

class RemoteDatabase final : public Database {
public:
    explicit RemoteDatabase(RemoteClient& client) : client_(client) {}
    Identity Caller() const override;
    QFuture<ReadResult> Read(const Query& query) override;
    QFuture<WriteResult> Set(const Path& path, const QJsonValue& value) override;
    QFuture<WriteResult> SetRawJson(const Path& path, const QByteArray& json) override;
    QFuture<WriteResult> Update(const Path& base, const Updates& updates) override;
    QFuture<TransactionResult> RunTransaction(const Path& path, TransactionFunction function) override;
    Subscription ListenValue(const Path& path, QObject* context,
                             std::function<void(const ValueEvent&)> callback) override;
    Subscription ListenChildren(const Query& query, QObject* context,
                                std::function<void(const ChildEvent&)> callback) override;

private:
    RemoteClient& client_;
};

class RemoteFiles final : public FileStorage {
public:
    explicit RemoteFiles(RemoteClient& client) : client_(client) {}
    QFuture<UploadResult> Upload(const QString& path, const QByteArray& bytes) override;
    QFuture<DownloadResult> Download(const QString& address) override;
    QFuture<WriteResult> Remove(const QString& path) override;
    bool IsOwnAddress(const QString& address) const override;

private:
    RemoteClient& client_;
};

class RemoteAuth final : public Auth {
public:
    explicit RemoteAuth(RemoteClient& client) : client_(client) {}
    AuthUser CurrentUser() const override;
    QFuture<AuthResult> CreateUser(const QString& email, const QString& password) override;
    QFuture<AuthResult> SignIn(const Credential& credential) override;
    QFuture<AuthResult> Link(const Credential& credential) override;
    QFuture<AuthResult> Reauthenticate(const Credential& credential) override;
    void SignOut() override;
    QFuture<AuthResult> Reload() override;
    QFuture<AuthResult> UpdatePassword(const QString& newPassword) override;
    QFuture<AuthResult> UpdateEmail(const QString& newEmail) override;
    QFuture<AuthResult> UpdatePhoneNumber(const Credential& phone) override;
    QFuture<AuthResult> UpdateProfile(const QString& displayName, const QString& photoUrl) override;
    QFuture<AuthResult> ConfirmPhoneNumber(const Credential& phone) override;
    QFuture<CodeRequest> SendPhoneCode(const QString& phoneNumber) override;
    QFuture<AuthResult> SendPasswordReset(const QString& email) override;
    QFuture<AuthResult> SendEmailVerification() override;
    QFuture<AuthResult> ConfirmPasswordReset(const QString& linkCode, const QString& newPassword) override;
    QFuture<AuthResult> ApplyEmailVerification(const QString& linkCode) override;
    QFuture<EmailCheck> IsEmailRegistered(const QString& email) override;

    void Changed() { emit userChanged(); }

private:
    QFuture<AuthResult> Call(const QString& name, QJsonObject arguments);
    RemoteClient& client_;
};

// ---- The client ---------------------------------------------------------------------------------

class RemoteClient final : public Client, public QObject {
public:
    explicit RemoteClient(const RemoteOptions& options);
    ~RemoteClient() override;

    QFuture<DependencyCheck> CheckDependencies() override;
    Database& Db() override { return db_; }
    FileStorage& Files() override { return files_; }
    Auth& Accounts() override { return auth_; }

    // What the facades ask of it.
    Identity Caller() const { return Identity::User(user_.uid); }
    const AuthUser& User() const { return user_; }
    QFuture<ReadResult> Read(const Query& query);
    QFuture<WriteResult> Write(const Path& path, QJsonObject request);
    QFuture<TransactionResult> RunTransaction(const Path& path, TransactionFunction function);
    Subscription Listen(const Query& query, bool children, std::function<void(const ValueEvent&)> onValue,
                        std::function<void(const ChildEvent&)> onChild, QObject* context);
    QFuture<UploadResult> Upload(const QString& path, const QByteArray& bytes);
    QFuture<DownloadResult> Download(const QString& address);
    QFuture<WriteResult> RemoveFile(const QString& path);
    bool IsOwnAddress(const QString& address) const;
    // Who first stored a picture from this device (null when nobody has), for the rules' first look.
    QString FileOwner(const QString& path) const
    {
        // Kept as "=" and the uid, so that a guest's empty uid is told from nobody.
        const QByteArray kept = outbox_.Kept(QString::fromLatin1(kFileOwnerKey) + path);
        return kept.isEmpty() ? QString() : QString::fromUtf8(kept.mid(1));
    }
    template <typename T>
    QFuture<T> AuthCall(const QString& name, QJsonObject arguments, std::function<T(const QJsonObject&)> decode,
                        std::function<T(const Status&)> fail);
    void SignOut();

private:
    enum class State { Closed, Connecting, Greeting, Ready };
    using Reply = std::function<void(const Status&, const QJsonObject&)>;

    class Listeners final : public Subscription::Owner {
    public:
        struct Entry {
            QPointer<QObject> context;
            Query query;
            bool children = false;
            std::function<void(const ValueEvent&)> onValue;
            std::function<void(const ChildEvent&)> onChild;
            QMetaObject::Connection ended;
            bool following = false; // followed in the copy
        };
        std::function<void(quint64)> stopped;
        QHash<quint64, Entry> entries;
        void Stop(quint64 id) override
        {
            auto it = entries.find(id);
            if (it == entries.end())
                return;
            QObject::disconnect(it->ended);
            entries.erase(it);
            if (stopped)
                stopped(id);
        }
        bool IsActive(quint64 id) const override { return entries.contains(id); }
    };

    // Answers come later on the main thread, in the order they were posted.
    void Post(std::function<void()> work) { QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection); }
    void Schedule(int ms, std::function<void()> work);

    void Connect();
    void OnOpened();
    void OnClosed(const QString& reason);
    void OnFrame(const QByteArray& frame);
    void Request(QJsonObject request, Reply reply);
    void Greet();
    void Reconnect();

    void SetUser(const AuthUser& user);
    void KeepToken(const QString& token);
    // The copy belongs to whoever is signed in (or the guest): it is emptied when that changes.
    void TakeCopy();
    // A signed-in account's copy is enough to start from without the server.
    bool CanStartOffline() const { return !user_.IsNone(); }

    // The copy.
    void Mirror(QList<DatabaseCore::Write> writes, const QList<Path>& paths);
    void Deliver(const QList<DatabaseCore::Delivery>& deliveries);
    void Follow(quint64 id);
    void Attach(quint64 id);
    void Fail(quint64 id, const Status& status);
    void MirrorRead(const Query& query, const QJsonObject& reply);

    // The outbox.
    void Flush();
    void Acknowledged(const Outbox::Entry& entry, const Status& status);
    void Refused(const Outbox::Entry& entry, const Status& status);
    void Uploaded(const Outbox::Entry& entry, const QString& address);

    void AttemptTransaction(std::shared_ptr<QPromise<TransactionResult>> promise, Path path,
                            std::shared_ptr<TransactionFunction> function, QJsonValue current, int attempt);

    RemoteOptions options_;
    RemoteDatabase db_{*this};
    RemoteFiles files_{*this};
    RemoteAuth auth_{*this};
    std::unique_ptr<Connection> connection_;
    Outbox outbox_;
    SqliteStore store_;
    std::unique_ptr<AccessPolicy> rules_;
    std::unique_ptr<DatabaseCore> copy_;
    std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
    QThreadPool transactions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    QFuture<DependencyCheck> check_;
    std::shared_ptr<QPromise<DependencyCheck>> checking_;
    bool usable_ = false; // the start-up check passed
    State state_ = State::Closed;
    int failures_ = 0;
    qint64 nextRequest_ = 1;
    quint64 nextListener_ = 1;
    QHash<qint64, Reply> replies_;
    QSet<QString> sent_; // write ids sent on this connection and not yet answered
    AuthUser user_;
    QString owner_; // whose data the copy holds
    QString token_;
    QString tokenFile_;
};

RemoteClient::RemoteClient(const RemoteOptions& options)
    : options_(options),
      rules_(options.openAccess ? std::unique_ptr<AccessPolicy>(std::make_unique<AllowEverything>())
                                : std::make_unique<CopyRules>(std::make_unique<AccessRules>(SystemClock())))
{
    transactions_.setMaxThreadCount(2);
    listeners_->stopped = [this](quint64 id) {
        if (copy_)
            copy_->Unlisten(id);
        if (state_ == State::Ready)
            Request({{kOp, QStringLiteral("unlisten")}, {QStringLiteral("listener"), qint64(id)}}, {});
    };
}

RemoteClient::~RemoteClient()
{
    alive_.reset(); // what is still under way elsewhere sees the client gone
    listeners_->stopped = nullptr;
    transactions_.waitForDone();
    if (connection_)
        connection_->disconnect(this);
    // Whatever is still waiting for the server stays in the outbox; requests under way fail.
    for (const Reply& reply : std::exchange(replies_, {}))
        if (reply)
            reply(Offline(), {});
    for (auto& entry : listeners_->entries)
        QObject::disconnect(entry.ended);
    listeners_->entries.clear();
}

void RemoteClient::Schedule(int ms, std::function<void()> work)
{
    if (options_.schedule)
        options_.schedule(ms, this, std::move(work));
    else
        QTimer::singleShot(ms, this, std::move(work));
}

QFuture<DependencyCheck> RemoteClient::CheckDependencies()
{
    if (check_.isValid())
        return check_;
    checking_ = NewPromise<DependencyCheck>();
    check_ = checking_->future();
    const QDir dir(options_.dataDir);
    QString message;
    if (!outbox_.Open(dir.absoluteFilePath(QStringLiteral("remote.db")), &message)) {
        Post([this, message] { Fulfil(checking_, DependencyCheck{DependencyStatus::DatabaseUnavailable, message}); });
        return check_;
    }
    switch (store_.Open(dir.absoluteFilePath(QStringLiteral("copy.db")), 0, &message)) {
    case SqliteStore::OpenOutcome::Ok: break;
    case SqliteStore::OpenOutcome::Damaged:
    case SqliteStore::OpenOutcome::TooNew:
    case SqliteStore::OpenOutcome::MigrationFailed:
        // Only a copy: start again from the server rather than refuse to start.
        qWarning().noquote() << "Remote: the local copy cannot be used and is made afresh:" << message;
        QFile::remove(dir.absoluteFilePath(QStringLiteral("copy.db")));
        outbox_.ForgetHeld();
        if (store_.Open(dir.absoluteFilePath(QStringLiteral("copy.db")), 0, &message) == SqliteStore::OpenOutcome::Ok)
            break;
        [[fallthrough]];
    case SqliteStore::OpenOutcome::CannotOpen:
        Post([this, message] { Fulfil(checking_, DependencyCheck{DependencyStatus::DatabaseUnavailable, message}); });
        return check_;
    }
    copy_ = std::make_unique<DatabaseCore>(store_, *rules_);
    owner_ = QString::fromUtf8(outbox_.Kept(QString::fromLatin1(kOwnerKey)));
    tokenFile_ = dir.absoluteFilePath(QString::fromLatin1(kTokenFile));
    QFile file(tokenFile_);
    if (file.open(QIODevice::ReadOnly))
        token_ = QString::fromLatin1(file.readAll().trimmed());
    const QJsonObject kept = QJsonDocument::fromJson(outbox_.Kept(QString::fromLatin1(kUserKey))).object();
    if (!token_.isEmpty() && !kept.isEmpty())
        user_ = Wire::DecodeUser(kept);
    TakeCopy();

    connection_ = options_.connection ? options_.connection() : std::make_unique<WebSocketConnection>(options_.server);
    QObject::connect(connection_.get(), &Connection::opened, this, [this] { OnOpened(); });
    QObject::connect(connection_.get(), &Connection::closed, this, [this](const QString& r) { OnClosed(r); });
    QObject::connect(connection_.get(), &Connection::received, this, [this](const QByteArray& f) { OnFrame(f); });
    line_.SetOnline(false);
    if (CanStartOffline()) {
        // The account's copy is there: start from it if the server keeps us waiting.
        Schedule(options_.startWaitMs, [this] {
            if (checking_) {
                usable_ = true;
                Fulfil(std::exchange(checking_, {}), DependencyCheck{});
            }
        });
    }
    Connect();
    return check_;
}

// ---- Connection life ----------------------------------------------------------------------------

void RemoteClient::Connect()
{
    state_ = State::Connecting;
    connection_->Open();
}

void RemoteClient::OnOpened()
{
    state_ = State::Greeting;
    Greet();
}

void RemoteClient::Greet()
{
    QJsonObject hello{{kOp, QStringLiteral("hello")}, {QStringLiteral("version"), Wire::kVersion}};
    if (!token_.isEmpty())
        hello.insert(QStringLiteral("token"), token_);
    Request(hello, [this](const Status& status, const QJsonObject& reply) {
        if (!status.IsOk()) {
            qWarning().noquote() << "Remote: the server turned the greeting down:" << status.ToString();
            connection_->Close();
            return;
        }
        const QJsonValue user = reply.value(QLatin1String("user"));
        if (reply.value(QLatin1String("signedOut")).toBool() || (!token_.isEmpty() && !user.isObject())) {
            KeepToken({});
            SetUser({});
        } else if (user.isObject()) {
            SetUser(Wire::DecodeUser(user));
        }
        state_ = State::Ready;
        failures_ = 0;
        line_.SetOnline(true);
        if (checking_) {
            usable_ = true;
            Fulfil(std::exchange(checking_, {}), DependencyCheck{});
        }
        // The waiting writes go first, so that what the listeners read back holds them.
        Flush();
        for (auto it = listeners_->entries.keyBegin(); it != listeners_->entries.keyEnd(); ++it)
            Attach(*it);
    });
}

void RemoteClient::OnClosed(const QString& reason)
{
    const bool wasReady = state_ == State::Ready;
    state_ = State::Closed;
    line_.SetOnline(false);
    sent_.clear();
    for (const Reply& reply : std::exchange(replies_, {}))
        if (reply)
            reply(Offline(), {});
    if (wasReady)
        qWarning().noquote() << "Remote: lost the server:" << reason;
    if (checking_ && !CanStartOffline()) {
        // Nothing to start from: the app learns that the server is not there.
        Fulfil(std::exchange(checking_, {}),
               DependencyCheck{DependencyStatus::ServerUnreachable, reason.isEmpty() ? Offline().message : reason});
        return;
    }
    if (!checking_ && !usable_)
        return;
    Reconnect();
}

void RemoteClient::Reconnect()
{
    const int ceiling =
        int(std::min<qint64>(options_.maxRetryMs, qint64(options_.firstRetryMs) << std::min(failures_, 20)));
    ++failures_;
    const int wait = ceiling / 2 + int(QRandomGenerator::global()->bounded(ceiling / 2 + 1));
    Schedule(wait, [this] {
        if (state_ == State::Closed)
            Connect();
    });
}

void RemoteClient::Request(QJsonObject request, Reply reply)
{
    if (state_ != State::Ready && state_ != State::Greeting) {
        if (reply)
            Post([reply] { reply(Offline(), {}); });
        return;
    }
    const qint64 id = nextRequest_++;
    request.insert(QStringLiteral("id"), id);
    replies_.insert(id, std::move(reply));
    connection_->Send(Wire::Frame(request));
}

void RemoteClient::OnFrame(const QByteArray& frame)
{
    const std::optional<QJsonObject> parsed = Wire::ParseFrame(frame);
    if (!parsed) {
        qWarning() << "Remote: the server sent a frame that does not parse; reconnecting";
        connection_->Close();
        return;
    }
    const QJsonObject& object = *parsed;
    if (object.contains(QLatin1String("re"))) {
        const Reply reply = replies_.take(object.value(QLatin1String("re")).toInteger());
        if (reply)
            reply(Wire::DecodeStatus(object.value(kStatus)), object);
        return;
    }
    const QString push = object.value(QLatin1String("push")).toString();
    if (push == QLatin1String("signedOut")) {
        KeepToken({});
        SetUser({});
        return;
    }
    const quint64 id = quint64(object.value(QLatin1String("listener")).toInteger());
    auto it = listeners_->entries.find(id);
    if (it == listeners_->entries.end())
        return;
    const Status status = Wire::DecodeStatus(object.value(kStatus));
    if (!status.IsOk()) {
        Fail(id, status);
        return;
    }
    const Path path = it->query.GetPath();
    if (push == QLatin1String("value")) {
        DatabaseCore::Write write{Identity::None(), path, {{QString(), object.value(QLatin1String("value"))}}, {}, {}};
        write.asBackend = true;
        Mirror({write}, {path});
        return;
    }
    if (push != QLatin1String("children"))
        return;
    QList<DatabaseCore::Write> writes;
    QList<Path> paths;
    for (const QJsonValue& e : object.value(QLatin1String("events")).toArray()) {
        const ChildEvent event = Wire::DecodeChildEvent(e);
        if (!event.status.IsOk())
            continue;
        // A child that only left a bounded range is still there; only an unbounded one tells of
        // a removal.
        if (event.type == ChildEventType::Removed && !Unbounded(it->query))
            continue;
        const Path child = path.Child(event.snapshot.Key());
        DatabaseCore::Write write{
            Identity::None(),
            child,
            {{QString(), event.type == ChildEventType::Removed ? QJsonValue() : event.snapshot.Value()}},
            {},
            {}};
        write.asBackend = true;
        writes.append(write);
        paths.append(child);
    }
    if (!writes.isEmpty())
        Mirror(writes, paths);
}

// ---- The account --------------------------------------------------------------------------------

void RemoteClient::KeepToken(const QString& token)
{
    token_ = token;
    if (token.isEmpty()) {
        QFile::remove(tokenFile_);
        return;
    }
    if (!Secrets::WriteOwnerOnlyFile(tokenFile_, token.toLatin1()))
        qWarning() << "Remote: cannot keep the sign-in on this device";
}

void RemoteClient::SetUser(const AuthUser& user)
{
    const bool other = user.uid != user_.uid;
    user_ = user;
    outbox_.Keep(QString::fromLatin1(kUserKey),
                 user.IsNone() ? QByteArray("{}") : QJsonDocument(Wire::Encode(user)).toJson(QJsonDocument::Compact));
    if (!other) {
        auth_.Changed();
        return;
    }
    TakeCopy();
    auth_.Changed();
    if (state_ == State::Ready) {
        // The server's listeners spoke as the one before: each is made again under the new one.
        for (auto it = listeners_->entries.keyBegin(); it != listeners_->entries.keyEnd(); ++it) {
            Request({{kOp, QStringLiteral("unlisten")}, {QStringLiteral("listener"), qint64(*it)}}, {});
            Attach(*it);
        }
        Flush();
    }
}

void RemoteClient::TakeCopy()
{
    if (user_.uid == owner_ || !copy_)
        return;
    // The copy is one account's (or a guest's): another's data does not stay on the phone under it.
    DatabaseCore::Write wipe{Identity::None(), Path(), {{QString(), QJsonValue()}}, {}, {}};
    wipe.asBackend = true;
    copy_->Apply({wipe});
    Deliver(copy_->TakeDeliveries());
    outbox_.ForgetHeld();
    owner_ = user_.uid;
    outbox_.Keep(QString::fromLatin1(kOwnerKey), owner_.toUtf8());
}

void RemoteClient::SignOut()
{
    if (state_ == State::Ready)
        Request({{kOp, QStringLiteral("auth")}, {QStringLiteral("call"), QStringLiteral("SignOut")}}, {});
    KeepToken({});
    SetUser({});
}

template <typename T>
QFuture<T> RemoteClient::AuthCall(const QString& name, QJsonObject arguments,
                                  std::function<T(const QJsonObject&)> decode, std::function<T(const Status&)> fail)
{
    auto promise = NewPromise<T>();
    if (!usable_ || state_ != State::Ready) {
        Post([promise, fail] { Fulfil(promise, fail(Offline())); });
        return promise->future();
    }
    arguments.insert(kOp, QStringLiteral("auth"));
    arguments.insert(QStringLiteral("call"), name);
    Request(arguments, [this, promise, decode, fail](const Status& status, const QJsonObject& reply) {
        if (!status.IsOk()) {
            Fulfil(promise, fail(status));
            return;
        }
        const QString token = reply.value(QLatin1String("token")).toString();
        if (!token.isEmpty())
            KeepToken(token);
        const QJsonObject result = reply.value(QLatin1String("result")).toObject();
        if (result.contains(QLatin1String("user"))) {
            const AuthResult outcome = Wire::DecodeAuthResult(result);
            if (outcome.IsOk() && !outcome.user.IsNone())
                SetUser(outcome.user);
        }
        Fulfil(promise, decode(result));
    });
    return promise->future();
}

// ---- The copy -----------------------------------------------------------------------------------

void RemoteClient::Mirror(QList<DatabaseCore::Write> writes, const QList<Path>& paths)
{
    if (!copy_)
        return;
    // The waiting writes stay over what the server showed, until it has them.
    for (const Outbox::Entry& entry : outbox_.Pending()) {
        if (entry.uid != user_.uid || !entry.bytes.isNull())
            continue;
        const Path at(entry.request.value(QLatin1String("path")).toString());
        const bool touches =
            std::any_of(paths.begin(), paths.end(), [&](const Path& p) { return at.IsWithin(p) || p.IsWithin(at); });
        if (touches)
            if (auto write = CopyWrite(entry.request))
                writes.append(*write);
    }
    copy_->Apply(std::move(writes));
    Deliver(copy_->TakeDeliveries());
}

void RemoteClient::Deliver(const QList<DatabaseCore::Delivery>& deliveries)
{
    if (deliveries.isEmpty())
        return;
    Post([this, deliveries] {
        for (const DatabaseCore::Delivery& d : deliveries) {
            auto it = listeners_->entries.find(d.listener);
            if (it == listeners_->entries.end() || !it->context)
                continue;
            if (const ValueEvent* value = std::get_if<ValueEvent>(&d.events)) {
                if (it->onValue)
                    it->onValue(*value);
                continue;
            }
            for (const ChildEvent& event : std::get<QList<ChildEvent>>(d.events)) {
                auto at = listeners_->entries.find(d.listener);
                if (at == listeners_->entries.end() || !at->context)
                    break;
                if (auto callback = at->onChild)
                    callback(event);
            }
        }
    });
}

void RemoteClient::Follow(quint64 id)
{
    auto it = listeners_->entries.find(id);
    if (it == listeners_->entries.end() || it->following || !copy_)
        return;
    it->following = true;
    Deliver({copy_->Listen(id, Caller(), it->query, it->children)});
}

void RemoteClient::Fail(quint64 id, const Status& status)
{
    auto it = listeners_->entries.find(id);
    if (it == listeners_->entries.end())
        return;
    auto onValue = it->onValue;
    auto onChild = it->onChild;
    QPointer<QObject> context = it->context;
    listeners_->Stop(id);
    Post([status, onValue, onChild, context] {
        if (!context)
            return;
        if (onValue)
            onValue(ValueEvent{status, {}});
        if (onChild)
            onChild(ChildEvent{status, ChildEventType::Added, {}, {}});
    });
}

void RemoteClient::MirrorRead(const Query& query, const QJsonObject& reply)
{
    const Path path = query.GetPath();
    QList<DatabaseCore::Write> writes;
    QList<Path> paths;
    auto add = [&](const Path& at, const QJsonValue& value) {
        DatabaseCore::Write write{Identity::None(), at, {{QString(), value}}, {}, {}};
        write.asBackend = true;
        writes.append(write);
        paths.append(at);
    };
    if (query.IsPlain()) {
        add(path, reply.value(QLatin1String("value")));
        outbox_.Hold(path);
    } else {
        QJsonObject whole;
        for (const QJsonValue& pair : reply.value(QLatin1String("children")).toArray()) {
            const QJsonArray child = pair.toArray();
            if (Unbounded(query))
                whole.insert(child.at(0).toString(), child.at(1));
            else
                add(path.Child(child.at(0).toString()), child.at(1));
        }
        if (Unbounded(query)) {
            add(path, whole.isEmpty() ? QJsonValue() : QJsonValue(whole));
            outbox_.Hold(path);
        }
    }
    Mirror(writes, paths);
}

void RemoteClient::Attach(quint64 id)
{
    auto it = listeners_->entries.find(id);
    if (it == listeners_->entries.end())
        return;
    const Query query = it->query;
    const bool children = it->children;
    Request({{kOp, QStringLiteral("read")}, {QStringLiteral("query"), Wire::Encode(query)}},
            [this, id, query](const Status& status, const QJsonObject& reply) {
                if (!listeners_->entries.contains(id))
                    return;
                if (status.error == Error::Unavailable)
                    return; // the connection went; it is attached again on the next
                if (!status.IsOk()) {
                    Fail(id, status);
                    return;
                }
                MirrorRead(query, reply);
                Follow(id);
            });
    Request({{kOp, QStringLiteral("listen")},
             {QStringLiteral("listener"), qint64(id)},
             {QStringLiteral("query"), Wire::Encode(query)},
             {QStringLiteral("children"), children}},
            [this, id](const Status& status, const QJsonObject&) {
                if (!status.IsOk() && status.error != Error::Unavailable)
                    Fail(id, status);
            });
}

Subscription RemoteClient::Listen(const Query& query, bool children, std::function<void(const ValueEvent&)> onValue,
                                  std::function<void(const ChildEvent&)> onChild, QObject* context)
{
    Q_ASSERT(context);
    const quint64 id = nextListener_++;
    Listeners::Entry entry{context, query, children, std::move(onValue), std::move(onChild), {}, false};
    std::weak_ptr<Listeners> weak = listeners_;
    entry.ended = QObject::connect(context, &QObject::destroyed, this, [weak, id] {
        if (auto l = weak.lock())
            l->Stop(id);
    });
    listeners_->entries.insert(id, std::move(entry));
    if (!query.IsValid())
        Fail(id, Status::Fail(query.GetPath().IsValid() ? Error::InvalidQuery : Error::InvalidPath, query.Error()));
    else if (!usable_)
        Fail(id, Offline());
    else if (state_ == State::Ready)
        Attach(id);
    else if (outbox_.Holds(query.GetPath()))
        Follow(id); // the server hears of it once it is back
    else
        Fail(id, Offline());
    return Subscription(listeners_, id);
}

QFuture<ReadResult> RemoteClient::Read(const Query& query)
{
    auto promise = NewPromise<ReadResult>();
    auto fromCopy = [this, query, promise](const Status& why) {
        if (query.IsValid() && outbox_.Holds(query.GetPath()))
            Fulfil(promise, copy_->Read(Caller(), query));
        else
            Fulfil(promise, ReadResult{why, {}});
    };
    if (!query.IsValid()) {
        const Status invalid =
            Status::Fail(query.GetPath().IsValid() ? Error::InvalidQuery : Error::InvalidPath, query.Error());
        Post([promise, invalid] { Fulfil(promise, ReadResult{invalid, {}}); });
        return promise->future();
    }
    if (!usable_ || state_ != State::Ready) {
        Post([fromCopy] { fromCopy(Offline()); });
        return promise->future();
    }
    Request({{kOp, QStringLiteral("read")}, {QStringLiteral("query"), Wire::Encode(query)}},
            [this, query, promise, fromCopy](const Status& status, const QJsonObject& reply) {
                if (status.error == Error::Unavailable) {
                    fromCopy(status);
                    return;
                }
                if (!status.IsOk()) {
                    Fulfil(promise, ReadResult{status, {}});
                    return;
                }
                MirrorRead(query, reply);
                ReadResult result;
                if (query.IsPlain()) {
                    result.snapshot = Snapshot(query.GetPath().Key(), reply.value(QLatin1String("value")));
                } else {
                    QList<Snapshot> children;
                    for (const QJsonValue& pair : reply.value(QLatin1String("children")).toArray())
                        children.append(Snapshot(pair.toArray().at(0).toString(), pair.toArray().at(1)));
                    result.snapshot = Snapshot(query.GetPath().Key(), std::move(children));
                }
                // After the listeners have heard of what it brought.
                Post([promise, result] { Fulfil(promise, result); });
            });
    return promise->future();
}

// ---- The outbox ---------------------------------------------------------------------------------

QFuture<WriteResult> RemoteClient::Write(const Path& path, QJsonObject request)
{
    auto promise = NewPromise<WriteResult>();
    auto answer = [this, promise](const Status& status) {
        if (!status.IsOk())
            qCritical().noquote() << "Backend: write refused:" << status.ToString();
        Post([promise, status] { Fulfil(promise, WriteResult{status}); });
    };
    if (!usable_) {
        answer(Offline());
        return promise->future();
    }
    request.insert(QStringLiteral("path"), path.ToString());
    // Checked by the copy first: a write it refuses as malformed never reaches the outbox.
    std::optional<DatabaseCore::Write> write = CopyWrite(request);
    if (!write) {
        answer(Status::Fail(Error::InvalidData, QStringLiteral("an update that does not encode")));
        return promise->future();
    }
    // As the caller, under the rules: what they refuse never reaches the outbox.
    write->caller = Caller();
    write->asBackend = false;
    Outbox::Entry entry{0, NewWriteId(), user_.uid, request, {}};
    entry.request.insert(QStringLiteral("writeId"), entry.writeId);
    if (const Status kept = outbox_.Add(entry); !kept.IsOk()) {
        answer(kept);
        return promise->future();
    }
    const QList<DatabaseCore::WriteOutcome> outcome = copy_->Apply({*write});
    if (!outcome.first().status.IsOk()) {
        outbox_.Remove(entry.writeId);
        answer(outcome.first().status);
        return promise->future();
    }
    Deliver(copy_->TakeDeliveries());
    answer(Status::Ok());
    Flush();
    return promise->future();
}

void RemoteClient::Flush()
{
    if (state_ != State::Ready)
        return;
    for (const Outbox::Entry& entry : outbox_.Pending()) {
        if (entry.uid != user_.uid)
            continue; // held back until its user signs in again
        if (sent_.contains(entry.writeId)) {
            if (!entry.bytes.isNull())
                return; // later writes may name the picture's address: they wait for it
            continue;
        }
        sent_.insert(entry.writeId);
        if (!entry.bytes.isNull()) {
            const QString path = entry.request.value(QLatin1String("path")).toString();
            std::weak_ptr<bool> alive = alive_;
            connection_->Upload(path, entry.bytes, token_,
                                [this, alive, entry](const Status& status, const QString& address) {
                                    if (alive.expired())
                                        return;
                                    if (status.IsOk())
                                        Uploaded(entry, address);
                                    else
                                        Acknowledged(entry, status);
                                });
            return;
        }
        QJsonObject request = entry.request;
        if (!request.contains(kOp))
            request.insert(kOp, QStringLiteral("write"));
        Request(request, [this, entry](const Status& status, const QJsonObject&) { Acknowledged(entry, status); });
    }
}

void RemoteClient::Acknowledged(const Outbox::Entry& entry, const Status& status)
{
    sent_.remove(entry.writeId);
    if (status.error == Error::Unavailable) {
        // Not applied, or not known to be: it goes again, with the same id, once the server is back.
        if (!entry.bytes.isNull() && state_ == State::Ready)
            Schedule(options_.firstRetryMs, [this] { Flush(); });
        return;
    }
    outbox_.Remove(entry.writeId);
    if (!status.IsOk())
        Refused(entry, status);
    Flush();
}

void RemoteClient::Uploaded(const Outbox::Entry& entry, const QString& address)
{
    sent_.remove(entry.writeId);
    const QString path = entry.request.value(QLatin1String("path")).toString();
    const QString local = LocalAddress(path);
    outbox_.Keep(QString::fromLatin1(kAddressKey) + path, address.toUtf8());
    // The writes that name the picture by the address it was given here now name the server's.
    for (const Outbox::Entry& later : outbox_.Pending()) {
        if (later.seq <= entry.seq || !later.bytes.isNull())
            continue;
        const QByteArray text = QJsonDocument(later.request).toJson(QJsonDocument::Compact);
        const QByteArray quoted = QJsonDocument(QJsonArray{local}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        if (!text.contains(quoted))
            continue;
        const QByteArray replacement =
            QJsonDocument(QJsonArray{address}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        QByteArray changed = text;
        changed.replace(quoted, replacement);
        outbox_.Replace(later.writeId, QJsonDocument::fromJson(changed).object());
    }
    outbox_.Remove(entry.writeId);
    Flush();
}

void RemoteClient::Refused(const Outbox::Entry& entry, const Status& status)
{
    const QString path = entry.request.value(QLatin1String("path")).toString();
    qCritical().noquote() << "Backend: the server refused a kept write to" << path << status.ToString();
    emit line_.writeRefused(path, status.message);
    if (!entry.bytes.isNull() || !copy_)
        return;
    // Taken back from the copy: what the server has there now, or nothing if it shows nothing.
    const Query query{Path(path)};
    Request({{kOp, QStringLiteral("read")}, {QStringLiteral("query"), Wire::Encode(query)}},
            [this, query](const Status& read, const QJsonObject& reply) {
                if (read.error == Error::Unavailable)
                    return;
                MirrorRead(query, read.IsOk() ? reply : QJsonObject{});
            });
}

// ---- Transactions -------------------------------------------------------------------------------

QFuture<TransactionResult> RemoteClient::RunTransaction(const Path& path, TransactionFunction function)
{
    auto promise = NewPromise<TransactionResult>();
    if (!usable_ || state_ != State::Ready) {
        Post([promise] { Fulfil(promise, TransactionResult{Offline(), false, {}, 0}); });
        return promise->future();
    }
    if (!path.IsValid()) {
        Post([promise, path] {
            Fulfil(promise, TransactionResult{Status::Fail(Error::InvalidPath, path.Error()), false, {}, 0});
        });
        return promise->future();
    }
    auto shared = std::make_shared<TransactionFunction>(std::move(function));
    Request({{kOp, QStringLiteral("read")}, {QStringLiteral("query"), Wire::Encode(Query(path))}},
            [this, promise, path, shared](const Status& status, const QJsonObject& reply) {
                if (!status.IsOk()) {
                    Fulfil(promise, TransactionResult{status, false, {}, 0});
                    return;
                }
                AttemptTransaction(promise, path, shared, reply.value(QLatin1String("value")), 1);
            });
    return promise->future();
}

void RemoteClient::AttemptTransaction(std::shared_ptr<QPromise<TransactionResult>> promise, Path path,
                                      std::shared_ptr<TransactionFunction> function, QJsonValue current, int attempt)
{
    // The function runs away from the main thread, as the contract says.
    std::weak_ptr<bool> alive = alive_;
    transactions_.start([this, alive, promise, path, function, current, attempt] {
        TransactionStep step;
        Status thrown;
        try {
            step = (*function)(current);
        } catch (const std::exception& e) {
            thrown = Status::Fail(Error::InvalidData,
                                  QStringLiteral("transaction function threw: %1").arg(QString::fromUtf8(e.what())));
        } catch (...) {
            thrown = Status::Fail(Error::InvalidData, QStringLiteral("transaction function threw"));
        }
        if (alive.expired())
            return;
        QMetaObject::invokeMethod(this, [this, alive, promise, path, function, current, attempt, step, thrown] {
            if (alive.expired())
                return;
            const Snapshot seen(path.Key(), current);
            if (!thrown.IsOk()) {
                Fulfil(promise, TransactionResult{thrown, false, seen, attempt});
                return;
            }
            if (!step.commit) {
                Fulfil(promise, TransactionResult{Status::Fail(Error::Aborted, QStringLiteral("the transaction "
                                                                                              "function declined")),
                                                  false, seen, attempt});
                return;
            }
            const QJsonObject request{{kOp, QStringLiteral("write")},
                                      {QStringLiteral("writeId"), NewWriteId()},
                                      {QStringLiteral("path"), path.ToString()},
                                      {QStringLiteral("set"), step.value},
                                      {QStringLiteral("expected"), current.isUndefined() ? QJsonValue() : current}};
            Request(request, [this, promise, path, function, attempt, seen](const Status& status,
                                                                            const QJsonObject& reply) {
                if (!status.IsOk()) {
                    Fulfil(promise, TransactionResult{status, false, seen, attempt});
                    return;
                }
                const QJsonValue now = reply.value(QLatin1String("current"));
                if (!reply.value(QLatin1String("conflict")).toBool()) {
                    DatabaseCore::Write write{Identity::None(), path, {{QString(), now}}, {}, {}};
                    write.asBackend = true;
                    Mirror({write}, {path});
                    const TransactionResult done{Status::Ok(), true, Snapshot(path.Key(), now), attempt};
                    Post([promise, done] { Fulfil(promise, done); });
                    return;
                }
                if (attempt >= Database::kMaxAttempts) {
                    Fulfil(promise, TransactionResult{Status::Fail(Error::TooManyRetries,
                                                                   QStringLiteral("the value kept changing after %1 "
                                                                                  "attempts")
                                                                       .arg(Database::kMaxAttempts)),
                                                      false, Snapshot(path.Key(), now), attempt});
                    return;
                }
                AttemptTransaction(promise, path, function, now, attempt + 1);
            });
        });
    });
}

// ---- Pictures -----------------------------------------------------------------------------------

QFuture<UploadResult> RemoteClient::Upload(const QString& path, const QByteArray& bytes)
{
    auto promise = NewPromise<UploadResult>();
    Status status;
    if (const QString problem = FileStorage::CheckPath(path); !problem.isEmpty())
        status = Status::Fail(Error::InvalidPath, problem);
    else if (bytes.size() > Wire::kMaxPictureBytes)
        status = Status::Fail(Error::InvalidData, QStringLiteral("a picture above 5 MB"));
    else if (!usable_)
        status = Offline();
    else
        status = rules_->CanWriteFile(Caller(), path, FileOwner(path));
    Outbox::Entry entry{0, NewWriteId(), user_.uid, {{QStringLiteral("path"), path}}, bytes};
    if (entry.bytes.isNull())
        entry.bytes = QByteArray("");
    if (status.IsOk())
        status = outbox_.Add(entry);
    if (status.IsOk() && FileOwner(path).isNull())
        outbox_.Keep(QString::fromLatin1(kFileOwnerKey) + path, "=" + user_.uid.toUtf8());
    // The run goes on at once with an address of this device, which becomes the server's in
    // every waiting write that names it once the picture is there.
    const UploadResult result{status, status.IsOk() ? LocalAddress(path) : QString()};
    Post([promise, result] { Fulfil(promise, result); });
    if (status.IsOk())
        Flush();
    return promise->future();
}

QFuture<DownloadResult> RemoteClient::Download(const QString& address)
{
    auto promise = NewPromise<DownloadResult>();
    auto answer = [this, promise](const DownloadResult& result) {
        Post([promise, result] { Fulfil(promise, result); });
    };
    QString remote = address;
    const QString prefix = LocalAddress(QString());
    if (address.startsWith(prefix)) {
        const QString path = address.mid(prefix.size());
        if (const QString problem = FileStorage::CheckPath(path); !problem.isEmpty()) {
            answer({Status::Fail(Error::InvalidPath, problem), {}});
            return promise->future();
        }
        if (const Status allowed = rules_->CanReadFile(Caller(), path, FileOwner(path)); !allowed.IsOk()) {
            answer({allowed, {}});
            return promise->future();
        }
        const QList<Outbox::Entry> pending = outbox_.Pending();
        // The newest word on the path: a picture waiting to go, or its removal.
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
            const bool file = !it->bytes.isNull() || it->request.value(kOp) == QLatin1String("removeFile");
            if (!file || it->request.value(QLatin1String("path")).toString() != path)
                continue;
            if (!it->bytes.isNull())
                answer({Status::Ok(), it->bytes});
            else
                answer({Status::Fail(Error::NotFound, QStringLiteral("no such picture")), {}});
            return promise->future();
        }
        remote = QString::fromUtf8(outbox_.Kept(QString::fromLatin1(kAddressKey) + path));
        if (remote.isEmpty()) {
            answer({Status::Fail(Error::NotFound, QStringLiteral("no such picture")), {}});
            return promise->future();
        }
    } else if (!connection_ || !connection_->IsOwnAddress(address)) {
        answer({Status::Fail(Error::InvalidPath, QStringLiteral("not an address of this server")), {}});
        return promise->future();
    }
    if (!usable_ || state_ != State::Ready) {
        answer({Offline(), {}});
        return promise->future();
    }
    std::weak_ptr<bool> alive = alive_;
    connection_->Download(remote, token_, [alive, answer](const Status& status, const QByteArray& bytes) {
        if (!alive.expired())
            answer({status, bytes});
    });
    return promise->future();
}

QFuture<WriteResult> RemoteClient::RemoveFile(const QString& path)
{
    auto promise = NewPromise<WriteResult>();
    Status status;
    if (const QString problem = FileStorage::CheckPath(path); !problem.isEmpty())
        status = Status::Fail(Error::InvalidPath, problem);
    else if (!usable_)
        status = Offline();
    else
        status = rules_->CanWriteFile(Caller(), path, FileOwner(path));
    Outbox::Entry entry{
        0, NewWriteId(), user_.uid, {{kOp, QStringLiteral("removeFile")}, {QStringLiteral("path"), path}}, {}};
    if (status.IsOk())
        status = outbox_.Add(entry);
    if (status.IsOk())
        outbox_.Keep(QString::fromLatin1(kAddressKey) + path, {}); // its address names nothing now
    Post([promise, status] { Fulfil(promise, WriteResult{status}); });
    if (status.IsOk())
        Flush();
    return promise->future();
}

bool RemoteClient::IsOwnAddress(const QString& address) const
{
    return address.startsWith(LocalAddress(QString())) || (connection_ && connection_->IsOwnAddress(address));
}

// ---- The facades --------------------------------------------------------------------------------

Identity RemoteDatabase::Caller() const
{
    return client_.Caller();
}
QFuture<ReadResult> RemoteDatabase::Read(const Query& query)
{
    return client_.Read(query);
}
QFuture<WriteResult> RemoteDatabase::Set(const Path& path, const QJsonValue& value)
{
    return client_.Write(path, {{QStringLiteral("set"), value.isUndefined() ? QJsonValue() : value}});
}
QFuture<WriteResult> RemoteDatabase::SetRawJson(const Path& path, const QByteArray& json)
{
    return client_.Write(path, {{QStringLiteral("raw"), QString::fromUtf8(json)}});
}
QFuture<WriteResult> RemoteDatabase::Update(const Path& base, const Updates& updates)
{
    return client_.Write(base, {{QStringLiteral("updates"), Wire::Encode(updates)}});
}
QFuture<TransactionResult> RemoteDatabase::RunTransaction(const Path& path, TransactionFunction function)
{
    return client_.RunTransaction(path, std::move(function));
}
Subscription RemoteDatabase::ListenValue(const Path& path, QObject* context,
                                         std::function<void(const ValueEvent&)> callback)
{
    return client_.Listen(Query(path), false, std::move(callback), nullptr, context);
}
Subscription RemoteDatabase::ListenChildren(const Query& query, QObject* context,
                                            std::function<void(const ChildEvent&)> callback)
{
    return client_.Listen(query, true, nullptr, std::move(callback), context);
}

QFuture<UploadResult> RemoteFiles::Upload(const QString& path, const QByteArray& bytes)
{
    return client_.Upload(path, bytes);
}
QFuture<DownloadResult> RemoteFiles::Download(const QString& address)
{
    return client_.Download(address);
}
QFuture<WriteResult> RemoteFiles::Remove(const QString& path)
{
    return client_.RemoveFile(path);
}
bool RemoteFiles::IsOwnAddress(const QString& address) const
{
    return client_.IsOwnAddress(address);
}

AuthUser RemoteAuth::CurrentUser() const
{
    return client_.User();
}

QFuture<AuthResult> RemoteAuth::Call(const QString& name, QJsonObject arguments)
{
    return client_.AuthCall<AuthResult>(
        name, std::move(arguments), [](const QJsonObject& r) { return Wire::DecodeAuthResult(r); },
        [](const Status& s) {
            return AuthResult{AuthError::Backend, s.message, s, {}};
        });
}

QFuture<AuthResult> RemoteAuth::CreateUser(const QString& email, const QString& password)
{
    return Call(QStringLiteral("CreateUser"),
                {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}});
}
QFuture<AuthResult> RemoteAuth::SignIn(const Credential& credential)
{
    return Call(QStringLiteral("SignIn"), {{QStringLiteral("credential"), Wire::Encode(credential)}});
}
QFuture<AuthResult> RemoteAuth::Link(const Credential& credential)
{
    return Call(QStringLiteral("Link"), {{QStringLiteral("credential"), Wire::Encode(credential)}});
}
QFuture<AuthResult> RemoteAuth::Reauthenticate(const Credential& credential)
{
    return Call(QStringLiteral("Reauthenticate"), {{QStringLiteral("credential"), Wire::Encode(credential)}});
}
void RemoteAuth::SignOut()
{
    client_.SignOut();
}
QFuture<AuthResult> RemoteAuth::Reload()
{
    return Call(QStringLiteral("Reload"), {});
}
QFuture<AuthResult> RemoteAuth::UpdatePassword(const QString& newPassword)
{
    return Call(QStringLiteral("UpdatePassword"), {{QStringLiteral("newPassword"), newPassword}});
}
QFuture<AuthResult> RemoteAuth::UpdateEmail(const QString& newEmail)
{
    return Call(QStringLiteral("UpdateEmail"), {{QStringLiteral("newEmail"), newEmail}});
}
QFuture<AuthResult> RemoteAuth::UpdatePhoneNumber(const Credential& phone)
{
    return Call(QStringLiteral("UpdatePhoneNumber"), {{QStringLiteral("phone"), Wire::Encode(phone)}});
}
QFuture<AuthResult> RemoteAuth::UpdateProfile(const QString& displayName, const QString& photoUrl)
{
    return Call(QStringLiteral("UpdateProfile"),
                {{QStringLiteral("displayName"), displayName}, {QStringLiteral("photoUrl"), photoUrl}});
}
QFuture<AuthResult> RemoteAuth::ConfirmPhoneNumber(const Credential& phone)
{
    return Call(QStringLiteral("ConfirmPhoneNumber"), {{QStringLiteral("phone"), Wire::Encode(phone)}});
}
QFuture<CodeRequest> RemoteAuth::SendPhoneCode(const QString& phoneNumber)
{
    return client_.AuthCall<CodeRequest>(
        QStringLiteral("SendPhoneCode"), {{QStringLiteral("phoneNumber"), phoneNumber}},
        [](const QJsonObject& r) { return Wire::DecodeCodeRequest(r); },
        [](const Status& s) {
            return CodeRequest{AuthError::Backend, s.message, {}, 0};
        });
}
QFuture<AuthResult> RemoteAuth::SendPasswordReset(const QString& email)
{
    return Call(QStringLiteral("SendPasswordReset"), {{QStringLiteral("email"), email}});
}
QFuture<AuthResult> RemoteAuth::SendEmailVerification()
{
    return Call(QStringLiteral("SendEmailVerification"), {});
}
QFuture<AuthResult> RemoteAuth::ConfirmPasswordReset(const QString& linkCode, const QString& newPassword)
{
    return Call(QStringLiteral("ConfirmPasswordReset"),
                {{QStringLiteral("linkCode"), linkCode}, {QStringLiteral("newPassword"), newPassword}});
}
QFuture<AuthResult> RemoteAuth::ApplyEmailVerification(const QString& linkCode)
{
    return Call(QStringLiteral("ApplyEmailVerification"), {{QStringLiteral("linkCode"), linkCode}});
}
QFuture<EmailCheck> RemoteAuth::IsEmailRegistered(const QString& email)
{
    return client_.AuthCall<EmailCheck>(
        QStringLiteral("IsEmailRegistered"), {{QStringLiteral("email"), email}},
        [](const QJsonObject& r) { return Wire::DecodeEmailCheck(r); },
        [](const Status& s) {
            return EmailCheck{AuthError::Backend, s.message, false};
        });
}

std::unique_ptr<Client> MakeRemoteClient(const RemoteOptions& options)
{
    return std::make_unique<RemoteClient>(options);
}

} // namespace Backend
