/*
 * Keeps a post's like flag, count text and liker icons in step with its likes summary. Each
 * summary from the cache starts a refresh, which asks whether the user likes the post and then
 * publishes the result. A click suspends that listening, flips the like and listens again once the
 * store has ended. Likers arrive through a separate listener on the summary itself.
 */
#include "social/feed/LikesController.h"

#include "data/cache/CachedValue.h"
#include "data/hub/DataManager.h"
#include "platform/text/Localisation.h"

LikesController::~LikesController()
{
    Unlisten();
}

// Empty without a data manager or a user, which Refresh takes as signed out.
QString LikesController::OwnID() const
{
    DataManager* hub = DataManager::Instance();
    return hub ? hub->UserID().value_or(QString()) : QString();
}

void LikesController::Configure(const FeedPostHandle& postRef)
{
    if (postRef == postRef_)
        return;
    // Comes first, as it releases the old post's cache; Listen does nothing while one is held.
    Unlisten();
    postRef_ = postRef;
    ownShown_ = false;
    others_.clear();
    liked_ = false;
    // Shows a zero count until the first refresh brings the real one.
    countText_ = Localisation::Format(Localisation::Text(labelText), {QStringLiteral("0")});
    interactable_ = false;
    emit postChanged();
    emit likesChanged();
    emit likersChanged();
    if (IsActive())
        Listen();
}

void LikesController::OnEnable()
{
    Listen();
}

void LikesController::OnDisable()
{
    Unlisten();
}

void LikesController::Listen()
{
    if (!postRef_ || metaCache_)
        return;
    metaCache_ = postRef_->GetLikes();
    // The button stays off until Refresh knows the user's own like.
    SetInteractable(false);
    ListenToMeta();
    firstValueListener_ =
        metaCache_->AddOneTimeListener(this, [this](const std::shared_ptr<FeedPostLikesMetadata>& meta) {
            firstValueListener_ = 0;
            if (!meta || !IsActive())
                return;
            likerSource_ = meta;
            likerListener_ = meta->AddLikerListener(this, [this](const QString& id) { HandleNewLiker(id); });
        });
}

void LikesController::ListenToMeta()
{
    metaListener_ = metaCache_->AddListener(
        this, [this](const std::shared_ptr<FeedPostLikesMetadata>& meta) { HandleMetaUpdate(meta); });
}

void LikesController::Unlisten()
{
    // Both routines stop before the cache is released, because Toggle uses it again after its
    // wait.
    refresh_.Stop();
    toggle_.Stop();
    if (metaCache_) {
        metaCache_->RemoveListener(metaListener_);
        if (firstValueListener_)
            metaCache_->RemoveOneTimeListener(firstValueListener_);
        // The summary may have been replaced meanwhile; the newest holds the listeners.
        if (const auto meta = metaCache_->PeekValue())
            meta->RemoveLikerListeners(this);
    }
    // Covers the summary the liker listener was put on, if it is still alive but the cache has
    // moved on to another.
    if (const auto source = likerSource_.lock())
        source->RemoveLikerListeners(this);
    metaCache_.reset();
    metaListener_ = firstValueListener_ = likerListener_ = 0;
}

void LikesController::SetInteractable(bool on)
{
    if (interactable_ == on)
        return;
    interactable_ = on;
    emit likesChanged();
}

void LikesController::HandleMetaUpdate(const std::shared_ptr<FeedPostLikesMetadata>& meta)
{
    if (!IsActive() || !meta)
        return;
    // An older refresh still waiting could otherwise overwrite the newer summary's result.
    refresh_.Stop();
    refresh_ = StartRoutine(Refresh(meta));
}

// The summary is taken by value, so the routine keeps it alive across the wait.
Routine LikesController::Refresh(std::shared_ptr<FeedPostLikesMetadata> meta)
{
    const bool liked = co_await YieldTask{meta->GetLiked(OwnID())};
    UpdateOwnLike(liked);
    countText_ = Localisation::Format(Localisation::Text(labelText), {QString::number(meta->likeCount)});
    // Only a signed-in user likes.
    interactable_ = !OwnID().isEmpty();
    // Needed even if UpdateOwnLike has just emitted, since the count and the button may have
    // changed without the flag.
    emit likesChanged();
}

void LikesController::HandleClick()
{
    // Toggle switches the button off first, so a second click during the store ends here.
    if (!metaCache_ || !interactable_)
        return;
    toggle_.Stop();
    toggle_ = StartRoutine(Toggle(metaCache_->Value()));
}

Routine LikesController::Toggle(std::shared_ptr<FeedPostLikesMetadata> meta)
{
    SetInteractable(false);
    refresh_.Stop();
    // An update arriving during the store would start a refresh, which could turn the button on
    // again too early.
    metaCache_->RemoveListener(metaListener_);
    metaListener_ = 0;
    QFuture<bool> stored = meta->ToggleLike(OwnID());
    // The flag turned at once: so does the icon.
    UpdateOwnLike(meta->_liked == FeedPostLikesMetadata::Liked::Yes);
    co_await YieldTask{stored};
    // Called at once with the value held: the flag as it is now (back as it was when the like
    // failed), the last count received, and the button again.
    ListenToMeta();
}

// Flag and own icon move together, and nothing is emitted if both already match.
void LikesController::UpdateOwnLike(bool liked)
{
    const bool changed = liked_ != liked || ownShown_ != liked;
    liked_ = liked;
    ownShown_ = liked;
    if (changed) {
        emit likesChanged();
        emit likersChanged();
    }
}

// With maxIcons at 4, at most three others are kept and later ones are ignored.
void LikesController::HandleNewLiker(const QString& userID)
{
    // The user's own picture follows the flag; one place is kept for it.
    if (userID == OwnID() || others_.contains(userID) || others_.size() >= maxIcons - 1)
        return;
    others_ << userID;
    emit likersChanged();
}

// The user's own icon comes first, the others follow in order of arrival.
QStringList LikesController::Likers() const
{
    QStringList shown = others_;
    if (ownShown_)
        shown.prepend(OwnID());
    return shown;
}
