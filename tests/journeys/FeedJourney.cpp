/*
 * Plays the social feed from both ends: one account writes posts behind the screens, then another
 * signs in through them to read, like and comment. Seed has to run before ReadTheFeed, as it makes
 * both accounts, the accepted follow and the posts, and leaves nobody signed in. The people and
 * the newest post's title are shared between seeding and checks, so they must change together. An
 * ASSERT in a helper leaves just that helper, which is why the tests ask HasFatalFailure before
 * going on.
 */
#include "AccountSteps.h"

#include "data/cache/CachedList.h"
#include "data/social/SocialRecords.h"
#include "data/storage/StorageManager.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using account::Person;

// Marta is the default Person; the sign-in and the comment header check read her name and password
// from here.
const Person kMarta;
const Person kLeo{QStringLiteral("Leo Brandt"), QStringLiteral("leo.brandt@example.com"),
                  QStringLiteral("Hammer-45acp")};

// Signs in behind the screens, as the account's other phone would write.
bool As(Journey& j, const Person& who)
{
    // Signs in on the auth object directly. The check after it covers both an empty answer and an
    // answer that reports a failure.
    Backend::Auth* auth = LoginManager::Instance()->auth();
    const auto in = account::Answer(j, auth->SignIn(Backend::Credential::Email(who.email, who.password)), "sign-in");
    if (!in || !in->IsOk())
        return false;
    // The data manager is given the user ID by hand; Seed reads it back through UserID() to learn
    // the uid of whoever just signed in.
    DataManager::Instance()->SetUserID(in->user.uid);
    return true;
}

QImage Target(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill has to come before any drawing.
    image.fill(QColor(236, 232, 220));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn from the largest ring inwards, because a filled ring hides whatever lies beneath it.
    // For a width of 480 the radii run 200, 160, 120, 80, 40; at a height of 360 the outermost
    // ring is cut off at top and bottom.
    for (int ring = 5; ring >= 1; --ring) {
        painter.setBrush(ring % 2 ? QColor(30, 30, 30) : QColor(236, 232, 220));
        painter.setPen(QPen(QColor(120, 120, 120), 2));
        const int r = ring * size.width() / 12;
        painter.drawEllipse(QPoint(size.width() / 2, size.height() / 2), r, r);
    }
    painter.setBrush(QColor(229, 56, 59));
    painter.setPen(Qt::NoPen);
    // The offsets are pixels from the centre, about 17 to 20 away, so the dots stay inside the 40
    // pixel inner ring of a 480 wide picture.
    for (const QPoint hit : {QPoint(-14, 10), QPoint(6, -18), QPoint(20, 4)})
        painter.drawEllipse(QPoint(size.width() / 2, size.height() / 2) + hit, 6, 6);
    return image;
}

// Leo posts `count` runs with one picture; Marta, who follows him (he accepted), gets them in
// her following feed. Both are signed out afterwards.
void Seed(Journey& j, int count)
{
    ASSERT_TRUE(account::MakeAccount(j, kMarta));
    ASSERT_TRUE(account::MakeAccount(j, kLeo));
    ASSERT_TRUE(As(j, kLeo));
    const QString leo = *DataManager::Instance()->UserID();
    ASSERT_TRUE(As(j, kMarta));
    const QString marta = *DataManager::Instance()->UserID();
    // The follow takes two writes by two users: Marta files the request as Pending, then Leo signs
    // in and sets the same direction to Yes. Both calls name Marta first, as the follower.
    ASSERT_TRUE(account::Answer(j, FollowData::WriteDirection(marta, leo, FollowData::State::Pending), "request"));
    ASSERT_TRUE(As(j, kLeo));
    ASSERT_TRUE(account::Answer(j, FollowData::WriteDirection(marta, leo, FollowData::State::Yes), "accept"));

    const QSize size(480, 360);
    std::optional<QString> url;
    // An empty url could mean a failed upload or one still running, so this flag ends the wait and
    // url is checked afterwards.
    bool answered = false;
    StorageManager::Instance()->StorePicture(Target(size), QStringLiteral("feed-journey"),
                                             StorageManager::PictureType::Session, nullptr,
                                             [&](const std::optional<QString>& a) {
                                                 url = a;
                                                 answered = true;
                                             });
    ASSERT_TRUE(j.WaitUntil([&] { return answered; }, "the run's picture"));
    ASSERT_TRUE(url);
    DataManager* hub = DataManager::Instance();
    ASSERT_TRUE(j.WaitUntil([&] { return hub->FollowerData->FetchFinished(); }, "Leo's followers"));
    const qint64 now = Json::NowMs();
    for (int i = 0; i < count; ++i) {
        auto post = std::make_shared<FeedPost>();
        post->_id = Json::NewGuid();
        post->userID = leo;
        // Index 0 gets the title that the tests look for on the newest card. The others count
        // down: with 12 posts, i = 1 is "Drill 11" and i = 11 is "Drill 1".
        post->name =
            i == 0 ? QStringLiteral("Saturday qualifier, strong hand only") : QStringLiteral("Drill %1").arg(count - i);
        post->firearm = QStringLiteral("CZ 75");
        post->drill = QStringLiteral("Draw Drill");
        post->gameMode = Constants::GameModeType::None;
        post->distance = 7 + i;
        post->distanceUnit = Constants::DistanceType::Yards;
        post->avgScore = 8.4f - 0.1f * float(i);
        post->avgShotTime = 1.2f + 0.05f * float(i);
        post->imageUrl = url;
        post->imageWidth = size.width();
        post->imageHeight = size.height();
        post->visibility = Constants::Visibility::FriendsOnly;
        // Post i is i hours old, at 3600000 ms an hour, so index 0 is the newest and index 11 lies
        // eleven hours back. The cast keeps the product in 64 bits.
        post->_createdAt = now - qint64(i) * 3600000;
        ASSERT_TRUE(account::Answer(j, post->Push(), "a post"));
    }
    LoginManager::Instance()->SignOut(true);
}

void OpenFeed(Journey& j)
{
    profile::PassSafetyWarning(j);
    j.Tap("tabFeed");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Feed"));
}

// Expects the app on its language page with Seed already done. `state` names the snapshot taken
// once the newest card shows its title and poster.
void ReadTheFeed(Journey& j, const QString& state)
{
    // Past the language and the introduction, to the ways in.
    j.Tap("languageContinue");
    // Taps on for as long as there is a next button, so the number of introduction pages does not
    // matter here.
    while (j.IsShown("introNext"))
        j.Tap("introNext");
    ASSERT_TRUE(account::SignIn(j, kMarta, kMarta.password));
    OpenFeed(j);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("sessionName") == "Saturday qualifier, strong hand only"; },
                            "Leo's newest run"));
    // The name gets a wait of its own: the seeded post carries Leo's ID, not his name.
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("posterName") == kLeo.name; }, "the poster's name"));
    j.Wait(0.5);
    j.Snapshot(state);
}

} // namespace

// Marta follows Leo. She reads his runs in her feed, newest first, scrolls down until the older
// ones come, likes one, opens its comments, writes one and finds it on top.
TEST(Journey, Feed)
{
    Journey j;
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    Seed(j, 12);
    if (HasFatalFailure())
        return;
    ReadTheFeed(j, "following");
    if (HasFatalFailure())
        return;

    // Scrolling to the end brings the next page.
    QQuickItem* list = j.Find("followingList")->findChild<QQuickItem*>("feedList");
    ASSERT_TRUE(list);
    // Jumping past the last card asks the list for older posts. The limit of 40 rounds at 0.2 s
    // ends the loop after about 8 s, so a feed that stops loading fails the count below instead of
    // hanging. The 12 must match the number given to Seed.
    for (int i = 0; i < 40 && list->property("count").toInt() < 12; ++i) {
        list->setProperty("contentY", list->property("contentHeight").toDouble());
        j.Wait(0.2);
    }
    EXPECT_EQ(list->property("count").toInt(), 12);
    // The loop had scrolled beyond the end; taking off the view's height puts the end of the
    // content on the lower edge for the snapshot.
    list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
    j.Wait(0.3);
    j.Snapshot("scrolled");
    // With a top margin the list rests above zero: a margin of 20 means a contentY of -20.
    list->setProperty("contentY", -list->property("topMargin").toDouble());
    j.Wait(0.3);

    // A like shows at once on the newest card, with her own picture first.
    ASSERT_TRUE(j.WaitUntil([&] { return j.Find("likeButton") && j.Find("likeButton")->isEnabled(); }, "the like"));
    j.Tap("likeButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.Text("likeCount") == "1"; }, "the count"));
    EXPECT_TRUE(j.IsShown("liker"));

    j.Tap("commentsButton");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("commentScreen"); }, "the comments"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("noComments"); }, "no comments yet"));
    EXPECT_FALSE(j.Find("sendComment")->isEnabled());
    // Spaces alone must not count as a comment, so the button stays off as it did for the empty
    // field.
    j.Type("commentField", "   ");
    EXPECT_FALSE(j.Find("sendComment")->isEnabled());
    // The two trailing spaces have to be trimmed on the way: the comment is compared below with
    // the text without them.
    j.Type("commentField", "Clean draw, that second shot is right on the first.  ");
    ASSERT_TRUE(j.Find("sendComment")->isEnabled());
    j.Tap("sendComment");
    ASSERT_TRUE(
        j.WaitUntil([&] { return j.Text("commentMessage") == "Clean draw, that second shot is right on the first."; },
                    "her comment"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.Text("commentHeader").startsWith(kMarta.name + " - "); }, "its header"));
    EXPECT_EQ(j.Text("commentField"), "");
    j.Snapshot("comments");

    // Back on the feed, the card counts the comment.
    j.PressBack();
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("commentScreen"); }, "the feed again"));
    EXPECT_TRUE(j.WaitUntil([&] { return j.Text("commentsButton") == "1 comment"; }, "the comment count"));

    // Marta has posted nothing in this journey, so her own list is empty although the following
    // list holds Leo's runs.
    j.Tap("ownPosts");
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("emptyFeedMessage"); }, "her own posts, none yet"));
    j.Snapshot("own-posts-empty");
}

// On a small phone in Spanish, the same cards hold.
TEST(Journey, FeedSmallSpanish)
{
    Journey j({.size = QSize(360, 640), .language = QStringLiteral("es")});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    Seed(j, 2);
    if (HasFatalFailure())
        return;
    // The checks in there compare seeded text, not the app's own terms, so they hold in Spanish
    // too.
    ReadTheFeed(j, "es-small");
}

// A guest sees what an account would give, and the way to one.
TEST(Journey, FeedGuest)
{
    Journey j({.size = QSize(430, 932)});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.PassFirstLaunch());
    OpenFeed(j);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("guestPrompt"); }, "why to sign up"));
    j.Snapshot("guest");
    j.Tap("emptyFeedButton");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess"));
}
