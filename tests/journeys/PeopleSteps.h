/*
 * Puts other accounts, their profiles, posts and follow relations in place without driving their
 * screens, and walks the app through sign-up, find-friends and profile pages. As signs a user in
 * on the backend, hands the uid to a callback and signs out; Seed and Relate write inside it.
 * SeedPoster and Publish instead point the DataManager hub at the user and leave through
 * LoginManager. A poster's account has to exist before Publish, and Relate needs the uids of both
 * sides, so the strings returned by the seeding steps feed the later ones.
 */
#pragma once

// Steps of the social journeys: other shooters made behind the screens, each signed out again,
// and the sign-up through the app's own screens.

#include "AccountSteps.h"
#include "data/hub/FirebaseManager.h"
#include "data/social/SocialRecords.h"

#include <QJsonObject>

namespace people {

// The e-mail identifies the account, so a second call of As with it reaches the same user. An
// empty phoneNumber or facebookID counts as not given.
struct Shooter {
    QString name;
    QString email;
    int visibility = 0; // Constants::Visibility: 0 public, 1 friends only, 2 private
    QString phoneNumber = {};
    QString facebookID = {};
};

// As, SeedPoster and Publish sign in with this one password. An account made elsewhere must carry
// it too before As or Relate can act for it, as the privacy journey's viewers do.
inline const QString kPassword = QStringLiteral("Front-Sight-7");

// Signs in as `email` (making the account on first use) and runs `write` as that user; signs out.
inline QString As(Journey& j, const QString& email, const std::function<void(const QString& uid)>& write)
{
    Backend::Auth& auth = FirebaseManager::Instance()->App().Accounts();
    // Creation is tried first and a taken e-mail falls back to signing in, so callers needn't know
    // whether the account exists.
    QFuture<Backend::AuthResult> in = auth.CreateUser(email, kPassword);
    if (!j.WaitUntil([&] { return in.isFinished(); }, "the account"))
        return {};
    // QFuture::result() blocks until the future is finished, hence the wait and the early return
    // before it.
    Backend::AuthResult result = in.result();
    if (result.error == Backend::AuthError::CredentialInUse) {
        in = auth.SignIn(Backend::Credential::Email(email, kPassword));
        if (!j.WaitUntil([&] { return in.isFinished(); }, "the sign-in"))
            return {};
        result = in.result();
    }
    EXPECT_TRUE(result.IsOk()) << result.message.toStdString();
    const QString uid = result.user.uid;
    // EXPECT_TRUE records a failure and goes on, so a failed sign-in still gets here; the empty
    // uid then keeps the callback from writing under no user and tells the caller about the
    // failure.
    if (!uid.isEmpty())
        write(uid);
    auth.SignOut();
    return uid;
}

// Returns false both when the write doesn't finish in the wait and when it finishes with an error;
// the second case also records the status text as a test failure.
inline bool Written(Journey& j, QFuture<Backend::WriteResult> written)
{
    if (!j.WaitUntil([&] { return written.isFinished(); }, "the write"))
        return false;
    const Backend::Status status = written.result().status;
    EXPECT_TRUE(status.IsOk()) << status.ToString().toStdString();
    return status.IsOk();
}

// A finished profile that search and suggestions show (unless it is private).
inline QString Seed(Journey& j, const Shooter& s)
{
    // The returned uid shows that the account was reached, not that the profile was stored: a
    // failed write shows up only as a test failure inside Written.
    return As(j, s.email, [&](const QString& uid) {
        QJsonObject profile{{"name", s.name},
                            {"emailAddress", s.email},
                            {"doneWithSetup", true},
                            {"profileVisibility", s.visibility},
                            {"userType", 1}};
        // An empty value leaves the key out of the stored object instead of storing an empty text.
        if (!s.phoneNumber.isEmpty())
            profile.insert("phoneNumber", s.phoneNumber);
        if (!s.facebookID.isEmpty())
            profile.insert("facebookID", s.facebookID);
        Written(j, FirebaseManager::Instance()->Db().Set(Backend::Path("v2/UserData").Child(uid), profile));
    });
}

// From the landing screen through the sign-up wizard to the account details; with `snapshots` a
// picture of each step.
inline void SignUp(Journey& j, const account::Person& who, const QString& phone, bool snapshots = false)
{
    const auto picture = [&](const char* state) {
        if (snapshots)
            j.Snapshot(QString::fromLatin1(state));
    };
    // A failed ASSERT returns from this helper alone; the calling test carries on unless it checks
    // for the failure itself.
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_LandingScreen"));
    j.Tap("languageContinue");
    // Taps through however many intro pages there are, none included.
    while (j.IsShown("introNext"))
        j.Tap("introNext");
    j.Tap("createAccount");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess"));
    j.Type("signUpName", who.name);
    picture("name");
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpEmail"); }, "the e-mail step"));
    j.Type("signUpEmail", who.email);
    picture("email");
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpPassword"); }, "the password step"));
    j.Type("signUpPassword", who.password);
    j.Type("signUpConfirmPassword", who.password);
    picture("password");
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpPhone"); }, "the phone step"));
    j.Type("signUpPhone", phone);
    picture("phone");
    account::Next(j);
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("signUpCode"); }, "the code step"));
    const QString code = account::SentCode(j);
    j.Type("codeField", code);
    picture("code");
    account::Next(j);
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_SignUpProcess_AccountDetails"));
    ASSERT_TRUE(account::OverlayGone(j));
}

} // namespace people

namespace people {

// A finished profile of that visibility, made as the app makes one; signed out again.
inline QString SeedPoster(Journey& j, const Shooter& s)
{
    if (!j.WaitUntil([] { return LoginManager::Instance()->IsReady(); }, "the sign-in service"))
        return {};
    Backend::Auth& auth = FirebaseManager::Instance()->App().Accounts();
    // Unlike As, this only creates: an e-mail already in use gives an empty uid. The answer is an
    // optional, so it is tested before it is read.
    const auto made = account::Answer(j, auth.CreateUser(s.email, kPassword), "the poster's account");
    if (!made || !made->IsOk())
        return {};
    const QString uid = made->user.uid;
    DataManager* hub = DataManager::Instance();
    hub->SetUserID(uid);
    // The profile is filled in place through Value(), so the fetch started for this user has to be
    // over before the fields are set.
    if (!j.WaitUntil([&] { return hub->UserData->FetchFinished(); }, "the poster's profile"))
        return {};
    const auto profile = hub->UserData->Value();
    profile->name = s.name;
    profile->emailAddress = s.email;
    profile->doneWithSetup = true;
    profile->userType = Constants::UserTypeValue::Registered;
    profile->profileVisibility = Constants::Visibility(s.visibility);
    // The write is awaited before the sign-out so that it belongs to this poster's session; no
    // answer counts as a failure through value_or(false).
    EXPECT_TRUE(account::Answer(j, hub->UserData->WriteChanges(), "the poster's profile on disk").value_or(false));
    LoginManager::Instance()->SignOut(true);
    return uid;
}

// Posts one run of each visibility, in the order of the names: public, friends only, private.
inline void Publish(Journey& j, const QString& email, const QString& uid, const QStringList& postNames)
{
    Backend::Auth& auth = FirebaseManager::Instance()->App().Accounts();
    const auto in = account::Answer(j, auth.SignIn(Backend::Credential::Email(email, kPassword)), "the poster");
    ASSERT_TRUE(in && in->IsOk());
    DataManager* hub = DataManager::Instance();
    hub->SetUserID(uid);
    // The index doubles as the visibility, so the list must hold at most three names: entry 0 is
    // posted publicly, entry 2 privately.
    for (int visibility = 0; visibility < postNames.size(); ++visibility) {
        FeedPost post;
        post._id = Json::NewGuid();
        post.userID = uid;
        post.name = postNames[visibility];
        post.visibility = Constants::Visibility(visibility);
        // The added index keeps the creation times apart when posts fall in the same millisecond:
        // at 1000 they become 1000, 1001 and 1002.
        post._createdAt = Json::NowMs() + visibility;
        EXPECT_TRUE(account::Answer(j, post.Push(), "the post").value_or(false)) << postNames[visibility].toStdString();
    }
    LoginManager::Instance()->SignOut(true);
}

// `follower` asks to follow `followed`; with `accepted` the other accepts.
inline void Relate(Journey& j, const QString& followerEmail, const QString& follower, const QString& followedEmail,
                   const QString& followed, bool accepted)
{
    // Each side writes its own part under its own sign-in, the follower the request and the
    // followed the accept. Both calls name the same direction, follower first; just the state
    // moves from Pending to Yes.
    As(j, followerEmail, [&](const QString&) {
        EXPECT_TRUE(account::Answer(j, FollowData::WriteDirection(follower, followed, FollowData::State::Pending),
                                    "the request")
                        .value_or(false));
    });
    if (!accepted)
        return;
    As(j, followedEmail, [&](const QString&) {
        EXPECT_TRUE(
            account::Answer(j, FollowData::WriteDirection(follower, followed, FollowData::State::Yes), "the accept")
                .value_or(false));
    });
}

// Every text shown inside `root`.
inline void CollectTexts(QQuickItem* item, QStringList& texts)
{
    // A hidden item ends the walk for its whole subtree. The null check also covers a root that
    // Find did not deliver, which makes TextsIn return an empty list.
    if (!item || !item->isVisible())
        return;
    // Items without a text property are passed over, since reading it would add an empty string
    // for each of them.
    if (item->metaObject()->indexOfProperty("text") >= 0)
        texts << item->property("text").toString();
    for (QQuickItem* child : item->childItems())
        CollectTexts(child, texts);
}

inline QStringList TextsIn(Journey& j, const QString& root)
{
    QStringList texts;
    CollectTexts(j.Find(root), texts);
    return texts;
}

// Opens the find-friends overlay from the Feed tab.
inline bool OpenFindFriends(Journey& j)
{
    profile::PassSafetyWarning(j);
    j.Tap("tabFeed");
    // The button is looked for only after the Feed screen has arrived, because || stops at the
    // first failure.
    if (!j.WaitForScreen("MenuInterface_Feed") ||
        !j.WaitUntil([&] { return j.IsShown("findFriendsButton"); }, "the feed"))
        return false;
    j.Tap("findFriendsButton");
    return j.WaitUntil([&] { return j.IsShown("findFriendsScreen"); }, "find friends");
}

// Searches for a name and opens the profile of the user found.
inline bool OpenProfileFound(Journey& j, const QString& name, const QString& uid)
{
    account::Retype(j, "findFriendsSearch", name);
    // The entry is picked by uid, so another user with the same name can't be opened by mistake.
    if (!j.WaitUntil([&] { return j.IsShown("suggestion_" + uid); }, "the user found"))
        return false;
    j.Tap("suggestion_" + uid);
    return j.WaitUntil([&] { return j.IsShown("profileScreen"); }, "their profile");
}

} // namespace people
