#include "AccountSteps.h"
#include "HostedSteps.h"
#include "RunSteps.h"

#include "data/social/SocialRecords.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Two people on one server, each on a phone of their own: Ana finds Ben and asks to follow him;
// Ben accepts, and his earlier post reaches Ana's feed; Ben shoots a run and publishes it, and it
// appears in Ana's open feed; Ana likes it and comments on it; Ben sees the badge and goes to the
// post. Ben's phone is this same program, started again with the server's port in
// QUORVALEN_SOCIAL_PEER: both apps run at once, each waiting for what the other shows.

namespace {

const account::Person kAna{QStringLiteral("Ana Ruiz"), QStringLiteral("ana.ruiz@example.com"),
                           QStringLiteral("Trigger-9mm")};
const account::Person kBen{QStringLiteral("Ben Okafor"), QStringLiteral("ben.okafor@example.com"),
                           QStringLiteral("Front-Sight-7")};
const QString kEarlierPost = QStringLiteral("Sunday bullseye");
const QString kNewPost = QStringLiteral("Evening group");
const QString kComment = QStringLiteral("Tight group, Ben!");
constexpr const char* kPeer = "QUORVALEN_SOCIAL_PEER";

// Waits, at the pace of the world, for what the other phone does: its steps take real time.
bool AwaitOther(Journey& j, const std::function<bool()>& condition, const QString& what, int seconds = 240)
{
    j.PaceWithRealTime(true);
    QElapsedTimer real;
    real.start();
    bool met = condition();
    while (!met && real.elapsed() < seconds * 1000) {
        j.Wait(0.1);
        met = condition();
    }
    j.PaceWithRealTime(false);
    EXPECT_TRUE(met) << "the other phone never brought " << what.toStdString();
    return met;
}

// Ben's account, with a friends-only post from before Ana knew him.
bool MakeBen(Journey& j, QString& bensID)
{
    if (!account::MakeAccount(j, kBen) || !account::SignIn(j, kBen, kBen.password))
        return false;
    DataManager* hub = DataManager::Instance();
    bensID = hub->UserID().value_or(QString());
    if (!j.WaitUntil([&] { return hub->FollowerData->FetchFinished(); }, "Ben's follow list"))
        return false;
    FeedPost post;
    post._id = Json::NewGuid();
    post.userID = hub->UserID();
    post.name = kEarlierPost;
    post.firearm = QStringLiteral("Carry 9mm");
    post.drill = QStringLiteral("Bill drill");
    post.visibility = Constants::Visibility::FriendsOnly;
    post.distance = 7;
    post.distanceUnit = Constants::DistanceType::Yards;
    post.avgScore = 8.5f;
    post.avgShotTime = 1.2f;
    post._createdAt = Json::NowMs() - 3LL * 24 * 60 * 60 * 1000;
    const auto pushed = account::Answer(j, post.Push(), "Ben's earlier post");
    return pushed.value_or(false) && account::SignOut(j);
}

// A tap on a control of the top card, which holds the newest post.
void TapOnTopCard(Journey& j, const QString& control)
{
    QQuickItem* card = j.Find("feedCard0");
    QQuickItem* item = card ? card->findChild<QQuickItem*>(control) : nullptr;
    ASSERT_TRUE(item) << "no " << control.toStdString() << " on the top card";
    j.TapAt("feedCard0", item->mapToItem(card, QPointF(item->width() / 2, item->height() / 2)));
}

bool OpenFeed(Journey& j)
{
    profile::PassSafetyWarning(j);
    j.Tap("tabFeed");
    return j.WaitForScreen("MenuInterface_Feed");
}

void AnasPhone(Journey& j, hosted::HostedServer& server)
{
    ASSERT_TRUE(hosted::ReachWaysIn(j));
    QString bensID;
    ASSERT_TRUE(MakeBen(j, bensID));
    ASSERT_TRUE(account::MakeAccount(j, kAna));
    ASSERT_TRUE(account::SignIn(j, kAna, kAna.password));

    QTemporaryDir bensData;
    QProcess ben;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kPeer, QStringLiteral("%1;%2").arg(server.Port()).arg(bensData.path()));
    ben.setProcessEnvironment(environment);
    ben.setProcessChannelMode(QProcess::MergedChannels);
    ben.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=Journey.Social")});
    ASSERT_TRUE(ben.waitForStarted());

    // Ana finds Ben by his name and asks to follow him.
    ASSERT_TRUE(OpenFeed(j));
    j.Snapshot("empty");
    j.Tap("findFriendsButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("findFriendsSearch"); }, "find friends"));
    j.Type("findFriendsSearch", QStringLiteral("Ben"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText(kBen.name); }, "Ben among the results"));
    j.Snapshot("found");
    const QString follow = "suggestionFollow_" + bensID;
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown(follow) && j.Find(follow)->isEnabled(); }, "Ben's follow button"));
    j.Tap(follow);
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText(qtTrId("PEOPLE.FOLLOW_PENDING")); }, "the request sent"));
    j.PressBack();

    // Ben accepts: his earlier post comes into Ana's following feed.
    ASSERT_TRUE(AwaitOther(
        j, [&] { return j.ShowsText(kEarlierPost); }, "his earlier post"));
    j.Snapshot("earlier-post");

    // Ben publishes a run: it appears at the top while Ana looks.
    ASSERT_TRUE(AwaitOther(
        j, [&] { return j.ShowsText(kNewPost); }, "his new run"));
    j.Snapshot("live-post");
    TapOnTopCard(j, "likeButton");
    ASSERT_TRUE(j.WaitUntil(
        [&] {
            QQuickItem* count =
                j.Find("feedCard0") ? j.Find("feedCard0")->findChild<QQuickItem*>("likeCount") : nullptr;
            return count && count->property("text").toString() == "1";
        },
        "Ana's like"));
    TapOnTopCard(j, "commentsButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("commentField"); }, "the comments"));
    j.Type("commentField", kComment);
    j.Tap("sendComment");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText(kComment); }, "Ana's comment"));
    j.Snapshot("commented");

    // Ben's phone goes to the post from the notification, and ends.
    j.PaceWithRealTime(true);
    QElapsedTimer real;
    real.start();
    while (ben.state() != QProcess::NotRunning && real.elapsed() < 240000)
        j.Wait(0.1);
    j.PaceWithRealTime(false);
    const QByteArray bensStory = ben.readAll();
    ASSERT_EQ(ben.state(), QProcess::NotRunning) << bensStory.toStdString();
    EXPECT_EQ(ben.exitCode(), 0) << bensStory.toStdString();
}

void BensPhone(Journey& j)
{
    ASSERT_TRUE(hosted::ReachWaysIn(j));
    ASSERT_TRUE(account::SignIn(j, kBen, kBen.password));
    ASSERT_TRUE(OpenFeed(j));

    // Ana's request: the badge, then the notification with its "Accept".
    ASSERT_TRUE(AwaitOther(
        j, [&] { return j.Text("notificationBadge") == "1"; }, "Ana's request"));
    EXPECT_EQ(j.Text("tabFeedBadge"), "1");
    j.Snapshot("ben-badge");
    j.Tap("notificationsButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Accept"); }, "the follow request"));
    j.Snapshot("ben-request");
    j.Tap("notificationButton0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Accepted!"); }, "the acceptance"));
    j.PressBack();
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("notificationBadge"); }, "the badge read"));

    // A run, shot and published for his friends.
    j.Tap("tabTrain");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));
    ShootThreeShots(j, QStringLiteral("Evening drill"));
    if (::testing::Test::HasFatalFailure())
        return;
    account::Retype(j, "postName", kNewPost);
    j.Tap("visibility_1");
    j.Tap("savePost");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("backToTrain"); }, "the post published"));
    j.Tap("backToTrain");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingTemplates"));

    // Ana's comment: the badge again, and "Go to Post" opens it with her comment.
    ASSERT_TRUE(OpenFeed(j));
    ASSERT_TRUE(AwaitOther(
        j, [&] { return j.Text("notificationBadge") == "1"; }, "Ana's comment"));
    j.Tap("notificationsButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText("Go to Post"); }, "the comment notification"));
    j.Tap("notificationButton0");
    ASSERT_TRUE(j.WaitUntil([&] { return j.ShowsText(kComment); }, "Ana's comment under his post"));
    EXPECT_TRUE(j.ShowsText(kNewPost));
    j.Snapshot("ben-post");
}

} // namespace

TEST(Journey, Social)
{
    const QString peer = qEnvironmentVariable(kPeer);
    if (!peer.isEmpty()) {
        const QStringList parts = peer.split(QLatin1Char(';'));
        ASSERT_EQ(parts.size(), 2);
        Journey j({.dataDir = parts[1], .backend = hosted::PhoneOn(quint16(parts[0].toUInt()), parts[1])});
        ASSERT_TRUE(j.Start());
        BensPhone(j);
        return;
    }
    hosted::HostedServer server;
    QTemporaryDir anasData;
    Journey j({.dataDir = anasData.path(), .backend = server.Phone(anasData.path())});
    ASSERT_TRUE(j.Start());
    AnasPhone(j, server);
}
