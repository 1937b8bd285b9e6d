/*
 * Turns a post entry into the texts, picture and size of one card. Configure resets the card and
 * applies the size known from the entry; while active, a listener on the post fills in the texts,
 * then looks up the poster and fetches the picture. Post and poster each end their own half of the
 * loading, whether found or not. Deactivation removes the listeners and outdates a pending picture
 * request, but keeps what the card already shows.
 */
#include "social/feed/FeedEntry.h"

#include "data/cache/CachedValue.h"
#include "data/hub/DataManager.h"
#include "data/records/UserProfile.h"
#include "data/storage/StorageManager.h"
#include "data/text/StringConversions.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "review/picture/SessionTexture.h"

#include <QDebug>
#include <QLocale>
#include <QRegularExpression>

QString SocialNumber(double value)
{
    return QLocale(Runtime::Current().Text().Language()).toString(value, 'f', 1).remove(QRegularExpression("[.,]0$"));
}

// Blank parts are dropped before each join, so no stray separator remains: "Pistol", "" and "Duel"
// give "Pistol" and "Duel" on two lines with one comma between them, and three blanks give an
// empty text.
QString FeedEntry::DetailsText(const QString& firearm, const QString& drill, const QString& gameMode)
{
    const auto named = [](QStringList parts) {
        parts.removeIf([](const QString& part) { return part.trimmed().isEmpty(); });
        return parts;
    };
    return named({named({firearm, drill}).join(QStringLiteral(", ")), gameMode}).join(QStringLiteral(",\n"));
}

void FeedEntry::SetPost(const QVariant& post)
{
    Configure(FeedPostHandles::Unwrap(post));
}

void FeedEntry::Configure(const FeedPostHandle& postRef)
{
    if (postRef == postRef_)
        return;
    // Has to run before the handle is replaced, because the listener is removed through the old
    // entry's post.
    Unlisten();
    postRef_ = postRef;
    post_.reset();
    picture_ = QImage();
    userName_.clear();
    posterMissing_ = postMissing_ = false;
    loadedUser_ = loadedPost_ = false;
    // With both sides at zero, SetDesiredSize accepts any size that has no zero side, even one
    // equal to the previous post's.
    desiredWidth_ = desiredHeight_ = 0;
    if (postRef_)
        SetDesiredSize(postRef_->imageWidth, postRef_->imageHeight);
    emit postChanged();
    emit posterChanged();
    emit contentChanged();
    emit pictureChanged();
    emit loadedChanged();
    if (IsActive())
        Listen();
}

void FeedEntry::OnEnable()
{
    Listen();
}

void FeedEntry::OnDisable()
{
    Unlisten();
}

// A nonzero listener number means the card is already listening, so a second call adds nothing.
void FeedEntry::Listen()
{
    if (!postRef_ || postListener_)
        return;
    postListener_ = postRef_->GetPost()->AddListener(this, [this](const std::shared_ptr<FeedPost>& post) {
        if (IsActive())
            HandlePostChange(post);
    });
}

void FeedEntry::Unlisten()
{
    if (postRef_ && postListener_)
        postRef_->GetPost()->RemoveListener(postListener_);
    if (posterCache_ && posterListener_)
        posterCache_->RemoveListener(posterListener_);
    postListener_ = posterListener_ = 0;
    posterCache_.reset();
    // A picture still on its way carries an older number and is ignored when it arrives.
    ++pictureRequest_;
}

// The post's own user ID wins over the one in the entry, which serves until the post is there or
// when it names nobody.
QString FeedEntry::PosterID() const
{
    if (post_ && post_->userID)
        return *post_->userID;
    return postRef_ ? postRef_->posterID.value_or(QString()) : QString();
}

// Takes either of the two loading flags. Each turns once per post and only Configure resets it, so
// later updates do not put the card back into loading.
void FeedEntry::SetLoaded(bool& flag)
{
    if (flag)
        return;
    flag = true;
    emit loadedChanged();
}

void FeedEntry::HandlePostChange(const std::shared_ptr<FeedPost>& post)
{
    post_ = post;
    if (!post) {
        postMissing_ = true;
        sessionName_ = details_ = date_ = distance_ = distanceUnit_ = score_ = shotTime_ = commentCount_ = imageUrl_ =
            QString();
        emit contentChanged();
        SetLoaded(loadedPost_);
        // The poster may still be known from the entry.
        HandlePoster(nullptr);
        return;
    }
    postMissing_ = false;

    // The poster, once: a new value of the post names the same one.
    if (!posterCache_) {
        // PosterID already sees the new post here, as it was stored at the top. Without a profile
        // to listen to, the poster counts as missing, so that loading can still end.
        posterCache_ = DataManager::Instance()->GetOtherUserProfile(PosterID());
        if (posterCache_)
            posterListener_ = posterCache_->AddListener(
                this, [this](const std::shared_ptr<UserProfile>& profile) { HandlePoster(profile); });
        else
            HandlePoster(nullptr);
    }

    const QLocale locale(Runtime::Current().Text().Language());
    sessionName_ = post->name.value_or(QString());
    details_ = DetailsText(post->firearm.value_or(QString()), post->drill.value_or(QString()),
                           StringConversions::ToString(post->gameMode, true));
    const QDateTime created = post->CreatedAt();
    // A card is narrow: the month is abbreviated.
    date_ = Localisation::Format(Localisation::Text("FEED.DATE"),
                                 {locale.toString(created.date(), Localisation::Text("FEED.DAY_FORMAT")),
                                  locale.toString(created.time(), QStringLiteral("hh:mm Ap"))});
    distance_ = QString::number(post->distance);
    distanceUnit_ = StringConversions::ToString(post->distanceUnit, false);
    score_ = SocialNumber(post->avgScore);
    shotTime_ = Localisation::Format(Localisation::Text("SOCIAL.SHOT.TIME"), {SocialNumber(post->avgShotTime)});
    // Only exactly 1 takes the singular text; 0 uses the counted one.
    commentCount_ = post->commentCount == 1 ? Localisation::Text("FEED.COMMENT_ONE")
                                            : Localisation::Format(Localisation::Text("FEED.COMMENT_COUNT"),
                                                                   {QString::number(post->commentCount)});
    const QString url = post->imageUrl.value_or(QString());
    // Compared before the stored address is overwritten.
    const bool newPicture = url != imageUrl_;
    imageUrl_ = url;
    emit contentChanged();
    // An unchanged address is fetched again only if there is no picture and loading has not ended,
    // as when a deactivation dropped the answer. A fetch that ended without a picture is not
    // repeated for later updates of the post.
    if (!newPicture && (HasPicture() || loadedPost_))
        return;
    if (url.trimmed().isEmpty()) {
        // No picture will come, so the post's half of the loading ends here.
        SetLoaded(loadedPost_);
        return;
    }
    const int request = ++pictureRequest_;
    StorageManager::Instance()->GetPicture(url, this, [this, request](const QImage& picture) {
        // Only the newest request counts. An empty picture is still passed on and ends the
        // loading, but leaves the size from the entry in place.
        if (request != pictureRequest_ || !IsActive())
            return;
        picture_ = picture;
        if (!picture.isNull())
            SetDesiredSize(picture.width(), picture.height());
        emit pictureChanged();
        SetLoaded(loadedPost_);
    });
}

// Null means the poster was not found: the name empties, yet loading ends all the same.
void FeedEntry::HandlePoster(const std::shared_ptr<UserProfile>& profile)
{
    posterMissing_ = !profile;
    userName_ = profile ? profile->name : QString();
    emit posterChanged();
    SetLoaded(loadedUser_);
}

void FeedEntry::SetDesiredSize(int width, int height)
{
    const QString name = objectName().isEmpty() ? QStringLiteral("FeedEntry") : objectName();
    if (width == 0 || height == 0 || width == desiredWidth_ || height == desiredHeight_) {
        qInfo().noquote()
            << QStringLiteral("%1 ~ Got width/height of %2, %3 ~ Aborting").arg(name).arg(width).arg(height);
        // A refused size emits nothing, so the card's aspect ratio stays as it was.
        return;
    }
    desiredWidth_ = width;
    desiredHeight_ = height;
    qInfo().noquote() << QStringLiteral("%1 ~ Got width/height of %2, %3 ~ Set dirty").arg(name).arg(width).arg(height);
    emit sizeChanged();
}

void FeedEntry::OpenProfile()
{
    // The ID can come from the entry alone, so the profile opens even if the post is missing.
    const QString poster = PosterID();
    if (!poster.isEmpty())
        emit openProfile(poster);
}

void FeedEntry::Share()
{
    if (!imageUrl_.isEmpty())
        ShareSessionPicture(this, imageUrl_, QStringLiteral("REVIEW.SHARE_SUBJECT"),
                            QStringLiteral("REVIEW.SHARE_DESCRIPTION"));
}
