// The social figures, of quorvalen-server as a process over its WebSocket on loopback, each read or
// write as the app makes it: the first page of a following feed, a name search, and a post pushed to
// every accepted follower. The big data is seeded into the server's store while it is stopped.
#include "Bench.h"
#include "BenchApp.h"
#include "server/ServerProcess.h"
#include "server/Swarm.h"

#include "backend/core/AccessRules.h"
#include "backend/core/OpenTreeStore.h"
#include "backend/protocol/Wire.h"
#include "data/cache/CacheBase.h"
#include "data/social/SocialRecords.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>

namespace {

using namespace std::chrono_literals;
using Peer = Swarm::Peer;

constexpr int kPage = 10;       // the feed's first page, as the feed table asks for it
constexpr int kSmall = 100;     // feed entries of the small reader
constexpr int kBig = 100000;    // and of the big one
constexpr int kFewUsers = 1000; // profiles a name search looks among
constexpr int kManyUsers = 100000;
constexpr int kFollowers = 1000; // accepted followers of the poster
constexpr int kRepeats = 31;     // timings a figure is the median of

QJsonObject Json(const std::string& text)
{
    return ToQJson(text).toObject();
}

// A name of syllables, the same for the same number in every run.
QString NameOf(int i)
{
    static const char* syllables[] = {"ka", "lo", "mi", "ra", "te", "vo", "su", "ne", "di", "ba", "zo", "pe"};
    QRandomGenerator random(quint32(i) * 2654435761u + 17u);
    QString name;
    for (int s = 0; s < 3; ++s)
        name += QLatin1String(syllables[random.bounded(12)]);
    name[0] = name[0].toUpper();
    return name + QStringLiteral(" %1").arg(i);
}

QJsonObject Profile(int i)
{
    return {{"name", NameOf(i)}, {"profileVisibility", 0}, {"doneWithSetup", true}, {"userType", 0}};
}

QJsonObject Entry(const QString& id, const QString& poster, qint64 createdAt)
{
    FeedPost post;
    post._id = id;
    post.userID = poster;
    post._createdAt = createdAt;
    post.imageWidth = 640;
    post.imageHeight = 480;
    return Json(FeedPostReference(post).ToDictionary().dump());
}

// Three accounts on a server in their own data folder, with its store seeded while it is stopped:
// `users` finished public profiles, the reader's following feed of `entries`, the poster's
// accepted followers.
class SeededServer {
public:
    SeededServer(int users, int entries, int followers)
    {
        {
            ServerProcess first({}, dir_.path());
            if (first.Port() == 0)
                return;
            Swarm swarm(first.Port());
            for (const auto& peer :
                 swarm.SignUp(3, QStringLiteral("social-") + QUuid::createUuid().toString(QUuid::Id128)))
                accounts_.push_back({peer->uid, peer->token});
            swarm.CloseAll();
        }
        if (accounts_.size() != 3 || !Seed(users, entries, followers))
            return;
        server_ = std::make_unique<ServerProcess>(QString(), dir_.path());
        if (server_->Port() == 0)
            return;
        swarm_ = std::make_unique<Swarm>(server_->Port());
        int ready = 0;
        for (const auto& [uid, token] : accounts_) {
            auto peer = swarm_->Add();
            peer->uid = uid;
            peer->token = token;
            peer->onFrame = [&ready](Peer& p, const QJsonObject& frame) {
                if (frame.value("re").toInteger() == 1) {
                    p.settled = IsOk(frame) && frame.value("user").isObject();
                    ++ready;
                }
            };
            peer->Open(server_->Port(), [&ready](Peer& p, bool opened) {
                if (opened)
                    p.Request({{"op", "hello"}, {"version", Backend::Wire::kVersion}, {"token", p.token}});
                else
                    ++ready;
            });
            peers_.push_back(peer);
        }
        swarm_->RunUntil([&] { return ready == 3; }, 30s);
        for (const auto& peer : peers_)
            if (!peer->settled)
                peers_.clear();
    }
    ~SeededServer()
    {
        if (swarm_)
            swarm_->CloseAll();
    }

    bool IsUp() const { return peers_.size() == 3; }
    Peer& Reader() { return *peers_[0]; }
    Peer& Searcher() { return *peers_[1]; }
    Peer& Poster() { return *peers_[2]; }

    // The milliseconds from sending a request to its answer, which must be Ok; -1 when it fails.
    double Time(Peer& peer, QJsonObject request, int* children = nullptr)
    {
        bool answered = false, ok = false;
        peer.onFrame = [&](Peer&, const QJsonObject& frame) {
            if (!frame.contains("re"))
                return;
            answered = true;
            ok = IsOk(frame);
            if (children)
                *children = int(frame.value("children").toArray().size());
        };
        QElapsedTimer timer;
        timer.start();
        peer.Request(std::move(request));
        swarm_->RunUntil([&] { return answered; }, 30s);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        peer.onFrame = nullptr;
        if (!ok)
            qWarning() << "bench: a social request failed or had no answer";
        return ok ? ms : -1;
    }
    // The median of `kRepeats` timings after one that warms the store up; -1 when one failed.
    double Median(Peer& peer, const std::function<QJsonObject(int)>& request, int* children = nullptr)
    {
        if (Time(peer, request(-1), children) < 0)
            return -1;
        std::vector<double> timings;
        for (int i = 0; i < kRepeats; ++i) {
            const double ms = Time(peer, request(i));
            if (ms < 0)
                return -1;
            timings.push_back(ms);
        }
        return Bench::Median(timings);
    }

private:
    bool Seed(int users, int entries, int followers)
    {
        Backend::TreeStore::OpenOutcome outcome;
        QString message;
        auto store = Backend::OpenTreeStore(QDir(dir_.path()).absoluteFilePath(QStringLiteral("backend.db")), 0,
                                            outcome, &message);
        Backend::Status status;
        if (!store || outcome != Backend::TreeStore::OpenOutcome::Ok || !store->Begin(status)) {
            qWarning().noquote() << "bench: cannot seed the social store:" << message << status.ToString();
            return false;
        }
        const QString reader = accounts_[0].first, searcher = accounts_[1].first, poster = accounts_[2].first;
        QJsonObject profiles;
        for (int i = 0; i < users; ++i)
            profiles.insert(QStringLiteral("user-%1").arg(i), Profile(i));
        profiles.insert(searcher, Profile(users));
        QJsonObject feed;
        const qint64 now = Json::NowMs();
        for (int i = 0; i < entries; ++i) {
            const QString id = QStringLiteral("post-%1").arg(i);
            feed.insert(id, Entry(id, QStringLiteral("user-%1").arg(i % std::max(users, 1)), now - i * 1000LL));
        }
        QJsonObject follows;
        for (int i = 0; i < followers; ++i) {
            const QString follower = QStringLiteral("user-%1").arg(i);
            follows.insert(follower, QJsonObject{{"id", follower}, {"followedBy", 2}, {"followerOf", 0}});
        }
        const bool seeded = store->Set(Backend::Path(QStringLiteral("v2/UserData")), profiles, status) &&
                            store->Set(Backend::Path(QStringLiteral("v2/Feed/Follow/") + reader), feed, status) &&
                            store->Set(Backend::Path(QStringLiteral("v2/FollowData/") + poster), follows, status) &&
                            store->Commit(status);
        if (!seeded)
            qWarning().noquote() << "bench: cannot seed the social store:" << status.ToString();
        return seeded;
    }

    QTemporaryDir dir_;
    std::vector<std::pair<QString, QString>> accounts_; // uid, token
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<Swarm> swarm_;
    std::vector<std::shared_ptr<Peer>> peers_;
};

QJsonObject Read(const Backend::Query& query)
{
    return {{"op", "read"}, {"query", Backend::Wire::Encode(query)}};
}

// The first page of the reader's following feed, as the feed table reads it.
double FeedPage(SeededServer& server)
{
    const Backend::Query page = Backend::Query(Backend::Path(QStringLiteral("v2/Feed/Follow/") + server.Reader().uid))
                                    .OrderByChild(QStringLiteral("_createdAt"))
                                    .LimitToFirst(kPage);
    int shown = 0;
    const double ms = server.Median(
        server.Reader(), [&](int) { return Read(page); }, &shown);
    if (shown != kPage)
        qWarning() << "bench: the feed's first page held" << shown << "entries";
    return ms;
}

// A name prefix search as the find-friends screen makes it: every name that begins with the text.
double NameSearch(SeededServer& server)
{
    const QString prefix = NameOf(7).left(4);
    const Backend::Query search = Backend::Query(Backend::Path(QStringLiteral("v2/UserData")))
                                      .OrderByChild(QStringLiteral("name"))
                                      .StartAt(prefix)
                                      .EndAt(prefix + QChar(0xF8FF))
                                      .LimitToFirst(Backend::AccessRules::kMaxFound);
    return server.Median(server.Searcher(), [&](int) { return Read(search); });
}

// One post of the poster pushed as FeedPost::Push writes it, into every feed it belongs to: its
// own, and the following feed of each of its accepted followers, in one update.
double Publish(SeededServer& server, int followers)
{
    const QString poster = server.Poster().uid;
    return server.Median(server.Poster(), [&](int i) {
        FeedPost post;
        post._id = QStringLiteral("bench-post-%1").arg(i + 1);
        post.userID = poster;
        post.name = QStringLiteral("Evening drill");
        post.visibility = Constants::Visibility::Public;
        post._createdAt = Json::NowMs();
        const QJsonObject stored = Json(post.ToDictionary().dump());
        const QJsonObject entry = Json(FeedPostReference(post).ToDictionary().dump());
        Backend::Updates updates{{"v2/Posts/" + poster + "/" + post.ID(), stored}};
        for (const char* feed : {"Private", "Follow", "Friends", "Public"})
            updates.append({QStringLiteral("v2/Feed/%1/%2/%3").arg(QLatin1String(feed), poster, post.ID()), entry});
        for (int f = 0; f < followers; ++f)
            updates.append({QStringLiteral("v2/Feed/Follow/user-%1/%2").arg(f).arg(post.ID()), entry});
        return QJsonObject{
            {"op", "write"}, {"writeId", post.ID()}, {"path", ""}, {"updates", Backend::Wire::Encode(updates)}};
    });
}

void MeasureSocial()
{
    double smallFeed = -1, fewSearch = -1;
    {
        SeededServer small(kFewUsers, kSmall, kFollowers);
        if (!small.IsUp())
            return;
        smallFeed = FeedPage(small);
        fewSearch = NameSearch(small);
        const double publish = Publish(small, kFollowers);
        if (publish >= 0)
            Bench::Report("social.publish", publish, "ms");
    }
    SeededServer big(kManyUsers, kBig, 0);
    if (!big.IsUp())
        return;
    const double bigFeed = FeedPage(big);
    const double manySearch = NameSearch(big);
    if (smallFeed > 0 && bigFeed > 0)
        Bench::Report("social.feed_ratio", bigFeed / smallFeed, "ratio");
    if (fewSearch > 0 && manySearch > 0)
        Bench::Report("social.search_ratio", manySearch / fewSearch, "ratio");
}

QUORVALEN_MEASUREMENT("social.", MeasureSocial);

} // namespace
