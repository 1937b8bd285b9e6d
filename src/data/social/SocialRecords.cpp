/*
 * Creates the social records and turns them into the JSON that is stored. A finished run becomes a
 * post, and a post becomes the smaller reference that feeds hold. Posts and notifications keep
 * their creation time positive, while references and comments negate it, which the comparisons
 * here rely on. Follow records are mirrored for the other user, and notifications are given their
 * display text.
 */
#include "data/social/SocialRecords.h"

#include "platform/text/Localisation.h"

#include "data/records/UserProfile.h"
#include "data/runs/TrainingSession.h"

#include "data/hub/DataManager.h"
#include "data/hub/Lookups.h"

#include <QDebug>

#include <algorithm>

std::shared_ptr<FeedPost> FeedPost::FromRun(const TrainingSession& run, const QString& postName,
                                            const std::optional<QString>& imageUrl, QSize imageSize,
                                            Constants::Visibility visibility)
{
    // The lines below dereference the session and the first result without further checks, so this
    // has to come first.
    if (!run.session || run.sessionDetails.empty() || !run.sessionDetails.front()) {
        qCritical().noquote() << QStringLiteral("Cannot make a post of a run without a result");
        return nullptr;
    }
    // The post is the signed-in user's, whoever the run's template was made by (a guest's
    // template carries no id, or another).
    const DataManager* hub = DataManager::Instance();
    if (!hub || hub->IsGuest()) {
        qCritical().noquote() << QStringLiteral("Cannot make a post without a signed-in user");
        return nullptr;
    }
    const UserSession& session = *run.session;
    const MatchPlayerDetails& first = *run.sessionDetails.front();
    auto post = std::make_shared<FeedPost>();
    post->_id = Json::NewGuid();
    post->userID = hub->UserID();
    post->name = postName;
    post->firearm = FirearmName(session.firearmID).value_or(QStringLiteral("No Firearm Selected"));
    post->drill = session.drill;
    post->gameMode = session.gameMode;
    post->distanceUnit = session.distanceUnit;
    post->distance = session.DistanceRange().y();
    // The casts keep the fraction: 47 points in 5 shots give 9.4. Without shots the average stays
    // 0 and nothing is divided by zero.
    if (first.noOfShots >= 1)
        post->avgScore = float(first.score) / float(first.noOfShots);
    double timeSum = 0;
    // Null hits add no time, but the divisor is the shot count, not the number of hits summed.
    // Hits of 1.5, null and 2.5 with a shot count of 4 give 4.0 / 4 = 1.0.
    for (const auto& hit : first.sessionHits)
        if (hit)
            timeSum += hit->time;
    if (timeSum > 0 && first.noOfShots >= 1)
        post->avgShotTime = float(timeSum / first.noOfShots);
    post->imageUrl = imageUrl;
    // A default QSize is -1 by -1, which is stored as 0 by 0.
    post->imageHeight = std::max(0, imageSize.height());
    post->imageWidth = std::max(0, imageSize.width());
    post->visibility = visibility;
    post->_createdAt = Json::NowMs();
    return post;
}

// Every member is written, with an unset text as an empty string and the enums as their numbers. A
// reader of the stored post therefore can't tell an unset name from an empty one.
Json::Value FeedPost::ToDictionary() const
{
    Json::Value d = Json::Value::object();
    d["_id"] = ID().toStdString();
    d["userID"] = Json::ToStd(userID.value_or(QString()));
    d["visibility"] = qint32(visibility);
    d["name"] = Json::ToStd(name.value_or(QString()));
    d["firearm"] = Json::ToStd(firearm.value_or(QString()));
    d["drill"] = Json::ToStd(drill.value_or(QString()));
    d["gameMode"] = qint32(gameMode);
    d["distance"] = distance;
    d["distanceUnit"] = qint32(distanceUnit);
    d["avgScore"] = double(avgScore);
    d["avgShotTime"] = double(avgShotTime);
    d["imageUrl"] = Json::ToStd(imageUrl.value_or(QString()));
    d["imageHeight"] = imageHeight;
    d["imageWidth"] = imageWidth;
    d["_createdAt"] = _createdAt;
    d["commentCount"] = commentCount;
    return d;
}

// Keeps the post's id, so the reference can find the post again, and flips the sign of the time: a
// post made at 1000 gets -1000. The image size is copied too, so it is known before the post
// itself is loaded.
FeedPostReference::FeedPostReference(const FeedPost& post)
    : posterID(post.userID),
      imageHeight(post.imageHeight),
      imageWidth(post.imageWidth),
      _id(post._id),
      _createdAt(-post._createdAt)
{
}

FeedPostReference::~FeedPostReference() = default;

// A copy is the stored record alone; the caches belong to the entry they were made for.
FeedPostReference::FeedPostReference(const FeedPostReference& other)
    : posterID(other.posterID),
      imageHeight(other.imageHeight),
      imageWidth(other.imageWidth),
      _id(other._id),
      _createdAt(other._createdAt)
{
}

FeedPostReference& FeedPostReference::operator=(const FeedPostReference& other)
{
    posterID = other.posterID;
    imageHeight = other.imageHeight;
    imageWidth = other.imageWidth;
    _id = other._id;
    _createdAt = other._createdAt;
    return *this;
}

Json::Value FeedPostReference::ToDictionary() const
{
    Json::Value d = Json::Value::object();
    d["_id"] = ID().toStdString();
    d["_createdAt"] = _createdAt;
    d["posterID"] = Json::ToStd(posterID.value_or(QString()));
    d["imageHeight"] = imageHeight;
    d["imageWidth"] = imageWidth;
    return d;
}

int FeedPostReference::CompareTo(const FeedPostReference* other) const
{
    if (!other)
        return 1;
    // Posts made at 2000 and 1000 are stored as -2000 and -1000, so the later one gives -1 and
    // sorts first. Comparing avoids a subtraction, whose 64-bit result may not fit the int
    // returned.
    return _createdAt < other->_createdAt ? -1 : (_createdAt > other->_createdAt ? 1 : 0);
}

std::shared_ptr<FeedPostComment> FeedPostComment::New(const QString& commenterID, const QString& comment)
{
    auto made = std::make_shared<FeedPostComment>();
    made->commenterID = commenterID;
    made->comment = comment;
    // Negated here once; CreatedAt turns the sign back for display. The time is that of making the
    // comment, not of storing it.
    made->_createdAt = -Json::NowMs();
    made->_id = Json::NewGuid();
    return made;
}

// Orders by time alone, while Equals goes by id: two comments of the same millisecond compare as 0
// and are still different comments.
int FeedPostComment::CompareTo(const FeedPostComment* other) const
{
    if (!other)
        return 1;
    return _createdAt < other->_createdAt ? -1 : (_createdAt > other->_createdAt ? 1 : 0);
}

// Only the count and the id are written; whether the user likes the post, and the known likers,
// stay in memory.
Json::Value FeedPostLikesMetadata::ToDictionary() const
{
    Json::Value d = Json::Value::object();
    d["_id"] = ID().toStdString();
    d["likeCount"] = likeCount;
    return d;
}

Json::Value FeedPostLikes::ToDictionary() const
{
    Json::Value d = Json::Value::object();
    // Starting from an empty object keeps the member present and an object when the map has no
    // users. With one like it reads {"userIDs": {"u1": true}, "meta": {...}}.
    d["userIDs"] = Json::Value::object();
    for (const auto& [user, liked] : userIDs)
        d["userIDs"][user.toStdString()] = liked;
    d["meta"] = meta.ToDictionary();
    return d;
}

// Swaps the two directions and files the result under our id. If our record says followerOf
// Pending and followedBy No, the mirror says followedBy Pending and followerOf No: the same
// request seen from the other side.
std::shared_ptr<FollowData> FollowData::ToOtherUser(const QString& ourID) const
{
    auto mirror = std::make_shared<FollowData>(ourID);
    mirror->followedBy = followerOf;
    mirror->followerOf = followedBy;
    return mirror;
}

Json::Value FollowData::ToDictionary() const
{
    Json::Value d = Json::Value::object();
    d["id"] = ID().toStdString();
    d["followerOf"] = qint32(followerOf);
    d["followedBy"] = qint32(followedBy);
    return d;
}

std::shared_ptr<Notification> Notification::New(const std::optional<QString>& senderID, NotificationType type,
                                                const std::optional<QString>& payload)
{
    auto made = std::make_shared<Notification>();
    made->_id = Json::NewGuid();
    // Not negated, unlike comments and feed references; the notification list is sorted by its own
    // step after a fetch.
    made->_createdAt = Json::NowMs();
    made->unread = true;
    made->senderID = senderID;
    made->type = type;
    made->payload = payload;
    return made;
}

std::shared_ptr<Notification> Notification::New(NotificationType type, const std::optional<QString>& payload)
{
    // Without a hub the notification is still made, but it has no sender.
    DataManager* hub = DataManager::InstanceExists() ? DataManager::Instance() : nullptr;
    return New(hub ? hub->UserID() : std::nullopt, type, payload);
}

std::optional<QString> Notification::GetMessage(const UserProfile& senderProfile) const
{
    const char* term = nullptr;
    // There is no default case: Unknown, or a number outside the enum, leaves the term null and so
    // yields no text.
    switch (type) {
    case NotificationType::FollowRequest_Sent: term = "NOTIFICATIONS.FOLLOW_REQUEST_SENT"; break;
    case NotificationType::FollowRequest_Accepted: term = "NOTIFICATIONS.FOLLOW_REQUEST_ACCEPTED"; break;
    case NotificationType::Comment_Recieved: term = "NOTIFICATIONS.COMMENT_RECEIVED"; break;
    case NotificationType::Unknown: break;
    }
    if (!term)
        return std::nullopt;
    return Localisation::Format(Localisation::Text(term), {senderProfile.name});
}
