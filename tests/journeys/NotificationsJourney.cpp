/*
 * Plays two people against one test server: the app under test, driven through its screens as Ana,
 * and a second member who has no app and sends raw protocol messages. Her writes reach Ana's app
 * only through the server, so the test polls for each result before it taps or checks. Order
 * matters: Ana needs an account and a stored post before the other member can follow her or
 * comment. The closing checks read the server again, so a change made only on screen doesn't pass.
 */
#include "AccountSteps.h"
#include "FormSteps.h"
#include "HostedSteps.h"
#include "ProfileSteps.h"

#include "data/social/SocialRecords.h"

#include <QQuickWindow>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

const account::Person kAna{QStringLiteral("Ana Ruiz"), QStringLiteral("ana.ruiz@example.com"),
                           QStringLiteral("Trigger-9mm")};

// Another member on her own phone, spoken for straight through the server's protocol.
class Member {
public:
    Member(const hosted::HostedServer& server, const QString& name, const QString& email) : wire_(server.Port())
    {
        // The id comes from the sign-up reply, so the profile can only be written after it; the
        // later paths and sender ids are built from it too.
        uid_ = wire_.SignUp(email);
        Write(QStringLiteral("v2/UserData/%1").arg(uid_),
              QJsonObject{{"name", name}, {"doneWithSetup", true}, {"userType", 1}});
    }
    const QString& Uid() const { return uid_; }

    // Replaces the value at one path. Each call makes a new writeId, and a refused write is
    // recorded as a failure without stopping the test.
    void Write(const QString& path, const QJsonValue& value)
    {
        const QJsonObject reply = wire_.Call({{"op", "write"},
                                              {"writeId", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                              {"path", path},
                                              {"set", value}});
        EXPECT_TRUE(Backend::Wire::DecodeStatus(reply.value("status")).IsOk()) << path.toStdString();
    }
    // Sends several changes as one write. The base path is empty, so each [path, value] pair names
    // its full path.
    void Update(const QJsonArray& updates)
    {
        const QJsonObject reply = wire_.Call({{"op", "write"},
                                              {"writeId", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                              {"path", ""},
                                              {"updates", updates}});
        EXPECT_TRUE(Backend::Wire::DecodeStatus(reply.value("status")).IsOk());
    }
    // Doesn't check the status. A reply without a value turns into 0 or an empty object in the
    // callers, so the polling conditions below stay false and try again.
    QJsonValue Read(const QString& path)
    {
        return wire_.Call({{"op", "read"}, {"query", Backend::Wire::Encode(Backend::Query(Backend::Path(path)))}})
            .value("value");
    }

    // What the app's follow button writes: the request on both records, and its notification.
    void AskToFollow(const QString& other)
    {
        // Both records hold 1 while the request is pending; the test later waits for followerOf to
        // become 2, once Ana accepts.
        Update(QJsonArray{QJsonArray{QStringLiteral("v2/FollowData/%1/%2/followerOf").arg(uid_, other), 1},
                          QJsonArray{QStringLiteral("v2/FollowData/%1/%2/id").arg(uid_, other), other},
                          QJsonArray{QStringLiteral("v2/FollowData/%1/%2/followedBy").arg(other, uid_), 1},
                          QJsonArray{QStringLiteral("v2/FollowData/%1/%2/id").arg(other, uid_), uid_}});
        Notify(other, NotificationType::FollowRequest_Sent);
    }
    // What the comment screen writes: the count raised in step with the stored post, the comment,
    // and the poster's notification.
    void Comment(const QString& poster, const QString& postID, const QString& text)
    {
        const QString postPath = QStringLiteral("v2/Posts/%1/%2").arg(poster, postID);
        const QJsonValue stored = Read(postPath);
        QJsonObject counted = stored.toObject();
        // A post without a count starts from 0, so its first comment stores 1.
        counted.insert("commentCount", counted.value("commentCount").toInteger(0) + 1);
        // Sending the post as it was read in "expected" makes the write conditional: if the post
        // has changed since the read, the server should report a conflict instead of losing the
        // other change.
        const QJsonObject reply = wire_.Call({{"op", "write"},
                                              {"writeId", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                              {"path", postPath},
                                              {"set", counted},
                                              {"expected", stored}});
        // The default of true makes a reply with no conflict field, such as an error, fail as
        // well.
        EXPECT_FALSE(reply.value("conflict").toBool(true)) << QJsonDocument(reply).toJson().toStdString();
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        Write(QStringLiteral("v2/PostComments/%1/%2").arg(postID, id),
              QJsonObject{{"commenterID", uid_},
                          {"comment", text},
                          {"_id", id},
                          {"_createdAt", -QDateTime::currentMSecsSinceEpoch()}});
        Notify(poster, NotificationType::Comment_Recieved, postID);
    }
    // The id is both the last part of the path and the _id field, so the two must match. The
    // payload is left out when empty: a follow request has none, a comment carries the post's id.
    void Notify(const QString& to, NotificationType type, const QString& payload = {})
    {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QJsonObject n{{"senderID", uid_},
                      {"unread", true},
                      {"type", int(type)},
                      {"_id", id},
                      {"_createdAt", QDateTime::currentMSecsSinceEpoch()}};
        if (!payload.isEmpty())
            n.insert("payload", payload);
        Write(QStringLiteral("v2/Notifications/%1/%2").arg(to, id), n);
    }

private:
    WireClient wire_;
    QString uid_;
};

void SnapshotAt(Journey& j, QSize size, const QString& state)
{
    // The pause gives the layout time to settle at the new size before the picture is taken.
    j.App().Window()->resize(size);
    j.Wait(0.3);
    j.Snapshot(state);
}

} // namespace

// Bea asks to follow Ana. Ana sees the count on the Feed tab, opens her notifications and
// accepts; Bea comments on Ana's post, and Ana goes from that notification to the post's comments.
TEST(Journey, Notifications)
{
    // Declared before the journey so that it's destroyed after it: the app goes first, then its
    // data folder, then the server.
    hosted::HostedServer server;
    QTemporaryDir phone;
    Journey j({.size = {360, 640}, .dataDir = phone.path(), .backend = server.Phone(phone.path())});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(hosted::ReachWaysIn(j));
    ASSERT_TRUE(account::MakeAccount(j, kAna));
    ASSERT_TRUE(account::SignIn(j, kAna, kAna.password));
    // A missing id becomes an empty string, which the next line catches before it can end up in
    // the paths below.
    const QString ana = DataManager::Instance()->UserID().value_or(QString());
    ASSERT_FALSE(ana.isEmpty());

    // A run Ana published earlier.
    auto post = std::make_shared<FeedPost>();
    post->_id = Json::NewGuid();
    post->userID = ana;
    post->name = QStringLiteral("Morning 7 yards");
    post->drill = QStringLiteral("Bill drill");
    post->avgScore = 8.5f;
    post->_createdAt = Json::NowMs();
    // No answer counts as a failure, since the comment later needs this post on the server.
    ASSERT_TRUE(account::Answer(j, post->Push(), "the post").value_or(false));

    profile::PassSafetyWarning(j);
    Member bea(server, QStringLiteral("Bea Soto"), QStringLiteral("bea.soto@example.com"));
    bea.AskToFollow(ana);

    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("tabFeedBadge") == "1"; }, "the unread count on the Feed tab"));
    j.Snapshot("notification-badge");

    j.Tap("tabFeed");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Feed"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("notificationBadge") == "1"; }, "the count on the bell"));
    j.Snapshot("notification-bell");
    j.Tap("notificationsButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("notificationButton0"); }, "the follow request"));
    EXPECT_TRUE(j.ShowsText("Bea Soto has sent a follow request"));
    EXPECT_TRUE(j.ShowsText("Accept"));
    j.Snapshot("notifications");
    SnapshotAt(j, {430, 932}, "notifications-430");
    // Returns to the starting size, so the taps that follow meet the same layout as before.
    SnapshotAt(j, {360, 640}, "notifications-360");

    j.Tap("notificationButton0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Accepted!"); }, "the acceptance"));
    j.Snapshot("notifications-accepted");
    ASSERT_TRUE(j.WaitUntil(
        [&] { return bea.Read(QStringLiteral("v2/FollowData/%1/%2/followerOf").arg(bea.Uid(), ana)).toInt() == 2; },
        "Bea follows Ana on the server"));
    ASSERT_TRUE(j.WaitUntil(
        [&] {
            const QJsonObject told = bea.Read(QStringLiteral("v2/Notifications/%1").arg(bea.Uid())).toObject();
            // The size check comes first because begin() must not be read on an empty object.
            return told.size() == 1 &&
                   told.begin()->toObject().value("type").toInt() == int(NotificationType::FollowRequest_Accepted);
        },
        "Bea told of the acceptance"));

    // A comment arrives while the list is open: on top, the request below it as it was.
    bea.Comment(ana, post->ID(), QStringLiteral("Nice split times!"));
    // Row 1 exists only once there are two notifications, so its appearance shows that the comment
    // has arrived.
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("notificationRow1"); }, "the comment's notification"));
    EXPECT_TRUE(j.ShowsText("Bea Soto has commented on your post!"));
    // The newest entry takes index 0 and pushes the request to 1, so the same button name now
    // opens the post.
    EXPECT_EQ(j.Text("notificationButton0"), "Go to Post");
    EXPECT_EQ(j.Text("notificationButton1"), "Accepted!");
    j.Snapshot("notifications-comment");
    SnapshotAt(j, {430, 932}, "notifications-comment-430");
    SnapshotAt(j, {360, 640}, "notifications-comment-360");

    j.Tap("notificationButton0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("commentScreen"); }, "the post's comments"));
    j.Wait(0.5);
    j.Snapshot("notifications-post");

    // Back on the list, everything is read: the counts are gone.
    j.PressBack();
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("notificationRow1"); }, "the list again"));
    j.PressBack();
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("notificationsScreen"); }, "the feed again"));
    EXPECT_TRUE(
        j.WaitUntil([&] { return !j.IsShown("notificationBadge") && !j.IsShown("tabFeedBadge"); }, "no unread count"));
    // Signs in separately with Ana's account, so the answer comes from the server and not from the
    // app's own data.
    hosted::Reader reader(server, kAna.email, kAna.password);
    EXPECT_TRUE(j.WaitUntil(
        [&] {
            const QJsonObject mine = reader.Table(Constants::Tables::Notifications);
            // Requiring two entries matters because none_of is true for an empty table. An entry
            // without the unread field counts as unread.
            return mine.size() == 2 && std::none_of(mine.begin(), mine.end(), [](const QJsonValue& n) {
                       return n.toObject().value("unread").toBool(true);
                   });
        },
        "both read on the server"));
}
