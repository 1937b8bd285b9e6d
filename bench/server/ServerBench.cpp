// The server's figures, of quorvalen-server as a process over its WebSocket on loopback: how many
// devices it holds with a listener each and at what memory, how soon a write reaches its listener
// with them all open, and how its writes from many devices compare with the bare database's
// commits.
#include "Bench.h"
#include "ServerProcess.h"
#include "Swarm.h"
#include "backend/BareCommits.h"

#include "backend/protocol/Wire.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QUuid>

#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

using namespace std::chrono_literals;
using Peer = Swarm::Peer;

constexpr int kListeners = 10000;
constexpr int kWriters = 32;
constexpr int kOpening = 200; // sockets being opened at once, as devices coming back after an outage
constexpr int kWritesPerSecond = 500;
constexpr int kDeliveries = 5000; // ten seconds at that rate, each to a listener of its own

QString ListenedPath(const QString& uid, int listener)
{
    return QStringLiteral("v2/UserSessions/%1/bench-%2").arg(uid).arg(listener);
}

double SteadyNanoseconds()
{
    return double(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// The value below which `share` of `samples` lie; a lost one counts as endless.
double Percentile(std::vector<double> samples, size_t expected, double share)
{
    samples.resize(std::max(samples.size(), expected), std::numeric_limits<double>::infinity());
    if (samples.empty())
        return std::numeric_limits<double>::infinity();
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(std::ceil(share * double(samples.size()))) - 1)];
}

// 10,000 devices, each signed in as one of 32 accounts with a listener on a value of its own; the
// server's memory before and after they connect; then 500 writes a second, each to one listener,
// timed from its sending to that listener's push.
void MeasureListeners()
{
    const qint64 files = RaiseOpenFileLimit();
    if (files < kListeners + 256)
        qWarning() << "bench: the open-file limit is" << files << "(hard limit), fewer than" << kListeners
                   << "connections need; the figures below hold fewer";
    ServerProcess server;
    if (server.Port() == 0)
        return;
    Swarm swarm(server.Port());
    const auto writers = swarm.SignUp(kWriters, QStringLiteral("writer-") + QUuid::createUuid().toString(QUuid::Id128));
    if (int(writers.size()) != kWriters)
        return;
    int acknowledged = 0, refused = 0;
    for (const auto& writer : writers)
        writer->onFrame = [&](Peer&, const QJsonObject& frame) {
            if (frame.contains("re"))
                ++(IsOk(frame) ? acknowledged : refused);
        };
    const qint64 before = server.ResidentKB();

    std::vector<double> latencies;
    int started = 0, settled = 0;
    std::vector<int> held;
    std::vector<std::shared_ptr<Peer>> peers;
    std::function<void()> openNext = [&] {
        if (started == kListeners)
            return;
        const int number = started++;
        auto peer = peers.emplace_back(swarm.Add());
        const auto& owner = writers[size_t(number % kWriters)];
        peer->index = number;
        peer->uid = owner->uid;
        peer->token = owner->token;
        auto settle = [&](Peer& p, bool listening) {
            if (p.settled)
                return;
            p.settled = true;
            ++settled;
            if (listening)
                held.push_back(p.index);
            openNext();
        };
        peer->onFrame = [&, settle](Peer& p, const QJsonObject& frame) {
            if (frame.isEmpty())
                return settle(p, false);
            if (frame.value("push").toString() == QLatin1String("value")) {
                const QJsonValue sent = frame.value("value").toObject().value("sent");
                if (sent.isDouble())
                    latencies.push_back((SteadyNanoseconds() - sent.toDouble()) / 1e6);
                return;
            }
            const qint64 re = frame.value("re").toInteger();
            if (re == 1 && IsOk(frame) && frame.value("user").isObject()) {
                p.Request(
                    {{"op", "listen"},
                     {"listener", 1},
                     {"children", false},
                     {"query", Backend::Wire::Encode(Backend::Query(Backend::Path(ListenedPath(p.uid, p.index))))}});
                return;
            }
            settle(p, re == 2 && IsOk(frame));
        };
        peer->Open(swarm.Port(), [&, settle](Peer& p, bool opened) {
            if (opened)
                p.Request({{"op", "hello"}, {"version", Backend::Wire::kVersion}, {"token", p.token}});
            else
                settle(p, false);
        });
    };
    for (int i = 0; i < kOpening; ++i)
        openNext();
    swarm.RunUntil([&] { return settled == kListeners; }, 240s);
    swarm.RunUntil([] { return false; }, 1s); // what the server does after the last reply
    const qint64 after = server.ResidentKB();
    // Those still open now, each with its listener.
    std::erase_if(held, [&](int i) { return !peers[size_t(i)]->IsOpen(); });
    Bench::Report("server.listeners", double(held.size()), "connections");
    if (held.empty())
        return;
    Bench::Report("server.memory_per_listener", double(after - before) / double(held.size()), "KB");

    // Every write to a listener not written before, so that no push can stand for two writes.
    std::vector<int> order = held;
    std::shuffle(order.begin(), order.end(), *QRandomGenerator::global());
    const int total = std::min<int>(kDeliveries, int(order.size()));
    latencies.clear();
    int sent = 0;
    boost::asio::steady_timer timer(swarm.Context());
    const auto start = std::chrono::steady_clock::now();
    const auto spacing = std::chrono::nanoseconds(1s) / kWritesPerSecond;
    std::function<void()> tick = [&] {
        // A late timer catches up: the rate is held over the whole run, not between two writes.
        const int due = std::min(total, int((std::chrono::steady_clock::now() - start) / spacing) + 1);
        for (; sent < due; ++sent) {
            const int listener = order[size_t(sent)];
            const auto& writer = writers[size_t(listener % kWriters)];
            writer->Request({{"op", "write"},
                             {"writeId", QStringLiteral("delivery-%1").arg(sent)},
                             {"path", ListenedPath(writer->uid, listener)},
                             {"set", QJsonObject{{"sent", SteadyNanoseconds()}, {"n", sent}}}});
        }
        if (sent == total)
            return;
        timer.expires_at(start + sent * spacing);
        timer.async_wait([&](boost::system::error_code ec) {
            if (!ec)
                tick();
        });
    };
    tick();
    swarm.RunUntil([&] { return sent == total; }, 60s);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    swarm.RunUntil([&] { return int(latencies.size()) >= total && acknowledged + refused >= total; }, 10s);
    if (int(latencies.size()) < total || refused > 0)
        qWarning() << "bench:" << total - int(latencies.size()) << "of" << total << "pushes did not come," << refused
                   << "writes were refused";
    Bench::Report("server.delivery_rate", sent / seconds, "1/s");
    Bench::Report("server.delivery_p50", Percentile(latencies, size_t(total), 0.50), "ms");
    Bench::Report("server.delivery_p95", Percentile(latencies, size_t(total), 0.95), "ms");
    swarm.CloseAll();
}
QUORVALEN_MEASUREMENT("server.listeners", MeasureListeners);

// 32 signed-in devices writing at once, each sending its next write when the last is
// acknowledged, through a server on `database` (SQLite when empty).
class Writers {
public:
    explicit Writers(const QString& database) : server_(database), swarm_(server_.Port())
    {
        if (server_.Port() != 0)
            writers_ = swarm_.SignUp(kWriters, QStringLiteral("ratio-") + QUuid::createUuid().toString(QUuid::Id128));
    }

    // Acknowledged writes a second of the next `count`; 0 when one failed or the server is not up.
    double Rate(int count)
    {
        if (int(writers_.size()) != kWriters)
            return 0;
        const int first = next_, end = next_ + count;
        int acknowledged = 0;
        bool failed = false;
        auto send = [&](Peer& p) {
            if (next_ == end)
                return;
            const int i = next_++;
            p.Request({{"op", "write"},
                       {"writeId", QStringLiteral("run-%1").arg(i)},
                       {"path", QStringLiteral("v2/UserSessions/%1/run-%2").arg(p.uid).arg(i)},
                       {"set", Bench::RunRecord(i)}});
        };
        for (const auto& writer : writers_)
            writer->onFrame = [&](Peer& p, const QJsonObject& frame) {
                if (!frame.contains("re"))
                    return;
                failed = failed || !IsOk(frame) || frame.value("conflict").toBool();
                ++acknowledged;
                send(p);
            };
        QElapsedTimer timer;
        timer.start();
        for (const auto& writer : writers_)
            send(*writer);
        const bool done = swarm_.RunUntil([&] { return acknowledged == end - first; }, 120s);
        for (const auto& writer : writers_)
            writer->onFrame = nullptr;
        if (!done || failed) {
            qWarning() << "bench: the server's writes did not all succeed";
            return 0;
        }
        return count / (timer.nsecsElapsed() / 1e9);
    }

private:
    ServerProcess server_;
    Swarm swarm_;
    std::vector<std::shared_ptr<Peer>> writers_;
    int next_ = 0;
};

// The server's writes over the bare commits, in turns, so that a disk that slows for a while
// (as a shared one does) weighs on both alike: the mean rate of each over the same rounds.
void ReportWriteRatio(const QString& store, const QString& database)
{
    const int rounds = 4, count = 1000;
    Writers writers(database);
    double bare = 0, served = 0;
    for (int r = 0; r < rounds; ++r) {
        bare += Bench::BareCommitsPerSecond(count, database) / rounds;
        served += writers.Rate(count) / rounds;
    }
    Bench::Report("server.bare_commits_" + store, bare, "1/s");
    Bench::Report("server.acknowledged_writes_" + store, served, "1/s");
    Bench::Report("server.write_ratio_" + store, served / bare, "ratio");
}

// PostgreSQL is measured where there is a cluster to use (QUORVALEN_TEST_POSTGRES; scripts/bench
// starts a throw-away one).
void MeasureWriteRatio()
{
    ReportWriteRatio(QStringLiteral("sqlite"), {});
    const QString postgres = qEnvironmentVariable("QUORVALEN_TEST_POSTGRES");
    if (postgres.isEmpty()) {
        qWarning()
            << "bench: no PostgreSQL cluster (QUORVALEN_TEST_POSTGRES): server.write_ratio_postgres not measured";
        return;
    }
    ReportWriteRatio(QStringLiteral("postgres"), postgres);
}
QUORVALEN_MEASUREMENT("server.write_ratio", MeasureWriteRatio);

} // namespace
