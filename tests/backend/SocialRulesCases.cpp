// The contract's cases of the social nodes' rules: each tried by an honest and a hostile client.
#include "BackendContract.h"

#include <QJsonObject>

using namespace Backend;

namespace {

// Three accounts on one client: a poster, one who asks to follow them, and a stranger.
struct People {
    QString poster, follower, stranger;
};

constexpr int kPublic = 0, kFriendsOnly = 1, kPrivate = 2;
constexpr int kPending = 1, kYes = 2;

QJsonObject Profile(const QString& name, int visibility, bool finished = true, const QString& phone = "5550000000")
{
    return {{"name", name}, {"profileVisibility", visibility}, {"doneWithSetup", finished}, {"phoneNumber", phone}};
}

QJsonValue ReadValue(Database& db, const QString& path)
{
    const ReadResult r = Await(db.Read(Path(path)));
    EXPECT_TRUE(r.status.IsOk()) << qPrintable(r.status.ToString());
    return r.snapshot.Value();
}

QJsonObject Post(const QString& id, const QString& poster, int visibility)
{
    return {{"_id", id},         {"userID", poster}, {"visibility", visibility}, {"name", "Draw"}, {"_createdAt", 1000},
            {"commentCount", 0}, {"imageUrl", ""}};
}

QJsonObject Entry(const QString& id, const QString& poster)
{
    return {{"_id", id}, {"_createdAt", -1000}, {"posterID", poster}, {"imageHeight", 480}, {"imageWidth", 640}};
}

Status Update(Database& db, const Updates& updates)
{
    return Await(db.Update(Path(), updates)).status;
}

Status ReadStatus(Database& db, const QString& path)
{
    return Await(db.Read(Path(path))).status;
}

// The comment count's transaction, as the app runs it, raised by `delta`.
TransactionFunction RaiseCommentCount(qint64 delta = 1)
{
    return [delta](const QJsonValue& current) {
        if (!current.isObject())
            return TransactionStep::Abort();
        QJsonObject post = current.toObject();
        post["commentCount"] = post.value("commentCount").toInteger(0) + delta;
        return TransactionStep::Commit(post);
    };
}

Status CountComment(Database& db, const QString& poster, const QString& post, qint64 delta = 1)
{
    return Await(db.RunTransaction(Path("v2/Posts/" + poster + "/" + post), RaiseCommentCount(delta))).status;
}

// The like toggle's transaction for `liker` (the caller, unless a hostile client names another).
TransactionFunction FlipLike(const QString& post, const QString& liker, qint64 step = 1)
{
    return [post, liker, step](const QJsonValue& current) {
        QJsonObject node = current.toObject();
        QJsonObject likers = node.value("userIDs").toObject();
        QJsonObject meta = node.value("meta").toObject();
        meta["_id"] = post;
        const qint64 count = meta.value("likeCount").toInteger(0);
        if (likers.contains(liker)) {
            likers.remove(liker);
            meta["likeCount"] = count - step;
        } else {
            likers.insert(liker, true);
            meta["likeCount"] = count + step;
        }
        node["userIDs"] = likers;
        node["meta"] = meta;
        return TransactionStep::Commit(node);
    };
}

Status ToggleLike(Database& db, const QString& post, const QString& liker, qint64 step = 1)
{
    return Await(db.RunTransaction(Path("v2/PostLikes/" + post), FlipLike(post, liker, step))).status;
}

} // namespace

// The three accounts on one client, and the social writes as the app makes them.
class Social {
public:
    explicit Social(Client& client) : client_(client) {}
    Database& db() { return client_.Db(); }

    // A hostile write: refused at once, or, by a device that keeps the writes whose rules depend on
    // what only the server holds, kept and then refused by the server.
    void ExpectRefused(const Updates& updates, const char* what)
    {
        QStringList refused;
        QObject context;
        QObject::connect(&client_.Line(), &Connectivity::writeRefused, &context,
                         [&](const QString& path, const QString&) { refused << path; });
        const Status status = Update(db(), updates);
        if (status.error == Error::PermissionDenied)
            return;
        EXPECT_TRUE(status.IsOk()) << what << ": " << qPrintable(status.ToString());
        EXPECT_TRUE(SpinUntil([&] { return !refused.isEmpty(); })) << what << " was not refused";
        Drain(db());
    }

    // The three accounts with their profiles; the poster is signed in at the end.
    People Meet()
    {
        const auto make = [&](const char* email, const QString& name, const QString& phone, QString& uid) {
            const AuthResult made = Await(client_.Accounts().CreateUser(email, "pass-word-1"));
            ASSERT_TRUE(made.IsOk()) << qPrintable(made.message);
            uid = made.user.uid;
            ASSERT_TRUE(Await(db().Set(Path("v2/UserData/" + uid), Profile(name, kPublic, true, phone))).status.IsOk());
        };
        make("stranger@example.com", "Sam", "5550000001", people_.stranger);
        make("follower@example.com", "Fay", "5550000002", people_.follower);
        make("poster@example.com", "Pat", "5550000003", people_.poster);
        return people_;
    }
    void As(const QString& uid)
    {
        const char* email = uid == people_.poster     ? "poster@example.com"
                            : uid == people_.follower ? "follower@example.com"
                                                      : "stranger@example.com";
        ASSERT_TRUE(Await(client_.Accounts().SignIn(Credential::Email(email, "pass-word-1"))).IsOk());
        ASSERT_EQ(db().Caller().uid, uid);
    }
    // The follower asks and the poster accepts, as the app writes it: each side's member only.
    void Follow()
    {
        const People& p = people_;
        As(p.follower);
        ASSERT_TRUE(Update(db(), {{"v2/FollowData/" + p.follower + "/" + p.poster + "/followerOf", kPending},
                                  {"v2/FollowData/" + p.poster + "/" + p.follower + "/followedBy", kPending}})
                        .IsOk());
        As(p.poster);
        ASSERT_TRUE(Update(db(), {{"v2/FollowData/" + p.poster + "/" + p.follower + "/followedBy", kYes},
                                  {"v2/FollowData/" + p.follower + "/" + p.poster + "/followerOf", kYes}})
                        .IsOk());
    }
    // A post published into every feed it belongs to, by the poster.
    Status Publish(const QString& id, int visibility, bool toFollower)
    {
        const People& p = people_;
        Updates u{{"v2/Posts/" + p.poster + "/" + id, Post(id, p.poster, visibility)},
                  {"v2/Feed/Private/" + p.poster + "/" + id, Entry(id, p.poster)},
                  {"v2/Feed/Follow/" + p.poster + "/" + id, Entry(id, p.poster)}};
        if (visibility != kPrivate)
            u.append({"v2/Feed/Friends/" + p.poster + "/" + id, Entry(id, p.poster)});
        if (visibility == kPublic)
            u.append({"v2/Feed/Public/" + p.poster + "/" + id, Entry(id, p.poster)});
        if (toFollower)
            u.append({"v2/Feed/Follow/" + p.follower + "/" + id, Entry(id, p.poster)});
        return Update(db(), u);
    }

private:
    Client& client_;
    People people_;
};

TEST_P(BackendContract, SocialAFollowMovesOneStepAtATimeByTheOneWhoseStepItIs)
{
    Social social(Restart(true)); // one client per folder
    const People p = social.Meet();
    const QString mine = "v2/FollowData/" + p.follower + "/" + p.poster;
    const QString theirs = "v2/FollowData/" + p.poster + "/" + p.follower;
    social.As(p.follower);
    // Accepting one's own request, or asking in another's name, is refused.
    social.ExpectRefused({{mine + "/followerOf", kYes}, {theirs + "/followedBy", kYes}}, "accepting one's own request");
    social.ExpectRefused({{theirs + "/followerOf", kPending}}, "asking in another's name");
    social.As(p.stranger);
    social.ExpectRefused({{mine + "/followerOf", kPending}}, "a stranger's request for another");

    social.Follow();
    EXPECT_EQ(Await(db().Read(Path(mine))).snapshot.Value().toObject().value("followerOf"), QJsonValue(kYes));
    // Nothing takes a follow back, and a record holds nothing else.
    social.ExpectRefused({{mine + "/followerOf", 0}}, "taking a follow back");
    social.ExpectRefused({{theirs + "/note", "x"}}, "a member a follow has not");

    // Two people who ask each other at once both end Pending: each write is about its direction.
    const QString a = "v2/FollowData/" + p.stranger + "/" + p.poster;
    const QString b = "v2/FollowData/" + p.poster + "/" + p.stranger;
    ASSERT_TRUE(Update(db(), {{b + "/followerOf", kPending}, {a + "/followedBy", kPending}}).IsOk());
    social.As(p.stranger);
    ASSERT_TRUE(Update(db(), {{a + "/followerOf", kPending}, {b + "/followedBy", kPending}}).IsOk());
    EXPECT_EQ(Await(db().Read(Path(a))).snapshot.Value(),
              QJsonValue(QJsonObject{{"followerOf", kPending}, {"followedBy", kPending}}));
}

TEST_P(BackendContract, SocialPostsAndFeedsAreSeenAsTheirAndTheirPostersVisibilityAllow)
{
    Social social(Restart(true)); // one client per folder
    const People p = social.Meet();
    social.Follow();
    ASSERT_TRUE(social.Publish("post-friends", kFriendsOnly, true).IsOk());
    ASSERT_TRUE(social.Publish("post-public", kPublic, true).IsOk());
    ASSERT_TRUE(social.Publish("post-private", kPrivate, false).IsOk());
    // Only into the feed of a follower the poster accepted, only their own post, with no comments.
    social.ExpectRefused({{"v2/Feed/Follow/" + p.stranger + "/post-public", Entry("post-public", p.poster)}},
                         "into a feed not accepted");
    QJsonObject counted = Post("post-counted", p.poster, kPublic);
    counted["commentCount"] = 5;
    social.ExpectRefused({{"v2/Posts/" + p.poster + "/post-counted", counted}}, "a new post with comments");
    social.ExpectRefused({{"v2/Posts/" + p.follower + "/post-x", Post("post-x", p.follower, kPublic)}},
                         "a post in another's name");

    // Who sees what: {path, follower, stranger}.
    struct Seen {
        QString path;
        bool follower, stranger;
    };
    const auto check = [&](const QList<Seen>& table, const char* when) {
        for (const QString& who : {p.follower, p.stranger}) {
            social.As(who);
            for (const Seen& s : table) {
                const bool expected = who == p.follower ? s.follower : s.stranger;
                const Status status = ReadStatus(db(), s.path);
                EXPECT_EQ(status.IsOk(), expected) << when << (who == p.follower ? " follower " : " stranger ")
                                                   << qPrintable(s.path) << ": " << qPrintable(status.ToString());
            }
        }
    };
    const QString posts = "v2/Posts/" + p.poster + "/";
    check({{posts + "post-public", true, true},
           {posts + "post-friends", true, false},
           {posts + "post-private", false, false},
           {posts + "post-missing", false, false},
           {"v2/Posts/" + p.poster, false, false},
           {"v2/Feed/Public/" + p.poster, true, true},
           {"v2/Feed/Friends/" + p.poster, true, false},
           {"v2/Feed/Private/" + p.poster, false, false},
           {"v2/Feed/Follow/" + p.poster, false, false},
           {"v2/PostComments/post-friends", true, false},
           {"v2/PostLikes/post-public/meta", true, true},
           {"v2/PostLikes/post-private", false, false}},
          "public profile");
    social.As(p.follower);
    EXPECT_EQ(Await(db().Read(Query(Path("v2/Feed/Follow/" + p.follower)).OrderByChild("_createdAt")))
                  .snapshot.ChildrenCount(),
              2);
    // A follower's feed holds only what its authors put there.
    social.ExpectRefused({{"v2/Feed/Follow/" + p.follower + "/post-private", Entry("post-private", p.poster)}},
                         "an entry the author did not write");

    social.As(p.poster);
    ASSERT_TRUE(Await(db().Set(Path("v2/UserData/" + p.poster + "/profileVisibility"), kFriendsOnly)).status.IsOk());
    check({{posts + "post-public", true, false},
           {"v2/Feed/Public/" + p.poster, true, false},
           {"v2/PostComments/post-public", true, false}},
          "friends-only profile");
    social.As(p.poster);
    ASSERT_TRUE(Await(db().Set(Path("v2/UserData/" + p.poster + "/profileVisibility"), kPrivate)).status.IsOk());
    // Its posts still reach the follower it accepted, whose feed holds them, and no one else.
    check({{posts + "post-public", true, false},
           {posts + "post-friends", true, false},
           {posts + "post-private", false, false},
           {"v2/PostComments/post-friends", true, false},
           {"v2/Feed/Friends/" + p.poster, false, false},
           {"v2/Feed/Public/" + p.poster, false, false}},
          "private profile");
}

TEST_P(BackendContract, SocialCommentsLikesAndNotificationsAreTheCallersOwn)
{
    Social social(Restart(true)); // one client per folder
    const People p = social.Meet();
    social.Follow();
    ASSERT_TRUE(social.Publish("post-1", kFriendsOnly, true).IsOk());
    const QString post = "v2/Posts/" + p.poster + "/post-1";

    social.As(p.follower);
    // A comment: the count rises by one, then the comment in the caller's own name.
    ASSERT_TRUE(CountComment(db(), p.poster, "post-1").IsOk());
    EXPECT_TRUE(Await(db().Set(Path("v2/PostComments/post-1/c1"),
                               QJsonObject{{"_id", "c1"}, {"commenterID", p.follower}, {"comment", "Nice group"}}))
                    .status.IsOk());
    social.ExpectRefused(
        {{"v2/PostComments/post-1/c2", QJsonObject{{"_id", "c2"}, {"commenterID", p.poster}, {"comment", "forged"}}}},
        "a comment in another's name");
    social.ExpectRefused({{"v2/PostComments/post-1/c1/comment", "edited"}}, "an edited comment");
    EXPECT_EQ(CountComment(db(), p.poster, "post-1", 2).error, Error::PermissionDenied);
    social.ExpectRefused({{post + "/name", "Renamed"}}, "a renamed post");
    EXPECT_EQ(ReadValue(db(), post + "/commentCount"), QJsonValue(1));

    // A like: the caller's own, and the count follows it.
    EXPECT_EQ(ToggleLike(db(), "post-1", p.stranger).error, Error::PermissionDenied);
    EXPECT_EQ(ToggleLike(db(), "post-1", p.follower, 5).error, Error::PermissionDenied);
    ASSERT_TRUE(ToggleLike(db(), "post-1", p.follower).IsOk());
    EXPECT_EQ(ReadValue(db(), "v2/PostLikes/post-1"),
              QJsonValue(QJsonObject{{"userIDs", QJsonObject{{p.follower, true}}},
                                     {"meta", QJsonObject{{"_id", "post-1"}, {"likeCount", 1}}}}));
    ASSERT_TRUE(ToggleLike(db(), "post-1", p.follower).IsOk());
    EXPECT_EQ(ReadValue(db(), "v2/PostLikes/post-1"),
              QJsonValue(QJsonObject{{"meta", QJsonObject{{"_id", "post-1"}, {"likeCount", 0}}}}));

    // A notification goes out in the caller's name and is read by its recipient alone.
    const QString inbox = "v2/Notifications/" + p.poster + "/";
    const auto note = [&](const QString& sender) {
        return QJsonObject{{"senderID", sender}, {"unread", true}, {"type", 3}, {"payload", "post-1"}};
    };
    EXPECT_TRUE(Await(db().Set(Path(inbox + "n1"), note(p.follower))).status.IsOk());
    social.ExpectRefused({{inbox + "n2", note(p.stranger)}}, "a notification in another's name");
    social.ExpectRefused({{inbox + "n1/unread", false}}, "marking another's notification");
    EXPECT_EQ(ReadStatus(db(), "v2/Notifications/" + p.poster).error, Error::PermissionDenied);

    // The stranger may neither comment on nor like a post they may not see.
    social.As(p.stranger);
    EXPECT_EQ(CountComment(db(), p.poster, "post-1").error, Error::PermissionDenied);
    social.ExpectRefused({{"v2/PostComments/post-1/c3", QJsonObject{{"commenterID", p.stranger}}}},
                         "a comment on a hidden post");
    EXPECT_EQ(ToggleLike(db(), "post-1", p.stranger).error, Error::PermissionDenied);

    social.As(p.poster);
    EXPECT_TRUE(Await(db().Set(Path(inbox + "n1/unread"), false)).status.IsOk());
}

TEST_P(BackendContract, SocialASearchShowsFinishedOpenProfilesAndMatchesANumberWhole)
{
    Social social(Restart(true)); // one client per folder
    const People p = social.Meet();
    // Two more: one who has not finished setting up, and one who hides.
    for (const auto& [email, profile] : {std::pair{"new@example.com", Profile("Patrick", kPublic, false, "5550000004")},
                                         {"hidden@example.com", Profile("Patty", kPrivate, true, "5550000005")}}) {
        const AuthResult made = Await(client_->Accounts().CreateUser(email, "pass-word-1"));
        ASSERT_TRUE(made.IsOk());
        ASSERT_TRUE(Await(db().Set(Path("v2/UserData/" + made.user.uid), profile)).status.IsOk());
    }
    social.As(p.stranger);
    const Query byName = Query(Path("v2/UserData")).OrderByChild("name");
    const ReadResult found =
        Await(db().Read(byName.StartAt("Pat").EndAt(QStringLiteral("Pat\uF8FF")).LimitToFirst(20)));
    ASSERT_TRUE(found.status.IsOk()) << qPrintable(found.status.ToString());
    ASSERT_EQ(found.snapshot.ChildrenCount(), 1);
    EXPECT_EQ(found.snapshot.Children().first().Key(), p.poster);
    EXPECT_FALSE(found.snapshot.Children().first().Value().toObject().contains("phoneNumber"));
    // A name search without a bound is refused.
    EXPECT_EQ(Await(db().Read(byName.StartAt("P").EndAt(QStringLiteral("P\uF8FF")))).status.error,
              Error::PermissionDenied);

    // A number is matched whole, never listed.
    const QString number = "5550000003"; // the poster's
    const Query byNumber = Query(Path("v2/UserData")).OrderByChild("phoneNumber");
    const ReadResult match = Await(db().Read(byNumber.EqualTo(number)));
    ASSERT_TRUE(match.status.IsOk());
    ASSERT_EQ(match.snapshot.ChildrenCount(), 1);
    EXPECT_FALSE(match.snapshot.Children().first().Value().toObject().contains("phoneNumber"));
    EXPECT_EQ(Await(db().Read(byNumber.StartAt("0").EndAt("9").LimitToFirst(10))).status.error,
              Error::PermissionDenied);

    client_->Accounts().SignOut();
    EXPECT_EQ(Await(db().Read(byNumber.EqualTo(number))).status.error, Error::PermissionDenied);
}

// Fifty users like and comment a post, each like with its comment in flight, the two counts meeting
// the likes and comments already stored: both come out exact.
TEST_P(BackendContract, SocialFiftyUsersLikesAndCommentsGiveExactCounts)
{
    Backend::Client& client = Restart(true);
    Social s(client);
    const People p = s.Meet();
    ASSERT_TRUE(s.Publish("busy", kPublic, false).IsOk());
    constexpr int kUsers = 50;
    const QString postNode = "v2/Posts/" + p.poster + "/busy";
    QStringList likers;
    for (int i = 0; i < kUsers; ++i) {
        // A password's hash is slow on purpose: on a busy machine an account can take its time.
        const AuthResult made =
            Await(client.Accounts().CreateUser(QStringLiteral("fan%1@example.com").arg(i), "pass-word-1"), 60000);
        ASSERT_TRUE(made.IsOk()) << qPrintable(made.message);
        likers << made.user.uid;
    }

    // Every fan on a phone of their own, all liking and commenting at once. A form of one device
    // has one caller at a time: there the fans take turns, and their comments all go at once.
    std::vector<std::unique_ptr<Backend::Client>> phones;
    const bool manyDevices = GetParam().makeListener != nullptr;
    auto fanDb = [&](int i) -> Database& { return manyDevices ? phones[i]->Db() : db(); };
    std::vector<QFuture<TransactionResult>> inFlight;
    for (int i = 0; i < kUsers; ++i) {
        if (manyDevices)
            phones.push_back(Open(true));
        Client& phone = manyDevices ? *phones.back() : client;
        const AuthResult in =
            Await(phone.Accounts().SignIn(Credential::Email(QStringLiteral("fan%1@example.com").arg(i), "pass-word-1")),
                  60000);
        ASSERT_TRUE(in.IsOk()) << qPrintable(in.message);
        // As the app: a like is given on a post the card has shown.
        ASSERT_TRUE(ReadValue(fanDb(i), postNode).isObject());
        if (!manyDevices) {
            const TransactionResult r =
                Await(db().RunTransaction(Path("v2/PostLikes/busy"), FlipLike("busy", likers[i])));
            EXPECT_TRUE(r.committed) << qPrintable(r.status.ToString());
        }
    }
    for (int i = 0; i < kUsers && manyDevices; ++i)
        inFlight.push_back(fanDb(i).RunTransaction(Path("v2/PostLikes/busy"), FlipLike("busy", likers[i])));
    for (int i = 0; i < kUsers; ++i)
        inFlight.push_back(fanDb(i).RunTransaction(Path(postNode), RaiseCommentCount()));
    for (const auto& f : inFlight) {
        const TransactionResult r = Await(f, 60000);
        EXPECT_TRUE(r.committed) << qPrintable(r.status.ToString());
    }
    Drain(db());
    const QJsonObject likes = ReadValue(db(), "v2/PostLikes/busy").toObject();
    EXPECT_EQ(likes.value("meta").toObject().value("likeCount").toInteger(), kUsers);
    const QJsonObject stored = likes.value("userIDs").toObject();
    EXPECT_EQ(stored.size(), kUsers);
    for (const QString& uid : likers)
        EXPECT_TRUE(stored.value(uid).toBool()) << qPrintable(uid);
    EXPECT_EQ(ReadValue(db(), postNode + "/commentCount").toInteger(), kUsers);
}

// A multi-path update is one change: each of its paths is judged by what the whole update makes of
// its record, and a refused one is told by the path the rules refused.
TEST_P(BackendContract, SocialAnUpdateIsJudgedByWhatTheWholeOfItMakesOfEachRecord)
{
    Social social(Restart(true)); // one client per folder
    const People p = social.Meet();
    social.Follow();
    social.As(p.poster);
    ASSERT_TRUE(social.Publish("kept", kPublic, false).IsOk());
    QObject context;
    QList<QJsonValue> heard;
    db().ListenValue(Path("v2/Posts/" + p.poster + "/kept"), &context,
                     [&](const ValueEvent& e) { heard << e.snapshot.Value(); });
    ASSERT_TRUE(SpinUntil([&] { return !heard.isEmpty(); }));

    // A post and the follower's entry written member by member, as one update from the root.
    const auto memberByMember = [&](const QString& id, const QJsonObject& post) {
        Updates u;
        for (auto it = post.begin(); it != post.end(); ++it)
            u.append({"v2/Posts/" + p.poster + "/" + id + "/" + it.key(), it.value()});
        const QJsonObject entry = Entry(id, p.poster);
        for (auto it = entry.begin(); it != entry.end(); ++it)
            u.append({"v2/Feed/Follow/" + p.follower + "/" + id + "/" + it.key(), it.value()});
        return u;
    };
    ASSERT_TRUE(Update(db(), memberByMember("whole", Post("whole", p.poster, kPublic))).IsOk());
    EXPECT_EQ(ReadValue(db(), "v2/Posts/" + p.poster + "/whole"), QJsonValue(Post("whole", p.poster, kPublic)));

    // The same with a member that the whole record may not have: refused whole, by that record's
    // path, and nothing of it stays, nor is anything else taken back.
    QJsonObject counted = Post("counted", p.poster, kPublic);
    counted["commentCount"] = 5;
    QStringList refusedPaths;
    QObject::connect(&client_->Line(), &Connectivity::writeRefused, &context,
                     [&](const QString& path, const QString&) { refusedPaths << path; });
    const Status status = Update(db(), memberByMember("counted", counted));
    if (status.error == Error::PermissionDenied) {
        refusedPaths << status.path;
    } else {
        ASSERT_TRUE(status.IsOk()) << qPrintable(status.ToString());
        ASSERT_TRUE(SpinUntil([&] { return !refusedPaths.isEmpty(); }));
        Drain(db());
    }
    ASSERT_EQ(refusedPaths.size(), 1);
    EXPECT_TRUE(refusedPaths.first().startsWith("v2/Posts/" + p.poster + "/counted/"))
        << qPrintable(refusedPaths.first());
    EXPECT_EQ(ReadValue(db(), "v2/Posts/" + p.poster + "/counted"), QJsonValue());
    EXPECT_EQ(heard.last(), QJsonValue(Post("kept", p.poster, kPublic)));
    EXPECT_EQ(ReadValue(db(), "v2/Posts/" + p.poster + "/kept"), QJsonValue(Post("kept", p.poster, kPublic)));

    // A like written as its two members: the caller's mark and the count that follows it.
    social.As(p.follower);
    const QString likes = "v2/PostLikes/whole";
    social.ExpectRefused(
        {{likes + "/userIDs/" + p.follower, true}, {likes + "/meta", QJsonObject{{"_id", "whole"}, {"likeCount", 2}}}},
        "a like that counts twice");
    ASSERT_TRUE(Update(db(), {{likes + "/userIDs/" + p.follower, true},
                              {likes + "/meta", QJsonObject{{"_id", "whole"}, {"likeCount", 1}}}})
                    .IsOk());
    EXPECT_EQ(ReadValue(db(), likes + "/meta/likeCount"), QJsonValue(1));
}
