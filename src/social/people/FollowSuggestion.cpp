/*
 * Joins three sources into one row: the cached profile, a child picture and a child follow button.
 * Configure binds the children and the row to an item; while the row is enabled, a listener passes
 * each profile to Show, which fills in the name and asks for the picture. A profile found to be
 * private switches off the row and both children instead.
 */
#include "social/people/FollowSuggestion.h"

#include "data/cache/CachedValue.h"

FollowSuggestion::FollowSuggestion(std::shared_ptr<CachedValue<UserProfile>> profile,
                                   std::function<void()> openProfileCallback, QObject* parent)
    : Component(parent),
      profile_(std::move(profile)),
      openProfileCallback_(std::move(openProfileCallback)),
      followButton_(new FollowButton(this)),
      picture_(new UI::ProfilePictureDisplay(this))
{
    connect(followButton_, &FollowButton::changed, this, &FollowSuggestion::changed);
    connect(picture_, &UI::ProfilePictureDisplay::pictureChanged, this, [this] {
        if (!picture_->IsReady())
            return;
        // Set once and not cleared, so a later change of picture does not put the row back to
        // loading.
        pictureReady_ = true;
        emit changed();
    });
}

FollowSuggestion::~FollowSuggestion()
{
    if (profile_ && listener_)
        profile_->RemoveListener(listener_);
}

QString FollowSuggestion::UserID() const
{
    return profile_ ? profile_->GetID().value_or(QString()) : QString();
}

void FollowSuggestion::Configure(QQuickItem* item)
{
    followButton_->AttachTo(item);
    picture_->AttachTo(item);
    followButton_->Configure(UserID());
    AttachTo(item);
}

void FollowSuggestion::OnEnable()
{
    if (profile_ && !listener_)
        listener_ = profile_->AddListener(this, [this](const std::shared_ptr<UserProfile>& p) { Show(p); });
}

void FollowSuggestion::OnDisable()
{
    if (profile_ && listener_)
        profile_->RemoveListener(listener_);
    listener_ = 0;
}

void FollowSuggestion::Show(const std::shared_ptr<UserProfile>& profile)
{
    if (!profile)
        return;
    if (profile->profileVisibility == Constants::Visibility::Private) {
        qInfo().noquote() << QStringLiteral("Hiding ") + UserID();
        // Set before the signal, so that a handler of hidden() already sees IsListed() return
        // false. Nothing resets it, which keeps the row out even if the profile turns public
        // again.
        hidden_ = true;
        followButton_->SetEnabled(false);
        picture_->SetEnabled(false);
        SetEnabled(false);
        emit hidden();
        return;
    }
    qInfo().noquote() << QStringLiteral("Showing ") + UserID();
    name_ = profile->name;
    profileReady_ = true;
    emit changed();
    picture_->ConfigureWithURL(profile->imageUrl.value_or(QString()));
}

void FollowSuggestion::ShowProfile()
{
    if (openProfileCallback_)
        openProfileCallback_();
}

bool FollowSuggestion::CanRequestFollow() const
{
    // False for an unknown state too, so a row whose follow record has not arrived is not counted
    // as one that can be asked.
    return followButton_->followState() == FollowData::State::No;
}

bool FollowSuggestion::TryRequestFollow()
{
    return followButton_->TryRequestFollow();
}
