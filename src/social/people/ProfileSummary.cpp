/*
 * Fills the head of a profile from three independent sources: the cached profile, the picture and
 * the follow list. Configure drops the previous user's listeners, clears the loaded flags and
 * subscribes anew; each source sets its own flag and emits changed(). Disabling ends the
 * subscriptions and enabling does not restore them, so the owner has to call Configure again.
 */
#include "social/people/ProfileSummary.h"

#include "data/cache/CachedList.h"
#include "data/cache/CachedValue.h"
#include "data/hub/DataManager.h"

ProfileSummary::ProfileSummary(QObject* parent)
    : Component(parent),
      followButton_(new FollowButton(this)),
      picture_(new UI::ProfilePictureDisplay(this))
{
    connect(picture_, &UI::ProfilePictureDisplay::pictureChanged, this, [this] {
        if (!picture_->IsReady())
            return;
        loadedImage_ = true;
        emit changed();
    });
    // A picture asked for before the display was shown is asked for again once it is.
    connect(picture_, &Component::activeChanged, this, [this] {
        if (picture_->IsActive() && pictureURL_)
            picture_->ConfigureWithURL(*pictureURL_);
    });
}

ProfileSummary::~ProfileSummary()
{
    StopListening();
}

void ProfileSummary::Awake()
{
    followButton_->AttachTo(Item());
    picture_->AttachTo(Item());
}

void ProfileSummary::Configure(std::shared_ptr<CachedValue<UserProfile>> userCache)
{
    StopListening();
    userCache_ = std::move(userCache);
    // The old name and counts stay in their fields; clearing the flags makes Loading() true so
    // that they are covered.
    loadedProfile_ = loadedImage_ = loadedFollowers_ = false;
    pictureURL_.reset();
    emit changed();
    if (!userCache_)
        return;
    const QString id = userCache_->GetID().value_or(QString());
    followButton_->Configure(id);
    profileListener_ = userCache_->AddListener(this, [this](const std::shared_ptr<UserProfile>& profile) {
        if (!profile)
            return;
        name_ = profile->name;
        loadedProfile_ = true;
        emit changed();
        RequestPicture(profile->imageUrl.value_or(QString()));
    });
    followData_ = DataManager::Instance()->GetFollowList(id);
    if (!followData_)
        return;
    followListener_ = followData_->AddListener(this, [this](const CachedList<FollowData>::Ptr& list) {
        // Each delivery brings the whole list, so counting restarts from zero. Three records with
        // followedBy Yes, Yes, No and followerOf Yes, No, No give 2 followers and 1 following.
        // Null records add nothing, and a null list counts as loaded with zeros.
        followers_ = following_ = 0;
        if (list) {
            for (const auto& record : *list) {
                followers_ += record && record->followedBy == FollowData::State::Yes;
                following_ += record && record->followerOf == FollowData::State::Yes;
            }
        }
        loadedFollowers_ = true;
        emit changed();
    });
}

void ProfileSummary::RequestPicture(const QString& url)
{
    // A profile update that leaves the picture alone does not load it again; the same address is
    // retried while no image has loaded.
    if (pictureURL_ == url && loadedImage_)
        return;
    // Stored even when the display is inactive, because the activeChanged handler reads it later.
    pictureURL_ = url;
    if (picture_->IsActive())
        picture_->ConfigureWithURL(url);
}

void ProfileSummary::StopListening()
{
    if (userCache_ && profileListener_)
        userCache_->RemoveListener(profileListener_);
    if (followData_ && followListener_)
        followData_->RemoveListener(followListener_);
    profileListener_ = followListener_ = 0;
}

void ProfileSummary::OnDisable()
{
    StopListening();
}
