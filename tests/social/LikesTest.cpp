#include "FeedFixture.h"

#include "data/cache/CachedValue.h"
#include "social/feed/LikesController.h"

// The like control and the liker query behind its pictures.
class LikesTest : public FeedFixture {
protected:
    // A public post by "pia" liked by `count` other users, each with an account of their own.
    std::shared_ptr<FeedPostReference> LikedPost(int count)
    {
        As(QStringLiteral("pia"));
        const auto post = Publish(QStringLiteral("Liked"), 0);
        for (int i = 0; i < count; ++i) {
            As(QStringLiteral("fan%1").arg(i));
            EXPECT_TRUE(Result(FeedPostLikes::ToggleLikeForPost(post->ID(), *Hub().UserID())));
        }
        return std::make_shared<FeedPostReference>(*post);
    }
};

TEST_F(LikesTest, TwelveLikersShowSevenOthersAfterTheOwnPictureAndEachLikerOnce)
{
    const auto entry = LikedPost(12);
    const QString me = As(QStringLiteral("viewer"));

    LikesController likes;
    Show(likes);
    likes.Configure(entry);
    ASSERT_TRUE(Until([&] { return likes.Interactable(); }));
    EXPECT_FALSE(likes.Liked());
    EXPECT_EQ(likes.CountText(), QStringLiteral("12"));
    ASSERT_TRUE(Until([&] { return likes.Likers().size() == 7; }));

    likes.HandleClick();
    // The icon and the own picture follow at once; the button waits for the write.
    EXPECT_TRUE(likes.Liked());
    EXPECT_FALSE(likes.Interactable());
    ASSERT_EQ(likes.Likers().size(), 8);
    EXPECT_EQ(likes.Likers().first(), me);
    ASSERT_TRUE(Until([&] { return likes.Interactable() && likes.CountText() == QStringLiteral("13"); }));
    EXPECT_TRUE(likes.Liked());
    const QStringList shown = likes.Likers();
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), 8);

    likes.HandleClick();
    ASSERT_TRUE(Until([&] { return likes.Interactable() && likes.CountText() == QStringLiteral("12"); }));
    EXPECT_FALSE(likes.Liked());
    EXPECT_EQ(likes.Likers().size(), 7);
    EXPECT_FALSE(likes.Likers().contains(me));
}

TEST_F(LikesTest, TheLikerQueryTellsTenIdsOnceEachAlsoToALateListenerAndAcrossNewValues)
{
    const auto entry = LikedPost(12);
    As(QStringLiteral("viewer"));
    const auto cache = entry->GetLikes();
    QStringList early;
    cache->AddOneTimeListener(nullptr, [&](const std::shared_ptr<FeedPostLikesMetadata>& meta) {
        meta->AddLikerListener(nullptr, [&](const QString& id) { early << id; });
    });
    ASSERT_TRUE(Until([&] { return early.size() == 10; }));
    // The count moves and a new value of the summary comes: nobody is told again.
    EXPECT_TRUE(Result(FeedPostLikes::ToggleLikeForPost(entry->ID(), *Hub().UserID())));
    ASSERT_TRUE(Until([&] { return cache->PeekValue() && cache->PeekValue()->likeCount == 13; }));
    t.Run(0.5);
    EXPECT_EQ(early.size(), 10);
    EXPECT_EQ(QSet<QString>(early.begin(), early.end()).size(), 10);
    QStringList sorted = early;
    sorted.sort();
    EXPECT_EQ(early, sorted) << "the first ids by key";

    QStringList late;
    cache->PeekValue()->AddLikerListener(nullptr, [&](const QString& id) { late << id; });
    EXPECT_EQ(late, early);
    EXPECT_FALSE(cache->PeekValue()->IsListening());
}

TEST_F(LikesTest, ALikeThatCannotBeStoredShowsTheFlagAsItWas)
{
    As(QStringLiteral("pia"));
    // An entry whose post is not there: the rules refuse its like.
    FeedPostReference lost;
    lost._id = Json::NewGuid();
    lost.posterID = Hub().UserID();
    const auto entry = std::make_shared<FeedPostReference>(lost);

    LikesController likes;
    Show(likes);
    likes.Configure(entry);
    ASSERT_TRUE(Until([&] { return likes.Interactable(); }));
    EXPECT_EQ(likes.CountText(), QStringLiteral("0"));
    likes.HandleClick();
    EXPECT_TRUE(likes.Liked());
    ASSERT_TRUE(Until([&] { return likes.Interactable(); }));
    EXPECT_FALSE(likes.Liked());
    EXPECT_TRUE(likes.Likers().isEmpty());
}
