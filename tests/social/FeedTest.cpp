/*
 * Runs the feed list and single cards against posts published by the signed-in user. SetSource and
 * the sign-in come before Show, and from then on the list follows its table by itself: posts come
 * in, entries go, and a scroll to the last card fetches the next page. Tests wait with Until for a
 * count they expect, then let time run on where they must see that nothing more happens. The last
 * case checks the text of the details alone and needs no fixture.
 */
#include "FeedFixture.h"

#include "social/feed/FeedController.h"
#include "social/feed/FeedEntry.h"

// The feed list: pages, live additions and removals, the empty prompt, and a guest's feed.
class FeedTest : public FeedFixture {
protected:
    // Gives IDs, not post names, in the order shown, to compare with those Publish returned.
    static QStringList Names(const FeedController& feed)
    {
        QStringList names;
        for (const FeedPostHandle& entry : feed.Shown())
            names << entry->ID();
        return names;
    }
    // An entry's _createdAt holds a value that grows with age, so newest first means strictly
    // ascending. Two equal times fail; an empty list or a single entry passes.
    static bool NewestFirst(const FeedController& feed)
    {
        const auto shown = feed.Shown();
        for (int i = 1; i < shown.size(); ++i)
            if (!(shown[i - 1]->_createdAt < shown[i]->_createdAt))
                return false;
        return true;
    }
};

TEST_F(FeedTest, PagesInTensAsTheLastCardComesIntoViewAndANewPostStandsOnTopWithoutPushingOneOut)
{
    As(QStringLiteral("pia"));
    QStringList ids; // newest first
    // Run 0 is 100 minutes old and Run 24 is 76, so prepending leaves the newest in front.
    for (int i = 0; i < 25; ++i)
        ids.prepend(Publish(QStringLiteral("Run %1").arg(i), 100 - i)->ID());

    FeedController feed;
    feed.SetSource(FeedController::Following);
    Show(feed);
    ASSERT_TRUE(Until([&] { return feed.Model()->Count() == 10; }));
    EXPECT_EQ(Names(feed), ids.mid(0, 10));
    // A card short of the last asks for nothing.
    feed.HandleScrollAreaChanged(8);
    // A page asked for by mistake would take time to arrive, so the count is read only after a
    // pause.
    t.Run(0.5);
    EXPECT_EQ(feed.Model()->Count(), 10);

    // A newer post comes in while the first page is shown: it goes on top, and the card that left
    // the first page's window stays.
    const QString newest = Publish(QStringLiteral("Fresh"), 0)->ID();
    ASSERT_TRUE(Until([&] { return feed.Model()->Count() == 11; }));
    // Time for the table to drop the card pushed out of the first ten, if it were going to.
    t.Run(0.5);
    EXPECT_EQ(feed.Model()->Count(), 11);
    EXPECT_EQ(Names(feed).first(), newest);
    ids.prepend(newest);

    // Eleven cards are shown, so index 10 is the last. The page of ten makes 21, and index 20 then
    // brings the remaining five, 26 in all.
    feed.HandleScrollAreaChanged(10);
    ASSERT_TRUE(Until([&] { return feed.Model()->Count() == 21; }));
    feed.HandleScrollAreaChanged(20);
    ASSERT_TRUE(Until([&] { return feed.Model()->Count() == 26; }));
    t.Run(0.5);
    // The fresh post moved the older ones down by one, so this also shows that no card is doubled
    // or skipped where two pages meet.
    EXPECT_EQ(Names(feed), ids);
    EXPECT_TRUE(NewestFirst(feed));
}

TEST_F(FeedTest, AnEntryGoneFromTheFeedLosesItsCard)
{
    const QString me = As(QStringLiteral("pia"));
    const auto kept = Publish(QStringLiteral("Kept"), 2);
    const auto gone = Publish(QStringLiteral("Gone"), 1);
    FeedController feed;
    feed.SetSource(FeedController::Personal);
    Show(feed);
    ASSERT_TRUE(Until([&] { return feed.Model()->Count() == 2; }));

    const Backend::Path entry = Backend::Path(QStringLiteral("v2/Feed/Private")).Child(me).Child(gone->ID());
    // Writing null removes the entry from this feed; the post itself is not touched.
    ASSERT_TRUE(Result(Db().SetRawJson(entry, "null")).status.IsOk());
    ASSERT_TRUE(Until([&] { return feed.Model()->Count() == 1; }));
    EXPECT_EQ(Names(feed), QStringList{kept->ID()});
}

TEST_F(FeedTest, AnEmptyFeedShowsItsPromptAfterTheDelayAndAPostTakesItAway)
{
    for (const bool postBeforeDelay : {true, false}) {
        SCOPED_TRACE(postBeforeDelay);
        FeedController feed;
        // With a delay of 2, the 1.5 run below stops short of it. The early round then passes it
        // at 2.5 with a post in place, the late round at 2.1 without one.
        feed.emptyPromptDelay = 2;
        feed.SetSource(FeedController::Personal);
        // A feed of its own per round: the user's posts are replayed otherwise.
        As(postBeforeDelay ? QStringLiteral("early") : QStringLiteral("late"));
        Show(feed);
        ASSERT_TRUE(feed.HasTable());
        t.Run(1.5);
        EXPECT_FALSE(feed.EmptyPromptShown());
        if (postBeforeDelay) {
            Publish(QStringLiteral("First"), 0);
            ASSERT_TRUE(Until([&] { return feed.Model()->Count() == 1; }, 0));
            t.Run(1);
            EXPECT_FALSE(feed.EmptyPromptShown());
        } else {
            t.Run(0.6);
            EXPECT_TRUE(feed.EmptyPromptShown());
            Publish(QStringLiteral("First"), 0);
            ASSERT_TRUE(Until([&] { return feed.Model()->Count() == 1; }));
            EXPECT_FALSE(feed.EmptyPromptShown());
        }
    }
}

TEST_F(FeedTest, AGuestHasNoFeedAndNoPrompt)
{
    FeedController feed;
    feed.SetSource(FeedController::Following);
    Show(feed);
    t.Run(3);
    // The check is done, so having no table is its outcome and not a stage before loading.
    EXPECT_TRUE(feed.Checked());
    EXPECT_FALSE(feed.HasTable());
    EXPECT_FALSE(feed.EmptyPromptShown());
    EXPECT_EQ(feed.Model()->Count(), 0);
}

TEST_F(FeedTest, ACardFillsFromItsPostAndEndsLoadingWhenThePostIsMissing)
{
    As(QStringLiteral("pia"));
    auto post = std::make_shared<FeedPost>();
    post->_id = Json::NewGuid();
    post->userID = Hub().UserID();
    post->name = QStringLiteral("Bill drill");
    post->firearm = QStringLiteral("G19");
    post->drill = QStringLiteral("Draw Drill");
    post->distance = 7;
    post->distanceUnit = Constants::DistanceType::Yards;
    post->avgScore = 8.25f;
    post->avgShotTime = 1.5f;
    post->imageWidth = 800;
    post->imageHeight = 600;
    // Taken as local time, which the card also shows, so the expected text does not hang on the
    // machine's time zone.
    post->_createdAt = QDateTime(QDate(2024, 3, 5), QTime(16, 7)).toMSecsSinceEpoch();
    ASSERT_TRUE(Result(post->Push()));

    FeedEntry card;
    Show(card);
    card.Configure(std::make_shared<FeedPostReference>(*post));
    // The picture's room is known before the post arrives.
    EXPECT_DOUBLE_EQ(card.AspectRatio(), 800.0 / 600.0);
    ASSERT_TRUE(Until([&] { return card.Loaded(); }));
    EXPECT_EQ(card.SessionName(), QStringLiteral("Bill drill"));
    EXPECT_EQ(card.UserName(), QStringLiteral("pia"));
    // Compares just the first line, since no mode is set on the post for the second.
    EXPECT_TRUE(card.Details().startsWith(QStringLiteral("G19, Draw Drill,\n")));
    EXPECT_EQ(card.Distance(), QStringLiteral("7"));
    // 8.25 is exact in binary, so it is a true tie, and the card rounds it up to one decimal.
    EXPECT_EQ(card.Score(), QStringLiteral("8.3"));
    EXPECT_EQ(card.ShotTime(), QStringLiteral("1.5 s"));
    EXPECT_EQ(card.CommentCount(), QStringLiteral("0 comments"));
    EXPECT_EQ(card.Date(), QStringLiteral("Mar 5, 2024 at 04:07 PM"));
    EXPECT_FALSE(card.PostMissing());

    // Only a size whose both sides differ is taken.
    card.SetDesiredSize(800, 900);
    // The width is already 800, so the new height is turned down along with it.
    EXPECT_EQ(card.DesiredSize(), QSize(800, 600));
    card.SetDesiredSize(400, 900);
    EXPECT_EQ(card.DesiredSize(), QSize(400, 900));

    FeedEntry missing;
    Show(missing);
    auto lost = std::make_shared<FeedPostReference>(*post);
    // The copy keeps the post's other data but has an ID under which nothing is stored.
    lost->_id = Json::NewGuid();
    missing.Configure(lost);
    ASSERT_TRUE(Until([&] { return missing.Loaded(); }));
    // Loaded turns true for a missing post too, so a caller needs PostMissing to tell the two
    // apart.
    EXPECT_TRUE(missing.PostMissing());
}

// A post that names no firearm or no drill leaves out that part and its comma.
TEST(FeedCard, DetailsLeaveOutWhatThePostDoesNotName)
{
    // The comma and line break stand only before a part that follows: without a mode the text ends
    // at the drill. A drill of one space counts as not named, so that row gives the firearm and
    // the mode.
    const struct {
        const char *firearm, *drill, *mode, *details;
    } cases[] = {{"G19", "Bill drill", "Rapid fire", "G19, Bill drill,\nRapid fire"},
                 {"", "Bill drill", "Rapid fire", "Bill drill,\nRapid fire"},
                 {"G19", " ", "Rapid fire", "G19,\nRapid fire"},
                 {"", "", "Rapid fire", "Rapid fire"},
                 {"G19", "Bill drill", "", "G19, Bill drill"},
                 {"", "", "", ""}};
    // The three inputs are printed on failure, because the cases share one assertion and carry no
    // names.
    for (const auto& c : cases)
        EXPECT_EQ(FeedEntry::DetailsText(c.firearm, c.drill, c.mode), QString::fromUtf8(c.details))
            << c.firearm << "|" << c.drill << "|" << c.mode;
}
