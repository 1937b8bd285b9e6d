/*
 * Runs the data hub's profile, search, follow and feed calls against the embedded backend and
 * checks what one user can see or change of another. Tests switch users with As, writing each
 * record as its owner and then reading as someone else, so the order of these switches is part of
 * each scenario. Answers come through callbacks and caches, so expected ones are waited for with
 * Until. Where something must not happen, the test first waits for a later answer and only then
 * checks.
 */
#include "SocialFixture.h"

#include "data/cache/CachedTable.h"
#include "data/social/SocialRecords.h"

#include <QJsonObject>

// The hub's reads of other users, through the embedded backend with its access rules on.
class SocialAccessTest : public SocialFixture {
protected:
    // A user with a stored profile, as they would have written it themselves.
    QString User(const QString& account, const QString& shownName, bool done = true,
                 Constants::Visibility visibility = Constants::Visibility::Public, const QString& facebookID = {})
    {
        // The switch comes first because the profile is stored under this user's own id. It also
        // leaves this user current, so a test calls As again before acting as someone else.
        const QString id = As(account);
        UserProfile profile;
        profile.name = shownName;
        profile.doneWithSetup = done;
        profile.profileVisibility = visibility;
        // Left unset when no id is given, so that the profile holds no Facebook id instead of an
        // empty one.
        if (!facebookID.isEmpty())
            profile.facebookID = facebookID;
        // Written straight to the database and not through the hub, so that what the hub finds
        // later comes from a read.
        const auto written = Db().SetRawJson(Backend::Path(QStringLiteral("v2/UserData")).Child(id),
                                             QByteArray::fromStdString(Json::Dump(profile)));
        EXPECT_TRUE(Result(written).status.IsOk());
        return id;
    }
    using Found = std::optional<std::vector<std::shared_ptr<CachedValue<UserProfile>>>>;
    // No answer and an empty answer both give an empty list here. A test that cares about the
    // difference has to look at the optional itself.
    std::vector<QString> Ids(const Found& found)
    {
        std::vector<QString> ids;
        for (const auto& cache : found.value_or(std::vector<std::shared_ptr<CachedValue<UserProfile>>>{}))
            ids.push_back(cache->GetID().value_or(QString()));
        return ids;
    }
    // The handler writes into a local list, so expected has to be the full number of answers the
    // search will give; none may arrive after this returns.
    std::vector<Found> Answers(const std::function<void(DataManager::SearchResultsHandler)>& search, size_t expected)
    {
        std::vector<Found> answers;
        search([&](const Found& found) { answers.push_back(found); });
        // Waits for at least the expected number, so a test that needs the exact count checks the
        // size itself.
        EXPECT_TRUE(Until([&] { return answers.size() >= expected; }));
        return answers;
    }
};

TEST_F(SocialAccessTest, AGuestGetsNoCachesAndEverySearchAnswersNoneAtOnce)
{
    Hub().SetUserID(std::nullopt);
    EXPECT_EQ(Hub().GetOtherUserProfile(QStringLiteral("someone")), nullptr);
    EXPECT_EQ(Hub().GetOurFollowData(QStringLiteral("someone")), nullptr);
    EXPECT_EQ(Hub().GetPosts(QStringLiteral("someone"), FollowData(), nullptr), nullptr);
    int answers = 0;
    // A real list would add 100 and none adds 1, so a total of 3 proves three calls that all
    // carried none.
    auto none = [&](const Found& found) { answers += found ? 100 : 1; };
    Hub().SearchByName(QStringLiteral("Jo"), none);
    Hub().SearchByPhoneNumber(QStringLiteral("5550001111"), none);
    Hub().SearchByFacebookID({QStringLiteral("f1")}, none);
    // There is no waiting before this check: the handlers have to run inside the search calls
    // themselves.
    EXPECT_EQ(answers, 3);
}

TEST_F(SocialAccessTest, CachesAreKeptPerIdUntilTheUserChanges)
{
    const QString other = User(QStringLiteral("oli"), QStringLiteral("Oli"));
    const QString me = As(QStringLiteral("me"));
    const auto profile = Hub().GetOtherUserProfile(other);
    const auto follow = Hub().GetOurFollowData(other);
    EXPECT_EQ(Hub().GetOtherUserProfile(other), profile);
    EXPECT_EQ(Hub().GetOurFollowData(other), follow);
    // Our own id leads to the hub's own follower table, not to a second cache of the same data.
    EXPECT_EQ(Hub().GetFollowList(me), Hub().FollowerData);
    EXPECT_NE(Hub().GetFollowList(other), Hub().FollowerData);
    // The cache is handed out before its value has arrived, so the name has to be waited for.
    EXPECT_TRUE(Until([&] { return profile->HasValue() && profile->PeekValue()->name == QStringLiteral("Oli"); }));

    As(QStringLiteral("someone"));
    // The id asked for is the same, but the new user gets new caches, so nothing read with the
    // former user's rights is carried over.
    EXPECT_NE(Hub().GetOtherUserProfile(other), profile);
    EXPECT_NE(Hub().GetOurFollowData(other), follow);
}

TEST_F(SocialAccessTest, AProfileShowsFriendsPostsOnlyToAnAcceptedFollower)
{
    const QString me = As(QStringLiteral("me"));
    QObject owner;
    FollowData pending(QStringLiteral("pia"));
    // A request that is still waiting gives no more access than a stranger has: the public table
    // is chosen.
    pending.followerOf = FollowData::State::Pending;
    FollowData accepted(QStringLiteral("pia"));
    accepted.followerOf = FollowData::State::Yes;
    EXPECT_EQ(Hub().GetPosts(QStringLiteral("pia"), pending, &owner)->_name(), QStringLiteral("PublicFeedTable<pia>"));
    EXPECT_EQ(Hub().GetPosts(QStringLiteral("pia"), accepted, &owner)->_name(),
              QStringLiteral("FriendsFeedTable<pia>"));
    // For our own id the follow state plays no part, and the hub's table of our posts is returned.
    EXPECT_EQ(Hub().GetPosts(me, accepted, &owner), Hub().UserPosts);
}

TEST_F(SocialAccessTest, NameSearchMatchesAPrefixOrTheWholeNameAndHidesPrivateAndUnfinishedUsers)
{
    const QString jo = User(QStringLiteral("jo"), QStringLiteral("Jo"));
    const QString john = User(QStringLiteral("john"), QStringLiteral("John"));
    // Differs from the searched name only in case and appears in neither result, so the match is
    // case-sensitive.
    User(QStringLiteral("lower"), QStringLiteral("jo"));
    User(QStringLiteral("bob"), QStringLiteral("Bob"));
    // Joan and Josh both begin with Jo, so only the filter on visibility and setup can keep them
    // out of the prefix search.
    User(QStringLiteral("hidden"), QStringLiteral("Joan"), true, Constants::Visibility::Private);
    User(QStringLiteral("new"), QStringLiteral("Josh"), false);
    As(QStringLiteral("searcher"));

    const auto prefix = Answers([&](auto done) { Hub().SearchByName(QStringLiteral("Jo"), done); }, 1);
    EXPECT_EQ(Ids(prefix.front()), (std::vector<QString>{jo, john}));
    const auto whole = Answers([&](auto done) { Hub().SearchByName(QStringLiteral("Jo"), done, true); }, 1);
    EXPECT_EQ(Ids(whole.front()), (std::vector<QString>{jo}));
    // The same user found twice is the same cache.
    EXPECT_EQ(prefix.front()->front(), whole.front()->front());
}

TEST_F(SocialAccessTest, TheResultFilterSkipsBlankPrivateAndUnfinishedProfiles)
{
    As(QStringLiteral("me"));
    // Takes the setup flag as a JSON value and not as a bool, so that a case can also store text
    // in it.
    auto profile = [](int visibility, QJsonValue done) {
        return QJsonObject{{"profileVisibility", visibility}, {"doneWithSetup", done}};
    };
    // The first four entries each break one rule: a blank id, visibility 2, setup not done, and
    // the text "true" where a boolean is needed. Visibility 1 is allowed, so the last entry
    // passes.
    const Backend::Snapshot results(
        QStringLiteral("v2/UserData"),
        QList<Backend::Snapshot>{{QStringLiteral(" "), profile(0, true)},
                                 {QStringLiteral("private"), profile(2, true)},
                                 {QStringLiteral("unfinished"), profile(0, false)},
                                 {QStringLiteral("text"), profile(1, QStringLiteral("true"))},
                                 {QStringLiteral("friends"), profile(1, true)}});
    EXPECT_EQ(Ids(Hub().ConvertResultsToProfile(results)), (std::vector<QString>{QStringLiteral("friends")}));
    // A missing snapshot gives an empty list, so callers need no check of their own.
    EXPECT_TRUE(Hub().ConvertResultsToProfile(std::nullopt).empty());
}

TEST_F(SocialAccessTest, EachFacebookIdAnswersOnceAndAStoppedSearchNever)
{
    const QString ann = User(QStringLiteral("ann"), QStringLiteral("Ann"), true, Constants::Visibility::Public,
                             QStringLiteral("fb-ann"));
    As(QStringLiteral("me"));
    // Three ids were asked for, so three separate answers are expected and not one combined list.
    const auto answers = Answers(
        [&](auto done) {
            Hub().SearchByFacebookID({QStringLiteral("fb-ann"), QStringLiteral("fb-x"), QStringLiteral("fb-y")}, done);
        },
        3);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(Ids(answers[0]), (std::vector<QString>{ann}));
    // An id that nobody has still answers, with a list that is present but empty. None is what a
    // guest gets.
    EXPECT_TRUE(answers[1] && answers[1]->empty());

    int late = 0;
    Hub().SearchByName(QStringLiteral("Ann"), [&](const Found&) { ++late; });
    // Stopped straight after the call, before the test waits for anything, so the answer has had
    // no chance to arrive.
    Hub().StopAllSearches();
    // A later read answers after the stopped one: by then it would have called back.
    const auto after = Answers([&](auto done) { Hub().SearchByName(QStringLiteral("Ann"), done); }, 1);
    EXPECT_EQ(Ids(after.front()), (std::vector<QString>{ann}));
    EXPECT_EQ(late, 0);
}

TEST_F(SocialAccessTest, FollowRecordsWriteOnlyTheChangedDirectionSoCrossedRequestsBothStayPending)
{
    const QString bea = As(QStringLiteral("bea"));
    const QString ann = As(QStringLiteral("ann"));
    // Loaded before Bea's request exists, so this cache knows nothing of it.
    auto annToBea = Hub().GetOurFollowData(bea);
    ASSERT_TRUE(Until([&] { return annToBea->HasValue(); }));
    // Bea asks Ann meanwhile, behind the back of Ann's cache.
    As(QStringLiteral("bea"));
    // The follower comes first and the followed user second. The call is made as Bea, since the
    // request is hers.
    ASSERT_TRUE(Result(FollowData::WriteDirection(bea, ann, FollowData::State::Pending)));
    As(QStringLiteral("ann"));
    // Asked for again because a change of user replaces the caches; the earlier object belongs to
    // the former sign-in.
    annToBea = Hub().GetOurFollowData(bea);
    ASSERT_TRUE(
        Until([&] { return annToBea->HasValue() && annToBea->PeekValue()->followedBy == FollowData::State::Pending; }));
    // Ann's cache still shows her own request as No when she asks: only that direction is written.
    annToBea->PeekValue()->followerOf = FollowData::State::Pending;
    // Writing the whole record instead would put this cache's view of Bea's direction into the
    // database as well, and could overwrite a change she had made meanwhile.
    ASSERT_TRUE(Result(annToBea->WriteChanges()));
    // A pending state is stored as 1. Each user's record holds both directions, so the two crossed
    // requests show as 1 and 1 on both sides.
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2").arg(ann, bea)).toObject(),
              (QJsonObject{{"id", bea}, {"followerOf", 1}, {"followedBy", 1}}));
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2").arg(bea, ann)).toObject(),
              (QJsonObject{{"id", ann}, {"followerOf", 1}, {"followedBy", 1}}));

    // Accepting Bea's request writes Bea's direction only.
    annToBea->PeekValue()->followedBy = FollowData::State::Yes;
    ASSERT_TRUE(Result(annToBea->WriteChanges()));
    // Bea's direction is now 2, accepted, while Ann's own request stays at 1: accepting someone
    // does not make us their follower.
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2/followerOf").arg(bea, ann)).toInt(), 2);
    EXPECT_EQ(Stored(QStringLiteral("v2/FollowData/%1/%2/followerOf").arg(ann, bea)).toInt(), 1);
}

TEST_F(SocialAccessTest, ANewFollowerGetsTheLastMonthOfPostsAndLaterOnesUntilTheUserChanges)
{
    const QString poster = As(QStringLiteral("pia"));
    const QString follower = As(QStringLiteral("fay"));
    // The request is made as the follower and the acceptance further down as the poster, each by
    // the user whose step it is.
    ASSERT_TRUE(Result(FollowData::WriteDirection(follower, poster, FollowData::State::Pending)));
    // Fay watches her following feed; only she may read it.
    std::set<QString> arrived;
    QObject watch;
    Db().ListenChildren(Backend::Query(Backend::Path(QStringLiteral("v2/Feed/Follow")).Child(follower)), &watch,
                        [&](const Backend::ChildEvent& e) {
                            // Only additions count, and the set keeps each post once, however
                            // often it is reported.
                            if (e.type == Backend::ChildEventType::Added)
                                arrived.insert(e.snapshot.Key());
                        });
    As(QStringLiteral("pia"));
    ASSERT_TRUE(Result(FollowData::WriteDirection(follower, poster, FollowData::State::Yes)));

    // Needs 64 bits: 29 days are already 2,505,600,000 ms, more than a signed 32-bit number can
    // hold.
    const qint64 day = 24 * 60 * 60 * 1000;
    auto post = [&](qint64 age) {
        FeedPost p;
        p._id = Json::NewGuid();
        p.userID = poster;
        p.visibility = Constants::Visibility::FriendsOnly;
        p._createdAt = Json::NowMs() - age;
        // Straight into the friends feed, so that only the copy brings it to the follower.
        const auto at = Backend::Path(QStringLiteral("v2/Feed/Friends")).Child(poster).Child(p.ID());
        EXPECT_TRUE(Result(Db().SetRawJson(at, QByteArray::fromStdString(FeedPostReference(p).ToDictionary().dump())))
                        .status.IsOk());
        return p.ID();
    };
    // The two ages lie on either side of the limit: 29 days is still copied and 31 days is not.
    const QString recent = post(29 * day);
    const QString old = post(31 * day);

    Hub().GiveInitFeedPosts(follower);
    EXPECT_TRUE(Until([&] { return arrived.count(recent) == 1; }));
    // Written after the first copy, so its arrival shows that the hub goes on passing on new
    // posts.
    const QString later = post(0);
    EXPECT_TRUE(Until([&] { return arrived.count(later) == 1; }));
    // Checked only after the later post has arrived, so the first copy has had its time to bring
    // this one too.
    EXPECT_EQ(arrived.count(old), 0u);

    // The user changes on this phone: Pia's later posts are no longer copied from here.
    Hub().SetUserID(QStringLiteral("someone-else"));
    const QString afterwards = post(0);
    // Answers come in the order of the work: a copy written on hearing of the post would have
    // reached Fay before this read answers.
    Result(Db().Read(Backend::Path(QStringLiteral("v2/Feed/Friends")).Child(poster)));
    EXPECT_EQ(arrived.count(afterwards), 0u);
}
