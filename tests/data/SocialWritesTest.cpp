/*
 * Runs follow, post, comment, like, notification and run-post writes against the embedded backend,
 * then reads the stored nodes back to check what each write left. Access rules judge a request by
 * the signed-in user, so As() decides who writes and who reads, and the order of the As() calls is
 * part of each test. Expected refusals are checked beside the accepted writes, so a rule that lets
 * too much through shows up too.
 */
#include "SocialFixture.h"

#include "data/cache/CachedTable.h"
#include "data/social/SocialRecords.h"

#include <QJsonObject>

// The social writes, through the embedded backend with its access rules on: each one is proven
// to be a write the rules accept.
class SocialWritesTest : public SocialFixture {
protected:
    // Builds a post in memory only; nothing is stored until the test calls Push(). The fresh id
    // keeps several posts by one poster apart.
    std::shared_ptr<FeedPost> Post(const QString& poster, Constants::Visibility visibility)
    {
        auto post = std::make_shared<FeedPost>();
        post->_id = Json::NewGuid();
        post->userID = poster;
        post->name = QStringLiteral("Evening drill");
        post->visibility = visibility;
        post->_createdAt = Json::NowMs();
        return post;
    }
};

TEST_F(SocialWritesTest, AFollowWritesOnlyItsOwnDirectionSoCrossedRequestsBothStayPending)
{
    // Bea signs in first only to get her id. Ann must be the last one signed in here, because the
    // next write is her own request.
    const QString b = As(QStringLiteral("bea"));
    const QString a = As(QStringLiteral("ann"));
    ASSERT_TRUE(Result(FollowData::WriteDirection(a, b, FollowData::State::Pending)));
    As(QStringLiteral("bea"));
    ASSERT_TRUE(Result(FollowData::WriteDirection(b, a, FollowData::State::Pending)));
    const QJsonObject ab = Stored(QStringLiteral("v2/FollowData/%1/%2").arg(a, b)).toObject();
    const QJsonObject ba = Stored(QStringLiteral("v2/FollowData/%1/%2").arg(b, a)).toObject();
    // Each record is made of halves from two writes: in a/b, followerOf comes from Ann's request
    // and followedBy from Bea's. A write that replaced the whole record would lose the other half.
    EXPECT_EQ(ab, (QJsonObject{{"id", b}, {"followerOf", 1}, {"followedBy", 1}}));
    EXPECT_EQ(ba, (QJsonObject{{"id", a}, {"followerOf", 1}, {"followedBy", 1}}));

    // Bea accepts Ann; Ann's request to her stays as it was.
    ASSERT_TRUE(Result(FollowData::WriteDirection(a, b, FollowData::State::Yes)));
    // Pending is stored as 1 and Yes as 2. Accepting raises followerOf under a/b and its mirror
    // followedBy under b/a, while followedBy under a/b belongs to the opposite direction and stays
    // 1.
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2/followerOf").arg(a, b)).toInt(), 2);
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2/followedBy").arg(b, a)).toInt(), 2);
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2/followedBy").arg(a, b)).toInt(), 1);
}

TEST_F(SocialWritesTest, APostGoesToTheFeedsOfItsVisibilityAndToAcceptedFollowersOnly)
{
    // Both followers ask under their own sign-in, then Pia comes back and accepts only one. That
    // leaves one accepted and one pending follower before any post is pushed.
    const QString poster = As(QStringLiteral("pia"));
    const QString accepted = As(QStringLiteral("acc"));
    ASSERT_TRUE(Result(FollowData::WriteDirection(accepted, poster, FollowData::State::Pending)));
    const QString pending = As(QStringLiteral("pen"));
    ASSERT_TRUE(Result(FollowData::WriteDirection(pending, poster, FollowData::State::Pending)));
    As(QStringLiteral("pia"));
    ASSERT_TRUE(Result(FollowData::WriteDirection(accepted, poster, FollowData::State::Yes)));

    // The feeds expected for one visibility. The id is filled in when the post is pushed, so that
    // the later loops can look up the same post as another user.
    struct Case {
        Constants::Visibility visibility;
        bool friends, everyone, followers;
        QString id = {};
    };
    std::vector<Case> cases{{Constants::Visibility::Private, false, false, false},
                            {Constants::Visibility::FriendsOnly, true, false, true},
                            {Constants::Visibility::Public, true, true, true}};
    // Reads as whoever is signed in at the time of the call, and needs the id of the case to be
    // set already.
    auto has = [&](const char* node, const QString& user, const Case& c) {
        return Stored(QStringLiteral("%1/%2/%3").arg(QLatin1String(node), user, c.id)).isObject();
    };
    // Taken by reference, not by copy, because the id set here is needed after the loop.
    for (Case& c : cases) {
        SCOPED_TRACE(int(c.visibility));
        const auto post = Post(poster, c.visibility);
        c.id = post->ID();
        ASSERT_TRUE(Result(post->Push()));
        const QJsonObject stored = Stored(QStringLiteral("v2/Posts/%1/%2").arg(poster, c.id)).toObject();
        // The default of -1 tells a missing count from a stored 0.
        EXPECT_EQ(stored.value("commentCount").toInt(-1), 0);
        // The poster's own Private and Follow feeds get the post whatever its visibility; only the
        // other two feeds depend on it.
        EXPECT_TRUE(has("v2/Feed/Private", poster, c));
        EXPECT_TRUE(has("v2/Feed/Follow", poster, c));
        EXPECT_EQ(has("v2/Feed/Friends", poster, c), c.friends);
        EXPECT_EQ(has("v2/Feed/Public", poster, c), c.everyone);
    }
    // Each follower reads their own following feed.
    As(QStringLiteral("acc"));
    for (const Case& c : cases)
        EXPECT_EQ(has("v2/Feed/Follow", accepted, c), c.followers) << int(c.visibility);
    As(QStringLiteral("pen"));
    // Even the public post stays out of this feed: an unanswered request counts as not following.
    for (const Case& c : cases)
        EXPECT_FALSE(has("v2/Feed/Follow", pending, c)) << int(c.visibility);
}

TEST_F(SocialWritesTest, ACommentIsCountedThenStoredAndOnAMissingPostNeither)
{
    const QString poster = As(QStringLiteral("pia"));
    const auto post = Post(poster, Constants::Visibility::Public);
    ASSERT_TRUE(Result(post->Push()));
    // The commenter is not the poster, so the count inside Pia's post has to be raised by another
    // user.
    const QString reader = As(QStringLiteral("rob"));

    const auto comments = FeedPostComment::GetCommentTable(post->ID(), poster);
    const auto comment = FeedPostComment::New(reader, QStringLiteral("Tight group!"));
    const Backend::Path at = Backend::Path(QStringLiteral("v2/PostComments")).Child(post->ID()).Child(comment->ID());
    ASSERT_TRUE(Result(FeedPostComment::Write(post->ID(), poster, comment, at)));
    EXPECT_EQ(Stored(QStringLiteral("v2/Posts/%1/%2/commentCount").arg(poster, post->ID())).toInt(), 1);
    EXPECT_EQ(Stored(at.ToString()).toObject().value("comment").toString(), QStringLiteral("Tight group!"));

    // The table's own push takes the same way.
    const auto second = FeedPostComment::New(reader, QStringLiteral("Again"));
    comments->Push(second);
    EXPECT_TRUE(Until(
        [&] { return Stored(QStringLiteral("v2/PostComments/%1/%2").arg(post->ID(), second->ID())).isObject(); }));
    // Read once without waiting: the count is written no later than the comment, which the wait
    // above has already seen.
    EXPECT_EQ(Stored(QStringLiteral("v2/Posts/%1/%2/commentCount").arg(poster, post->ID())).toInt(), 2);

    const auto lost = FeedPostComment::New(reader, QStringLiteral("Lost"));
    const Backend::Path nowhere = Backend::Path(QStringLiteral("v2/PostComments/missing")).Child(lost->ID());
    // No post has this id, so there is nothing to count on. The write must fail as a whole and
    // leave no comment behind at its path.
    EXPECT_FALSE(Result(FeedPostComment::Write(QStringLiteral("missing"), poster, lost, nowhere)));
    EXPECT_FALSE(Stored(nowhere.ToString()).isObject());
}

TEST_F(SocialWritesTest, ALikeTogglesTheCallerAndTheCountAndAFailedOnePutsTheFlagBack)
{
    const QString poster = As(QStringLiteral("pia"));
    const auto post = Post(poster, Constants::Visibility::Public);
    ASSERT_TRUE(Result(post->Push()));
    const QString fan = As(QStringLiteral("fan"));
    const QString node = QStringLiteral("v2/PostLikes/") + post->ID();

    FeedPostLikesMetadata meta(post->ID());
    EXPECT_FALSE(Result(meta.GetLiked(fan)));
    ASSERT_TRUE(Result(meta.ToggleLike(fan)));
    EXPECT_EQ(meta._liked, FeedPostLikesMetadata::Liked::Yes);
    // Compares the whole node, so a stray field would fail as well.
    EXPECT_EQ(Stored(node).toObject(), (QJsonObject{{"userIDs", QJsonObject{{fan, true}}},
                                                    {"meta", QJsonObject{{"_id", post->ID()}, {"likeCount", 1}}}}));
    ASSERT_TRUE(Result(meta.ToggleLike(fan)));
    // Taking back the only like removes userIDs altogether, while the count stays as a stored 0.
    EXPECT_EQ(Stored(node).toObject(), (QJsonObject{{"meta", QJsonObject{{"_id", post->ID()}, {"likeCount", 0}}}}));

    // A like on a post the rules do not let the caller see is refused: the flag goes back.
    FeedPostLikesMetadata hidden(QStringLiteral("no-such-post"));
    // Set by hand in place of a GetLiked() call, so the flag has a known value to return to.
    hidden._liked = FeedPostLikesMetadata::Liked::No;
    EXPECT_FALSE(Result(hidden.ToggleLike(fan)));
    EXPECT_EQ(hidden._liked, FeedPostLikesMetadata::Liked::No);
}

TEST_F(SocialWritesTest, ANotificationReachesItsRecipientAndNeedsOne)
{
    const QString to = As(QStringLiteral("tia"));
    const QString from = As(QStringLiteral("fay"));
    const auto n = Notification::New(from, NotificationType::FollowRequest_Sent, std::nullopt);
    // A null string and one of spaces both count as no recipient. The same notification is then
    // sent to a real one, so a failed send does not spoil it.
    for (const QString& none : {QString(), QStringLiteral("  ")})
        EXPECT_FALSE(Result(n->Send(none)));
    ASSERT_TRUE(Result(n->Send(to)));
    // The notification lies under the recipient's node, so the recipient signs in to read it.
    As(QStringLiteral("tia"));
    const QJsonObject stored = Stored(QStringLiteral("v2/Notifications/%1/%2").arg(to, n->ID())).toObject();
    EXPECT_EQ(stored.value("senderID").toString(), from);
    EXPECT_TRUE(stored.value("unread").toBool());
}

TEST_F(SocialWritesTest, ARunPostIsTheSignedInUsersAlsoFromAGuestTemplateAndNeedsNoPicture)
{
    TrainingSession run;
    run.session = std::make_shared<UserSession>();
    // An owner that differs from the user who signs in later, which shows whose id the post takes.
    run.session->userID = QStringLiteral("guest-made");
    auto result = std::make_shared<MatchPlayerDetails>();
    result->score = 18;
    result->noOfShots = 2;
    run.AddSessionDetail(result);

    EXPECT_EQ(FeedPost::FromRun(run, QStringLiteral("Drill"), std::nullopt, QSize(), Constants::Visibility::Public),
              nullptr); // no one signed in
    const QString me = As(QStringLiteral("meg"));
    const auto post =
        FeedPost::FromRun(run, QStringLiteral("Drill"), std::nullopt, QSize(), Constants::Visibility::Public);
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->userID, me);
    // The average is score over shots: 18 / 2 = 9.
    EXPECT_FLOAT_EQ(post->avgScore, 9.0f);
    ASSERT_TRUE(Result(post->Push()));
    EXPECT_TRUE(Stored(QStringLiteral("v2/Feed/Public/%1/%2").arg(me, post->ID())).isObject());
}
