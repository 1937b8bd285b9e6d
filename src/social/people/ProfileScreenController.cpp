/*
 * Decides whether another user's posts may be shown and keeps the feed in step with that decision.
 * Activate stores the profile and our follow record and shows the waiting state; one-time
 * listeners then set a loaded flag each and call TryShowFeed, which acts once the needed records
 * are in. Leaving the screen clears the flags but keeps the posts, so the gate is checked again on
 * return without necessarily rebuilding the list.
 */
#include "social/people/ProfileScreenController.h"

#include "data/cache/CachedTable.h"
#include "data/cache/CachedValue.h"
#include "data/hub/DataManager.h"

ProfileScreenController::ProfileScreenController(QObject* parent) : Component(parent) {}

ProfileScreenController::~ProfileScreenController()
{
    RemoveListeners();
}

void ProfileScreenController::Activate(const QString& userID)
{
    if (userID_ != userID) {
        userID_ = userID;
        emit userIDChanged();
    }
    Activate(DataManager::Instance()->GetOtherUserProfile(userID));
}

void ProfileScreenController::Activate(std::shared_ptr<CachedValue<UserProfile>> userProfile)
{
    // Both calls work on the members of the previous user, so they come before userProfile_ and
    // followData_ are overwritten.
    RemoveListeners();
    DropPosts();
    shown_ = Nothing;
    userProfile_ = std::move(userProfile);
    if (!userProfile_) {
        // A guest: no one's profile can be had.
        followData_.reset();
        SetShown(Nothing);
        return;
    }
    const QString id = userProfile_->GetID().value_or(QString());
    followData_ = DataManager::Instance()->GetOurFollowData(id);
    if (summary_)
        summary_->Configure(userProfile_);
    qInfo().noquote() << QStringLiteral("Showing profile for ") + id;
    SetShown(Waiting);
    // When the screen is not active yet, OnEnable adds the listeners instead.
    if (IsActive())
        AddListeners();
}

void ProfileScreenController::OnEnable()
{
    // The summary stops following its user while the screen is covered; it is shown afresh.
    if (summary_ && userProfile_)
        summary_->Configure(userProfile_);
    AddListeners();
}

void ProfileScreenController::OnDisable()
{
    RemoveListeners();
}

void ProfileScreenController::AddListeners()
{
    if (!userProfile_ || profileListener_)
        return;
    profileListener_ = userProfile_->AddOneTimeListener(this, [this](const auto&) {
        // A one-time listener is spent once called; zeroing its number keeps RemoveListeners from
        // removing it again.
        profileListener_ = 0;
        loadedProfile_ = true;
        TryShowFeed();
    });
    if (followData_ && !loadedFollowData_) {
        followListener_ = followData_->AddOneTimeListener(this, [this](const auto&) {
            followListener_ = 0;
            loadedFollowData_ = true;
            TryShowFeed();
        });
    }
}

void ProfileScreenController::RemoveListeners()
{
    if (userProfile_ && profileListener_)
        userProfile_->RemoveOneTimeListener(profileListener_);
    if (followData_ && followListener_)
        followData_->RemoveOneTimeListener(followListener_);
    profileListener_ = followListener_ = 0;
    // Forgetting what was loaded makes the next activation wait for fresh answers before the gate
    // is decided.
    loadedProfile_ = loadedFollowData_ = false;
}

void ProfileScreenController::TryShowFeed()
{
    // Either listener may finish first, and the earlier call stops here. Without a follow record,
    // the profile alone is enough.
    if (!loadedProfile_ || (followData_ && !loadedFollowData_))
        return;
    DataManager* hub = DataManager::Instance();
    const std::shared_ptr<UserProfile> profile = userProfile_->PeekValue();
    const std::shared_ptr<FollowData> ours = followData_ ? followData_->PeekValue() : nullptr;
    const QString id = userProfile_->GetID().value_or(QString());
    const bool own = hub->UserID() == id;
    const bool following = ours && ours->followerOf == FollowData::State::Yes;
    // A profile that arrived empty counts as private, so missing data denies access rather than
    // granting it.
    const Constants::Visibility visibility = profile ? profile->profileVisibility : Constants::Visibility::Private;
    // For a FriendsOnly profile, followerOf Yes gives Posts, while Pending or No gives
    // AccessDenied. Our own profile passes whatever its visibility.
    const bool allowed = own || visibility == Constants::Visibility::Public ||
                         (visibility == Constants::Visibility::FriendsOnly && following);
    if (!allowed) {
        DropPosts();
        SetShown(AccessDenied);
        return;
    }
    // Coming back to the same kind of feed keeps the list where it was.
    if (posts_ && shown_ == Posts && following == postsOfFriend_)
        return;
    postsOfFriend_ = following;
    DropPosts();
    postsOwner_ = std::make_unique<QObject>();
    // With no follow record, a blank one made for this id is passed, since the call takes a record
    // and not a pointer.
    posts_ = hub->GetPosts(id, ours ? *ours : FollowData(id), postsOwner_.get());
    if (feed_)
        feed_->Configure(posts_);
    SetShown(Posts);
}

void ProfileScreenController::DropPosts()
{
    // The feed lets go of the table before postsOwner_ is reset, as that destroys a table it owns
    // and would leave the feed with a dangling pointer.
    if (feed_ && posts_)
        feed_->Configure(static_cast<CachedTable<FeedPostReference>*>(nullptr));
    posts_ = nullptr;
    postsOwner_.reset();
}

void ProfileScreenController::SetShown(Shown shown)
{
    if (shown_ == shown)
        return;
    shown_ = shown;
    emit shownChanged();
}
