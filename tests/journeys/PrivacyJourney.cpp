/*
 * Seeds three posters and three viewers, then signs each viewer in and compares what the app shows
 * with what profile visibility, post visibility and relation permit. The posters come first
 * because the follow relations need their uids. All seeding ends signed out, before the app is
 * taken past its intro and the viewers use the screens one after another. Every viewer meets every
 * poster, nine pairings in all.
 */
#include "PeopleSteps.h"

#include <gtest/gtest.h>

namespace {

struct Poster {
    people::Shooter who;
    QString uid = {};
    // The names of their posts: public, friends only, private.
    QStringList posts() const
    {
        // Only the first word of the name is used: "Pablo Vega" gives "Pablo public drill". The
        // order matches the visibility numbers, as Publish expects, and the differing first names
        // keep the posters' posts apart.
        const QString first = who.name.section(' ', 0, 0);
        return {first + " public drill", first + " friends drill", first + " private drill"};
    }
};

// The order of the relations matters: their values index the array of picture names further down.
struct Viewer {
    account::Person who;
    enum { Follower, Requester, Stranger } relation;
    QString uid = {};
};

} // namespace

// Three shooters, with a public, a friends-only and a private profile, each post once publicly,
// once for friends and once privately. A follower, a shooter whose request waits, and a stranger
// each look at the three profiles: each sees exactly what the two visibilities allow them.
TEST(Journey, Privacy)
{
    Journey j({.size = {430, 932}});
    ASSERT_TRUE(j.Start());
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));

    std::vector<Poster> posters{{{"Pablo Vega", "pablo@example.com", 0}},
                                {{"Fiona Marsh", "fiona@example.com", 1}},
                                {{"Ivo Petrov", "ivo@example.com", 2}}};
    for (Poster& p : posters) {
        p.uid = people::SeedPoster(j, p.who);
        ASSERT_FALSE(p.uid.isEmpty());
        people::Publish(j, p.who.email, p.uid, p.posts());
    }
    std::vector<Viewer> viewers{
        {{"Farah Okoye", "farah@example.com", people::kPassword}, Viewer::Follower},
        {{"Rui Costa", "rui@example.com", people::kPassword}, Viewer::Requester},
        {{"Sven Dahl", "sven@example.com", people::kPassword}, Viewer::Stranger},
    };
    for (Viewer& v : viewers) {
        ASSERT_TRUE(account::MakeAccount(j, v.who));
        // The empty callback makes this a plain lookup of the uid: the account exists by now, so
        // As falls back to signing in, which works because the viewers use kPassword.
        v.uid = people::As(j, v.who.email, [](const QString&) {});
        for (const Poster& p : posters)
            if (v.relation != Viewer::Stranger)
                people::Relate(j, v.who.email, v.uid, p.who.email, p.uid, v.relation == Viewer::Follower);
    }

    j.Tap("languageContinue");
    while (j.IsShown("introNext"))
        j.Tap("introNext");

    for (const Viewer& v : viewers) {
        // The traces name the viewer and the poster in a failure message, since the same checks
        // run for many pairings.
        SCOPED_TRACE(v.who.name.toStdString());
        ASSERT_TRUE(account::SignIn(j, v.who, v.who.password));
        ASSERT_TRUE(people::OpenFindFriends(j));
        for (const Poster& p : posters) {
            SCOPED_TRACE(p.who.name.toStdString());
            const bool following = v.relation == Viewer::Follower;
            if (p.who.visibility == 2) {
                // A private profile is never found, whoever looks.
                account::Retype(j, "findFriendsSearch", p.who.name);
                // Absence can't be waited for, so the search gets a second to bring up a result
                // before the check.
                j.Wait(1);
                EXPECT_FALSE(j.IsShown("suggestion_" + p.uid));
                j.Snapshot(QStringLiteral("%1-private")
                               .arg(v.relation == Viewer::Follower    ? "follower"
                                    : v.relation == Viewer::Requester ? "requester"
                                                                      : "stranger"));
                // No profile was opened, so the steps that close one are skipped and the search
                // stays open for the next poster.
                continue;
            }
            ASSERT_TRUE(people::OpenProfileFound(j, p.who.name, p.uid));
            // One accepted follower each: the follower's; a request waiting is no follower yet.
            ASSERT_TRUE(j.WaitUntil([&] { return j.Text("profileFollowersValue") != "–"; }, "the counts"));
            EXPECT_EQ(j.Text("profileFollowersValue"), "1");
            EXPECT_EQ(j.Text("profileFollowingValue"), "0");
            // For the friends-only profile, Farah's accepted request opens it, while Rui's waiting
            // one leaves it as closed as it is for Sven.
            const bool open = p.who.visibility == 0 || (p.who.visibility == 1 && following);
            const QStringList names = p.posts();
            if (open) {
                // Waiting for the public post first proves that the list has loaded; on a list
                // still empty, the checks for missing posts would pass without meaning anything.
                ASSERT_TRUE(j.WaitUntil([&] { return people::TextsIn(j, "profilePosts").contains(names[0]); },
                                        "the public post"));
                const QStringList shown = people::TextsIn(j, "profilePosts");
                EXPECT_EQ(shown.contains(names[1]), following) << "a friends-only post is for followers";
                EXPECT_FALSE(shown.contains(names[2])) << "a private post is for its poster alone";
            } else {
                ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("profileAccessDenied"); }, "the closed profile"));
                EXPECT_FALSE(j.IsShown("profilePosts"));
            }
            const char* relation[] = {"follower", "requester", "stranger"};
            const char* visibility[] = {"public", "friends", "private"};
            j.Snapshot(QStringLiteral("%1-%2").arg(relation[v.relation], visibility[p.who.visibility]));
            j.PressBack();
            ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("profileScreen"); }, "back"));
        }
        // Closing a profile leads back to the search, which must be closed too before signing out.
        if (j.IsShown("findFriendsScreen"))
            j.PressBack();
        ASSERT_TRUE(account::SignOut(j));
    }
}
