#pragma once

#include "backend/db/Path.h"
#include "data/json/Fields.h"
#include "data/records/Constants.h"

#include <QDateTime>
#include <QFuture>
#include <QSize>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

struct TrainingSession;
struct UserProfile;
struct FeedPostLikesMetadata;
struct FeedPostComment;
template <typename T>
class CachedValue;
template <typename T>
class CachedTable;
class QObject;

// The records of the social part. The entries of feeds and comment threads store their creation
// time negated, so that an ascending order lists the newest first.

// One published run.
struct FeedPost {
    std::optional<QString> userID;
    Constants::Visibility visibility = Constants::Visibility::Public;
    std::optional<QString> name;
    std::optional<QString> firearm;
    std::optional<QString> drill;
    Constants::GameModeType gameMode = Constants::GameModeType::None;
    qint32 distance = 0;
    Constants::DistanceType distanceUnit = Constants::DistanceType::Feet;
    float avgScore = 0;
    float avgShotTime = 0;
    std::optional<QString> imageUrl;
    qint32 imageHeight = 0;
    qint32 imageWidth = 0;
    qint64 commentCount = 0;
    std::optional<QString> _id;
    qint64 _createdAt = 0;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("userID", r.userID);
        v("visibility", r.visibility);
        v("name", r.name);
        v("firearm", r.firearm);
        v("drill", r.drill);
        v("gameMode", r.gameMode);
        v("distance", r.distance);
        v("distanceUnit", r.distanceUnit);
        v("avgScore", r.avgScore);
        v("avgShotTime", r.avgShotTime);
        v("imageUrl", r.imageUrl);
        v("imageHeight", r.imageHeight);
        v("imageWidth", r.imageWidth);
        v("commentCount", r.commentCount);
        v("_id", r._id);
        v("_createdAt", r._createdAt);
    }

    // A new post of a finished run by the signed-in user, from its first result; none, with an
    // error line, when the run has no result or no one is signed in. No picture gives a size of
    // 0 by 0 and is a valid post.
    static std::shared_ptr<FeedPost> FromRun(const TrainingSession& run, const QString& postName,
                                             const std::optional<QString>& imageUrl, QSize imageSize,
                                             Constants::Visibility visibility);

    QString ID() const { return _id.value_or(QString()); }
    void SetID(const QString& value) { _id = value; }
    QDateTime CreatedAt() const { return Json::LocalTime(_createdAt); }
    void SetCreatedAt(const QDateTime& time) { _createdAt = Json::ToMs(time); }
    Json::Value ToDictionary() const;
    void _Cleanup() {}

    // Publishes the post into every feed it belongs to, in one update: at once for a private
    // post, else once the poster's follow list is known (its accepted followers get it too).
    // True once stored.
    QFuture<bool> Push() const;
    // Raises the post's comment count by transaction; fails, writing nothing, when the post is
    // missing.
    static QFuture<bool> ChangeCommentCountAsync(const QString& postID, const QString& posterID, qint64 delta);
    QString ToString() const { return Json::Pretty(*this); }
};

// One entry of a feed, pointing at a post.
struct FeedPostReference {
    std::optional<QString> posterID;
    qint32 imageHeight = 0;
    qint32 imageWidth = 0;
    std::optional<QString> _id;
    qint64 _createdAt = 0; // negated

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("posterID", r.posterID);
        v("imageHeight", r.imageHeight);
        v("imageWidth", r.imageWidth);
        v("_id", r._id);
        v("_createdAt", r._createdAt);
    }

    FeedPostReference() = default;
    explicit FeedPostReference(const FeedPost& post);
    ~FeedPostReference();
    FeedPostReference(const FeedPostReference& other);
    FeedPostReference& operator=(const FeedPostReference& other);

    QString ID() const { return _id.value_or(QString()); }
    QDateTime CreatedAt() const { return Json::LocalTime(-_createdAt); }
    void SetCreatedAt(const QDateTime& time) { _createdAt = -Json::ToMs(time); }
    Json::Value ToDictionary() const;
    static QString GetSortKey() { return QStringLiteral("_createdAt"); }

    // The caches behind a feed card, each made on first use and kept.
    std::shared_ptr<CachedValue<FeedPost>> GetPost();
    std::shared_ptr<CachedValue<FeedPostLikesMetadata>> GetLikes();
    std::shared_ptr<CachedTable<FeedPostComment>> GetComments();
    // Drops what the post and comment caches hold; the like summary stays.
    void _Cleanup();

    // 1 against none; otherwise by the stored (negated) time, so the newest comes first.
    int CompareTo(const FeedPostReference* other) const;
    bool operator<(const FeedPostReference& other) const { return CompareTo(&other) < 0; }
    bool Equals(const FeedPostReference& other) const
    {
        return _id == other._id && _createdAt == other._createdAt && posterID == other.posterID &&
               imageHeight == other.imageHeight && imageWidth == other.imageWidth;
    }
    size_t GetHashCode() const { return qHash(ID()); }
    QString ToString() const { return Json::ToQString(Json::Dump(*this)); }

private:
    std::shared_ptr<CachedValue<FeedPost>> _postCache;
    std::shared_ptr<CachedValue<FeedPostLikesMetadata>> _likes;
    std::shared_ptr<CachedTable<FeedPostComment>> _comments;
};

struct FeedPostComment {
    std::optional<QString> commenterID;
    std::optional<QString> comment;
    std::optional<QString> _id;
    qint64 _createdAt = 0; // negated

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("commenterID", r.commenterID);
        v("comment", r.comment);
        v("_id", r._id);
        v("_createdAt", r._createdAt);
    }

    FeedPostComment() = default;
    static std::shared_ptr<FeedPostComment> New(const QString& commenterID, const QString& comment);

    QString ID() const { return _id.value_or(QString()); }
    QDateTime CreatedAt() const { return Json::LocalTime(-_createdAt); }
    void SetCreatedAt(const QDateTime& time) { _createdAt = -Json::ToMs(time); }
    int CompareTo(const FeedPostComment* other) const;
    bool operator<(const FeedPostComment& other) const { return CompareTo(&other) < 0; }
    bool Equals(const FeedPostComment& other) const { return _id == other._id; }
    size_t GetHashCode() const { return qHash(ID()); }
    QString ToString() const { return Json::ToQString(Json::Dump(*this)); }

    // The comment thread of a post; its push counts the comment before writing it.
    static std::shared_ptr<CachedTable<FeedPostComment>> GetCommentTable(const QString& postID,
                                                                         const QString& posterID);
    // Counts the comment on its post, then writes it at `destination`; true once it is stored,
    // so that whatever follows a comment (the author's notification) waits for this.
    static QFuture<bool> Write(const QString& postID, const QString& posterID,
                               const std::shared_ptr<FeedPostComment>& comment, const Backend::Path& destination);
};

// The like summary of one post, stored as the member "meta" of its likes node.
struct FeedPostLikesMetadata {
    static constexpr int MaxLikers = 10;
    enum class Liked { Unknown, No, Yes };

    qint64 likeCount = 0;
    std::optional<QString> _id;

    // Run-time state, never stored; its behaviour comes with the like writes.
    Liked _liked = Liked::Unknown;
    std::set<QString> _likers;
    // Lets an answer that comes after this summary is gone find out.
    std::shared_ptr<char> _life = std::make_shared<char>();

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("likeCount", r.likeCount);
        v("_id", r._id);
    }

    FeedPostLikesMetadata() = default;
    explicit FeedPostLikesMetadata(const QString& postID) : _id(postID) {}
    QString ID() const { return _id.value_or(QString()); }
    Json::Value ToDictionary() const;
    // Flips the known flag at once, for the screen; a like that fails puts it back.
    QFuture<bool> ToggleLike(const QString& userID);
    // Whether the user likes the post; read once, then the flag answers. A failed read is "no".
    QFuture<bool> GetLiked(const QString& userID);
    // Takes over the run-time state of the value it replaces.
    void Merge(const FeedPostLikesMetadata& previous);
};

// The whole likes node of one post; built when the like write finds none.
struct FeedPostLikes {
    using Metadata = FeedPostLikesMetadata;
    std::map<QString, bool> userIDs;
    Metadata meta;

    explicit FeedPostLikes(const QString& postID) : meta(postID) {}
    Json::Value ToDictionary() const;

    static QString GetRef() { return QString::fromLatin1(Constants::Tables::PostLikes); }
    static QString GetRefFor(const QString& postID) { return GetRef() + QLatin1Char('/') + postID; }
    static QString GetMetaRefFor(const QString& postID) { return GetRefFor(postID) + QStringLiteral("/meta"); }
    // Adds or removes the user's like and moves the count with it, by transaction.
    static QFuture<bool> ToggleLikeForPost(const QString& postID, const QString& userID);
    // A new cache of the post's like summary, per call.
    static std::shared_ptr<CachedValue<Metadata>> GetMetaCache(const QString& postID);
};

// The feed tables: ordered by "_createdAt", a page continuing just after the last entry shown, and
// an entry that leaves the table dropping what its caches hold.
namespace FeedPostReferenceTables {
CachedTable<FeedPostReference>* MakeTable(const Backend::Path& origin, const QString& name,
                                          const std::optional<QString>& tableID, QObject* parent = nullptr);
}

// One user's side of a follow relation with one other user.
struct FollowData {
    enum class State : qint32 { No = 0, Pending = 1, Yes = 2 };

    State followerOf = State::No; // the owner as a follower of the other user
    State followedBy = State::No; // the other user as a follower of the owner
    std::optional<QString> id;    // the other user

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("followerOf", r.followerOf);
        v("followedBy", r.followedBy);
        v("id", r.id);
    }

    FollowData() = default;
    explicit FollowData(const QString& otherID) : id(otherID) {}
    QString ID() const { return id.value_or(QString()); }
    // The record stored under the other user, which always goes with this one.
    std::shared_ptr<FollowData> ToOtherUser(const QString& ourID) const;
    Json::Value ToDictionary() const;
    // Sets one direction of a follow (`follower` of `followed`) on both records in one update,
    // members only: the other direction, which its own user may be changing, stays as stored.
    static QFuture<bool> WriteDirection(const QString& follower, const QString& followed, State state);
    struct Direction {
        QString follower;
        QString followed;
        State state = State::No;
    };
    // Several directions in one update, each as WriteDirection writes it.
    static QFuture<bool> WriteDirections(const std::vector<Direction>& directions);
};
constexpr bool IsKnown(FollowData::State v)
{
    return qint32(v) >= 0 && qint32(v) <= 2;
}

enum class NotificationType : qint32 {
    Unknown = 0,
    FollowRequest_Sent = 1,
    FollowRequest_Accepted = 2,
    Comment_Recieved = 3
};
constexpr bool IsKnown(NotificationType v)
{
    return qint32(v) >= 0 && qint32(v) <= 3;
}

struct Notification {
    std::optional<QString> senderID;
    bool unread = false;
    std::optional<QString> payload;
    NotificationType type = NotificationType::Unknown;
    std::optional<QString> _id;
    qint64 _createdAt = 0;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("senderID", r.senderID);
        v("unread", r.unread);
        v("payload", r.payload);
        v("type", r.type);
        v("_id", r._id);
        v("_createdAt", r._createdAt);
    }

    Notification() = default;
    static std::shared_ptr<Notification> New(const std::optional<QString>& senderID, NotificationType type,
                                             const std::optional<QString>& payload);
    // From the signed-in user.
    static std::shared_ptr<Notification> New(NotificationType type, const std::optional<QString>& payload);

    QString ID() const { return _id.value_or(QString()); }
    QDateTime CreatedAt() const { return Json::LocalTime(_createdAt); }
    void SetCreatedAt(const QDateTime& time) { _createdAt = Json::ToMs(time); }
    // Writes it into the recipient's list; nothing without a recipient. True once stored.
    QFuture<bool> Send(const QString& recipientID) const;
    // The row text with the sender's name; none for a type without one.
    std::optional<QString> GetMessage(const UserProfile& senderProfile) const;
};
