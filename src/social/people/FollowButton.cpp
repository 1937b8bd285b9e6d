/*
 * Turns one follow record into a look and a clickable flag, and sends the request when the button
 * is pressed. Both Configure overloads drop the old listener and end in a hidden, profile or
 * loading button. While the component is active, a listener on the record feeds Show, which
 * replaces the loading look with the real one. TryRequestFollow acts on the state Show last
 * stored, so nothing is asked before a record has arrived.
 */
#include "social/people/FollowButton.h"

#include "data/cache/CachedValue.h"
#include "data/hub/DataManager.h"
#include "ui/navigation/UIManager.h"

namespace {
// An unset or empty id of our own matches nothing, so a guest with an empty userID does not get
// the profile button.
bool IsSignedInUser(const QString& id)
{
    const std::optional<QString> ours = DataManager::Instance()->UserID();
    return ours && !ours->isEmpty() && *ours == id;
}
} // namespace

FollowButton::~FollowButton()
{
    StopListening();
}

void FollowButton::Configure(const QString& userID)
{
    if (userID_ != userID) {
        userID_ = userID;
        emit userIDChanged();
    }
    if (IsSignedInUser(userID)) {
        BecomeProfileButton();
        return;
    }
    Configure(DataManager::Instance()->GetOurFollowData(userID));
}

void FollowButton::Configure(std::shared_ptr<CachedValue<FollowData>> followData)
{
    // Runs before followData_ is replaced, because the listener number can only be removed from
    // the record that issued it.
    StopListening();
    followData_ = std::move(followData);
    followState_.reset();
    followDataReady_ = false;
    isProfileButton_ = false;
    if (!followData_) {
        // A guest: no relation can be had, so nothing is shown.
        Set(Hidden, false);
        return;
    }
    if (const auto id = followData_->GetID(); id && IsSignedInUser(*id)) {
        BecomeProfileButton();
        return;
    }
    Set(Loading, false);
    if (IsActive())
        Listen();
}

void FollowButton::BecomeProfileButton()
{
    StopListening();
    followData_.reset();
    followState_.reset();
    isProfileButton_ = true;
    Set(Profile, true);
}

void FollowButton::Listen()
{
    // Both Configure and OnEnable come here; a nonzero listener_ keeps the second call from
    // registering twice.
    if (followData_ && !listener_)
        listener_ = followData_->AddListener(this, [this](const std::shared_ptr<FollowData>& record) { Show(record); });
}

void FollowButton::StopListening()
{
    if (followData_ && listener_)
        followData_->RemoveListener(listener_);
    listener_ = 0;
}

void FollowButton::Show(const std::shared_ptr<FollowData>& record)
{
    if (!record)
        return;
    followState_ = record->followerOf;
    switch (record->followerOf) {
    case FollowData::State::Yes:
        look_ = Following;
        clickable_ = false;
        break;
    case FollowData::State::Pending:
        look_ = Pending;
        clickable_ = false;
        break;
    case FollowData::State::No:
        look_ = Follow;
        clickable_ = true;
        break;
    }
    followDataReady_ = true;
    emit changed();
}

void FollowButton::Set(Look look, bool clickable)
{
    look_ = look;
    clickable_ = clickable;
    emit changed();
}

void FollowButton::OnEnable()
{
    Listen();
}

void FollowButton::OnDisable()
{
    StopListening();
}

void FollowButton::Click()
{
    if (isProfileButton_) {
        UIManager::Instance()->LoadUIScreen(profileScene);
        return;
    }
    TryRequestFollow();
}

bool FollowButton::TryRequestFollow()
{
    // An empty followState_ is unequal to No, so this also refuses while the record is still
    // loading.
    if (!followData_ || followState_ != FollowData::State::No)
        return false;
    const auto record = followData_->Value();
    if (!record)
        return false;
    // Disabled ahead of the write, so the button is already unclickable while the request goes
    // out; look_ stays as it is until Show runs again.
    clickable_ = false;
    emit changed();
    record->followerOf = FollowData::State::Pending;
    followData_->WriteChanges();
    Notification::New(DataManager::Instance()->UserID(), NotificationType::FollowRequest_Sent, std::nullopt)
        ->Send(record->ID());
    return true;
}
