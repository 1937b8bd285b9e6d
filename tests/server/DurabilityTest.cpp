// Servers killed and the database restarted under phones that write and listen: no acknowledged
// write is lost, none is applied twice, and every listener ends on what is stored.
#include "TestPostgres.h"
#include "TestServer.h"

#include "backend/protocol/Wire.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

using namespace Backend;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = boost::asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

// A JSON value as text, for the messages of failed checks.
std::string Text(const QJsonValue& value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

// A quorvalen-server process, killed without warning and started again on the same data.
class ServerProcess {
public:
    explicit ServerProcess(QStringList arguments) : arguments_(std::move(arguments)) {}
    ~ServerProcess() { Kill(); }

    // Started and listening; its port, 0 when it did not start.
    quint16 Start()
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QUORVALEN_SERVER_BINARY, arguments_ + QStringList{"--port", "0"});
        if (!process_.waitForStarted(10000) || !process_.waitForReadyRead(20000))
            return 0;
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        return line.startsWith("listening on ") ? quint16(line.section(' ', 2).toUInt()) : 0;
    }
    void Kill()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill(); // SIGKILL: nothing is finished or flushed
        process_.waitForFinished(10000);
    }
    bool Running() const { return process_.state() == QProcess::Running; }

private:
    QStringList arguments_;
    QProcess process_;
};

// One WebSocket whose reads wait without ending it: a quiet line is not a dead one.
class Line {
public:
    bool Open(quint16 port)
    {
        try {
            beast::get_lowest_layer(ws_).expires_after(5s);
            beast::get_lowest_layer(ws_).connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
            ws_.handshake("127.0.0.1", Wire::kSocketPath);
            beast::get_lowest_layer(ws_).expires_never();
            ws_.read_message_max(64 * 1024 * 1024);
            return true;
        } catch (const std::exception&) {
            dead_ = true;
            return false;
        }
    }
    bool Dead() const { return dead_; }
    void Send(const QJsonObject& frame)
    {
        if (dead_)
            return;
        auto text = std::make_shared<std::string>(Wire::Frame(frame).toStdString());
        auto sent = std::make_shared<bool>(false);
        ws_.text(true);
        ws_.async_write(boost::asio::buffer(*text), [this, text, sent](beast::error_code ec, size_t) {
            *sent = true;
            dead_ = dead_ || bool(ec);
        });
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!*sent && !dead_ && std::chrono::steady_clock::now() < until)
            Run(until - std::chrono::steady_clock::now());
        if (!*sent)
            dead_ = true;
    }
    // The next frame within `wait`, if one came.
    std::optional<QJsonObject> Next(std::chrono::steady_clock::duration wait)
    {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (received_.empty() && !dead_ && std::chrono::steady_clock::now() < until)
            Run(until - std::chrono::steady_clock::now());
        if (received_.empty())
            return std::nullopt;
        QJsonObject frame = received_.front();
        received_.pop_front();
        return frame;
    }

private:
    void Run(std::chrono::steady_clock::duration wait)
    {
        if (!reading_ && !dead_) {
            reading_ = true;
            ws_.async_read(buffer_, [this](beast::error_code ec, size_t) {
                reading_ = false;
                if (ec) {
                    dead_ = true;
                    return;
                }
                received_.push_back(
                    QJsonDocument::fromJson(QByteArray::fromStdString(beast::buffers_to_string(buffer_.data())))
                        .object());
                buffer_.consume(buffer_.size());
            });
        }
        ioc_.restart();
        ioc_.run_one_for(wait);
    }

    boost::asio::io_context ioc_;
    websocket::stream<beast::tcp_stream> ws_{ioc_};
    beast::flat_buffer buffer_;
    std::deque<QJsonObject> received_;
    bool reading_ = false;
    bool dead_ = false;
};

// What the phones share with the test: the servers' ports, and a signal that something changed
// (a server or the database came back), which a phone waiting to try again wakes on.
struct World {
    std::mutex mutex;
    std::condition_variable changed;
    QList<quint16> ports;
    quint64 epoch = 0;
    std::atomic<bool> stopping = false; // no new writes: finish those under way
    std::atomic<bool> done = false;
    std::atomic<int> acknowledged = 0;
    std::atomic<int> failures = 0; // requests that met an outage

    quint16 Port(int server)
    {
        std::lock_guard lock(mutex);
        return ports.value(server);
    }
    void SetPort(int server, quint16 port)
    {
        {
            std::lock_guard lock(mutex);
            ports[server] = port;
            ++epoch;
        }
        changed.notify_all();
    }
    void Changed()
    {
        {
            std::lock_guard lock(mutex);
            ++epoch;
        }
        changed.notify_all();
    }
    quint64 Epoch()
    {
        std::lock_guard lock(mutex);
        return epoch;
    }
    // Until something changes after `seen`, or a short while: a server that is back may still be
    // reconnecting to its database.
    void Await(quint64 seen)
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, 100ms, [&] { return epoch != seen || done; });
    }
};

// A device of one user on one server, writing as the remote client does: every write has an id,
// and one not answered (the line ended, or the server answered Unavailable) goes again with the
// same id. Alongside the runs it writes, it counts up a counter that the user's other device on
// the other server counts up too, by compare-and-set. It listens to the counter and to the
// user's runs.
class Phone {
public:
    Phone(World& world, int name, int user, int server, QString uid, QString token)
        : user(user),
          world_(world),
          name_(name),
          server_(server),
          uid_(std::move(uid)),
          token_(std::move(token))
    {
    }

    QString Root() const { return "v2/UserSessions/" + uid_; }
    QString CounterPath() const { return Root() + "/counter"; }

    const int user;

    void Run()
    {
        while (!world_.done) {
            if (world_.stopping && pending_.empty() && inFlight_.empty() && !cas_)
                drained_ = true;
            if (!line_ || line_->Dead() || !ready_) {
                if (!Connect()) {
                    world_.Await(epochAtFailure_);
                    continue;
                }
            }
            TopUp();
            if (std::exchange(holdOff_, false) && inFlight_.empty())
                world_.Await(epochAtFailure_); // the server is there but its database is not, yet
            while (!pending_.empty() && inFlight_.size() < kWindow) {
                Op op = pending_.front();
                pending_.pop_front();
                Send(op);
            }
            const auto frame = line_->Next(inFlight_.empty() ? 50ms : 15s);
            if (!frame) {
                if (line_->Dead() || !inFlight_.empty())
                    LineLost();
                continue;
            }
            if (frame->contains("push"))
                Heard(*frame);
            else
                Answered(*frame);
        }
    }

    std::atomic<bool> drained_ = false;
    std::atomic<int> failures_ = 0; // requests of this phone that met an outage

    // What the phone was told, read once it has drained.
    QMap<QString, QJsonValue> acknowledgedRuns;
    struct Increment {
        QString writeId;
        QJsonValue expected, value;
    };
    QList<Increment> increments;
    QStringList refused;

    // What its listeners show now.
    std::pair<QJsonValue, QMap<QString, QJsonValue>> Shown()
    {
        std::lock_guard lock(shownMutex_);
        return {counterShown_, childrenShown_};
    }

private:
    static constexpr size_t kWindow = 4;
    enum class Kind { Run, Increment, Listen };
    struct Op {
        Kind kind;
        QString writeId, path;
        QJsonValue value, expected;
    };

    bool Connect()
    {
        epochAtFailure_ = world_.Epoch();
        line_ = std::make_unique<Line>();
        ready_ = false;
        if (!line_->Open(world_.Port(server_)))
            return false;
        line_->Send({{"id", nextId_++}, {"op", "hello"}, {"version", Wire::kVersion}, {"token", token_}});
        const auto hello = line_->Next(15s);
        if (!hello)
            return false;
        const Status status = Wire::DecodeStatus(hello->value("status"));
        if (status.error == Error::Unavailable) {
            Failed();
            return false;
        }
        if (!status.IsOk() || hello->value("signedOut").toBool() || hello->value("user").isNull()) {
            refused << "the hello of a kept sign-in: " + QString::fromUtf8(QJsonDocument(*hello).toJson());
            return false;
        }
        ready_ = true;
        // The writes not yet answered go again first, with their ids; then the listeners.
        std::deque<Op> again;
        for (auto& [id, op] : inFlight_)
            if (op.kind != Kind::Listen)
                again.push_back(op);
        inFlight_.clear();
        again.insert(again.end(), pending_.begin(), pending_.end());
        pending_ = std::move(again);
        Listen(kCounterListener);
        Listen(kRunsListener);
        return true;
    }

    void Listen(int listener)
    {
        {
            std::lock_guard lock(shownMutex_);
            if (listener == kRunsListener)
                childrenShown_.clear();
        }
        const qint64 id = nextId_++;
        inFlight_.push_back({id, {Kind::Listen, {}, {}, listener, {}}});
        line_->Send({{"id", id},
                     {"op", "listen"},
                     {"listener", listener},
                     {"children", listener == kRunsListener},
                     {"query", QJsonObject{{"path", listener == kRunsListener ? Root() : CounterPath()}}}});
    }

    void Failed()
    {
        ++failures_;
        ++world_.failures;
    }

    void LineLost()
    {
        Failed();
        ready_ = false;
        epochAtFailure_ = world_.Epoch();
    }

    void TopUp()
    {
        if (world_.stopping || !refused.isEmpty())
            return;
        while (pending_.size() + inFlight_.size() < kWindow) {
            if (!cas_) {
                cas_ = Op{Kind::Increment, NewId(), CounterPath(), known_.isDouble() ? known_.toInt() + 1 : 1, known_};
                pending_.push_back(*cas_);
                continue;
            }
            const QString key = QStringLiteral("p%1-run-%2").arg(name_).arg(runs_++);
            pending_.push_back({Kind::Run, NewId(), Root() + "/" + key, QJsonObject{{"i", runs_}, {"by", name_}}, {}});
        }
    }

    QString NewId() { return QStringLiteral("p%1-w%2").arg(name_).arg(writes_++); }

    void Send(const Op& op)
    {
        const qint64 id = nextId_++;
        inFlight_.push_back({id, op});
        QJsonObject frame{{"id", id}, {"op", "write"}, {"writeId", op.writeId}, {"path", op.path}, {"set", op.value}};
        if (op.kind == Kind::Increment)
            frame.insert("expected", op.expected);
        line_->Send(frame);
    }

    void Answered(const QJsonObject& reply)
    {
        if (inFlight_.empty() || reply.value("re").toInteger() != inFlight_.front().first) {
            refused << "a reply out of order";
            return;
        }
        const Op op = inFlight_.front().second;
        inFlight_.pop_front();
        const Status status = Wire::DecodeStatus(reply.value("status"));
        if (op.kind == Kind::Listen)
            return;
        if (status.error == Error::Unavailable) {
            // Not applied, or not known to be: again, with the same id.
            Failed();
            holdOff_ = true;
            epochAtFailure_ = world_.Epoch();
            pending_.push_front(op);
            return;
        }
        if (!status.IsOk()) {
            // The remote client would tell the user and drop it: a write lost.
            refused << op.path + ": " + status.ToString();
            if (op.kind == Kind::Increment)
                cas_.reset();
            return;
        }
        ++world_.acknowledged;
        if (op.kind == Kind::Run) {
            acknowledgedRuns.insert(op.path.section('/', -1), op.value);
            return;
        }
        known_ = reply.value("current");
        cas_.reset();
        if (!reply.value("conflict").toBool())
            increments.append({op.writeId, op.expected, op.value});
    }

    void Heard(const QJsonObject& push)
    {
        std::lock_guard lock(shownMutex_);
        if (push.value("push") == "value") {
            if (!Wire::DecodeStatus(push.value("status")).IsOk()) {
                listenAgain_ = true;
            } else {
                counterShown_ = push.value("value");
            }
        } else {
            for (const QJsonValue& e : push.value("events").toArray()) {
                const ChildEvent event = Wire::DecodeChildEvent(e);
                if (!event.status.IsOk()) {
                    listenAgain_ = true;
                    break;
                }
                if (event.type == ChildEventType::Removed)
                    childrenShown_.remove(event.snapshot.Key());
                else
                    childrenShown_.insert(event.snapshot.Key(), event.snapshot.Value());
            }
        }
        if (std::exchange(listenAgain_, false)) {
            // A listener that failed has ended: the server no longer hears it for us.
            Failed();
            ready_ = false;
            epochAtFailure_ = world_.Epoch();
        }
    }

    static constexpr int kCounterListener = 1, kRunsListener = 2;

    World& world_;
    const int name_, server_;
    const QString uid_, token_;
    std::unique_ptr<Line> line_;
    bool ready_ = false;
    quint64 epochAtFailure_ = 0;
    qint64 nextId_ = 1;
    int writes_ = 0, runs_ = 0;
    std::deque<Op> pending_;
    std::deque<std::pair<qint64, Op>> inFlight_;
    std::optional<Op> cas_; // the increment under way: one at a time, it starts from the last value
    QJsonValue known_;      // the counter as last answered
    bool listenAgain_ = false;
    bool holdOff_ = false;
    std::mutex shownMutex_;
    QJsonValue counterShown_;
    QMap<QString, QJsonValue> childrenShown_;
};

// A fresh device's view of what is stored, and the write ids' answers.
struct Reader {
    std::unique_ptr<Line> line;
    qint64 next = 1;
    // Greeted with the kept sign-in; a server whose database was away may answer the first call
    // after it is back with Unavailable, and the device asks again on a new connection.
    bool Open(World& world, quint16 port, const QString& token)
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            line = std::make_unique<Line>();
            if (!line->Open(port))
                return false;
            const QJsonObject hello = Call({{"op", "hello"}, {"version", Wire::kVersion}, {"token", token}});
            if (Wire::DecodeStatus(hello.value("status")).error != Error::Unavailable)
                return hello.value("user").isObject();
            world.Await(world.Epoch());
        }
        return false;
    }
    QJsonObject Call(QJsonObject request)
    {
        const qint64 id = next++;
        request.insert("id", id);
        line->Send(request);
        while (auto frame = line->Next(15s))
            if (frame->value("re").toInteger() == id)
                return *frame;
        ADD_FAILURE() << "no answer to " << qPrintable(request.value("op").toString());
        return {};
    }
    QJsonValue Read(const QString& path)
    {
        return Call({{"op", "read"}, {"query", QJsonObject{{"path", path}}}}).value("value");
    }
};

// The phones against servers that `disrupt` kills and brings back (and the database with them):
// every acknowledged write is stored, every increment counted once, every listener ends on the
// stored value.
void RunUnderDisruption(World& world, const QList<int>& serverOfPhone, const std::function<void(int step)>& disrupt,
                        int steps)
{
    // Two users, each with two phones (on different servers when there are two).
    QList<QString> tokens, uids;
    for (int user = 0; user < 2; ++user) {
        WireClient signUp(world.Port(0));
        uids << signUp.SignUp(QStringLiteral("shooter%1@example.com").arg(user));
        tokens << signUp.Token();
    }
    std::vector<std::unique_ptr<Phone>> phones;
    for (int p = 0; p < serverOfPhone.size(); ++p)
        phones.push_back(std::make_unique<Phone>(world, p, p / 2, serverOfPhone[p], uids[p / 2], tokens[p / 2]));
    std::vector<std::thread> threads;
    for (auto& phone : phones)
        threads.emplace_back([&phone] { phone->Run(); });

    // Each disruption comes once the phones have made progress since the last one.
    auto awaitProgress = [&] {
        const int target = world.acknowledged + 40;
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (world.acknowledged < target && std::chrono::steady_clock::now() < until)
            world.Await(world.Epoch());
        return world.acknowledged >= target;
    };
    for (int step = 0; step < steps; ++step) {
        if (!awaitProgress()) {
            ADD_FAILURE() << "the phones stopped before disruption " << step;
            break;
        }
        disrupt(step);
        world.Changed();
    }
    EXPECT_TRUE(awaitProgress()) << "the phones did not recover from the last disruption";

    world.stopping = true;
    auto allDrained = [&] {
        return std::all_of(phones.begin(), phones.end(), [](const auto& p) { return bool(p->drained_); });
    };
    for (const auto until = std::chrono::steady_clock::now() + 60s;
         !allDrained() && std::chrono::steady_clock::now() < until;)
        world.Await(world.Epoch());
    EXPECT_TRUE(allDrained()) << "writes were still unanswered at the end";

    // What is stored, as a new device reads it; every listener ends on it.
    QList<QJsonObject> stored;
    for (int user = 0; user < 2; ++user) {
        Reader reader;
        EXPECT_TRUE(reader.Open(world, world.Port(0), tokens[user]));
        stored << reader.Read("v2/UserSessions/" + uids[user]).toObject();
    }
    auto onStored = [&](Phone& phone) {
        const auto [counter, children] = phone.Shown();
        QJsonObject shown;
        for (auto it = children.begin(); it != children.end(); ++it)
            shown.insert(it.key(), it.value());
        return counter == stored[phone.user].value("counter") && shown == stored[phone.user];
    };
    for (const auto until = std::chrono::steady_clock::now() + 30s;
         !std::all_of(phones.begin(), phones.end(), [&](const auto& p) { return onStored(*p); }) &&
         std::chrono::steady_clock::now() < until;)
        world.Await(world.Epoch());
    world.done = true;
    world.changed.notify_all();
    for (std::thread& t : threads)
        t.join();

    for (int p = 0; p < int(phones.size()); ++p) {
        Phone& phone = *phones[p];
        EXPECT_TRUE(phone.refused.isEmpty()) << "phone " << p << ": " << qPrintable(phone.refused.join("; "));
        EXPECT_GT(phone.failures_.load(), 0) << "phone " << p << " never met an outage";
        EXPECT_TRUE(onStored(phone)) << "phone " << p << "'s listeners did not end on the stored value";
        for (auto it = phone.acknowledgedRuns.begin(); it != phone.acknowledgedRuns.end(); ++it)
            EXPECT_EQ(Text(stored[phone.user].value(it.key())), Text(it.value()))
                << "an acknowledged run is lost: " << qPrintable(it.key());
    }
    for (int user = 0; user < 2; ++user) {
        QList<Phone::Increment> increments;
        for (auto& phone : phones)
            if (phone->user == user)
                increments += phone->increments;
        EXPECT_GT(increments.size(), 1);
        EXPECT_EQ(Text(stored[user].value("counter")), Text(int(increments.size())))
            << "increments of user " << user << " applied twice or lost";
        // Each id answers its first outcome again, and applies nothing more.
        Reader reader;
        const QString counter = "v2/UserSessions/" + uids[user] + "/counter";
        EXPECT_TRUE(reader.Open(world, world.Port(user % int(world.ports.size())), tokens[user]));
        for (const Phone::Increment& inc : increments) {
            const QJsonObject again = reader.Call({{"op", "write"},
                                                   {"writeId", inc.writeId},
                                                   {"path", counter},
                                                   {"set", inc.value},
                                                   {"expected", inc.expected}});
            EXPECT_TRUE(Wire::DecodeStatus(again.value("status")).IsOk()) << qPrintable(inc.writeId);
            EXPECT_FALSE(again.value("conflict").toBool()) << qPrintable(inc.writeId);
            EXPECT_EQ(Text(again.value("current")), Text(inc.value)) << qPrintable(inc.writeId);
        }
        EXPECT_EQ(Text(reader.Read(counter)), Text(stored[user].value("counter")));
    }
}

// Until every phone has met the outage under way, within a bound.
void AwaitOutageMet(World& world, int before, int phones)
{
    for (const auto until = std::chrono::steady_clock::now() + 20s;
         world.failures < before + phones && std::chrono::steady_clock::now() < until;)
        world.Await(world.Epoch());
}

} // namespace

TEST(Durability, KilledServer)
{
    // On SQLite: one server, the database's only writer; killing it is the database's restart too.
    {
        QTemporaryDir data;
        World world;
        ServerProcess server({"--data-dir", data.path()});
        world.ports = {server.Start()};
        ASSERT_NE(world.ports[0], 0);
        RunUnderDisruption(
            world, {0, 0, 0, 0},
            [&](int) {
                server.Kill();
                const quint16 port = server.Start();
                EXPECT_NE(port, 0) << "the server did not start again";
                world.SetPort(0, port);
            },
            3);
    }

    // On PostgreSQL: two servers, each user's phones on both; servers killed, the database stopped
    // and restarted under them.
    if (TestPostgres::Server().isEmpty())
        GTEST_SKIP() << "ran on SQLite only: no PostgreSQL cluster (QUORVALEN_TEST_POSTGRES); scripts/test starts one";
    const QString ctl = qEnvironmentVariable("QUORVALEN_TEST_POSTGRES_CTL");
    ASSERT_FALSE(ctl.isEmpty()) << "QUORVALEN_TEST_POSTGRES_CTL (scripts/common.sh) stops and starts the cluster";
    QTemporaryDir dataA, dataB;
    // A database of this run's own: a run again finds no accounts of the one before.
    const QString database = TestPostgres::Database(dataA.path());
    ASSERT_FALSE(database.isEmpty());
    std::vector<std::unique_ptr<ServerProcess>> servers;
    for (const QTemporaryDir* data : {&dataA, &dataB})
        servers.push_back(
            std::make_unique<ServerProcess>(QStringList{"--data-dir", data->path(), "--database", database}));
    World world;
    world.ports = {servers[0]->Start(), servers[1]->Start()};
    ASSERT_NE(world.ports[0], 0);
    ASSERT_NE(world.ports[1], 0);
    auto cluster = [&](const char* action) {
        QProcess pgctl;
        pgctl.setProcessChannelMode(QProcess::ForwardedChannels);
        pgctl.start(ctl, {QString::fromLatin1(action)});
        EXPECT_TRUE(pgctl.waitForFinished(60000));
        EXPECT_EQ(pgctl.exitCode(), 0) << "pg_ctl " << action;
    };
    auto restartServer = [&](int s) {
        servers[s]->Kill();
        const quint16 port = servers[s]->Start();
        EXPECT_NE(port, 0) << "server " << s << " did not start again";
        world.SetPort(s, port);
    };
    RunUnderDisruption(
        world, {0, 1, 1, 0},
        [&](int step) {
            const int failures = world.failures;
            switch (step) {
            case 0: restartServer(0); break;
            case 1:
                // Down until every phone has met the outage, then up again.
                cluster("stop");
                AwaitOutageMet(world, failures, 4);
                cluster("start");
                break;
            case 2: cluster("restart"); break;
            case 3: restartServer(1); break;
            case 4:
                // A server killed while the database is away starts once it is back.
                cluster("stop");
                AwaitOutageMet(world, failures, 4);
                servers[0]->Kill();
                cluster("start");
                restartServer(0);
                break;
            }
            for (int s = 0; s < 2; ++s)
                EXPECT_TRUE(servers[s]->Running()) << "server " << s << " exited when the database went away";
        },
        5);
}
