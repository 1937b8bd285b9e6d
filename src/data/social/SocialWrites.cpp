/*
 * Writes posts, comments, likes, follows and notifications to the backend database, each call
 * answering with a future that is true once the write is confirmed. Writes that touch several
 * places, such as a post with its feed entries or both sides of a follow, are gathered by path and
 * sent as a single update. Counters and like sets instead go through a transaction that computes
 * the new node from the current one. A comment uses both styles in order: first the transaction on
 * the post's count, then the comment itself.
 */
#include "data/cache/CachedList.h"
#include "data/cache/CachedTable.h"
#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "data/social/SocialRecords.h"

#include <QCoreApplication>

#include <QDebug>
#include <QJsonObject>
#include <QPromise>
#include <algorithm>

// Every social write addresses the root of the signed-in user's database.

namespace {

// Null while there is no FirebaseManager. Continuations in this code call it again instead of
// keeping the pointer from before the wait, so each step has to test the result.
Backend::Database* Db()
{
    auto* firebase = FirebaseManager::Instance();
    return firebase ? &firebase->Db() : nullptr;
}

// The three texts are filled in by one `arg` call, so a "%1" inside an id is not replaced a second
// time. At("n", "u1", "p1") gives "/n/u1/p1".
QString At(const char* node, const QString& user, const QString& record)
{
    return QStringLiteral("/%1/%2/%3").arg(QLatin1String(node), user, record);
}

// Without a database `onFailure` runs inside the call; otherwise it runs later on the
// application's thread, for any result that is not committed, including one where `function` chose
// to abort. The future is false in each of these cases.
QFuture<bool> Transact(const Backend::Path& path, Backend::TransactionFunction function,
                       std::function<void()> onFailure)
{
    Backend::Database* db = Db();
    if (!db) {
        onFailure();
        return Answer(false);
    }
    return db->RunTransaction(path, std::move(function))
        .then(QCoreApplication::instance(), [onFailure](const Backend::TransactionResult& result) {
            if (result.committed)
                return true;
            onFailure();
            return false;
        });
}

} // namespace

// The visibility decides how far the post spreads. Private writes the post plus the poster's own
// private and follow feed entries; Friends adds the poster's friends feed and the follow feed of
// each follower; Public adds the public feed to that.
QFuture<bool> FeedPost::Push() const
{
    DataManager* hub = DataManager::Instance();
    Backend::Database* db = Db();
    const QString poster = userID.value_or(QString());
    if (!hub || !db || poster.isEmpty() || ID().isEmpty())
        return Answer(false);
    if (hub->debugLoading)
        qWarning().noquote() << QStringLiteral("Pushing post ") + ID();
    const QJsonValue postMap = ToQJson(ToDictionary().dump());
    const QJsonValue entry = ToQJson(FeedPostReference(*this).ToDictionary().dump());
    // These three entries are written for every visibility. The feed entries hold only a reference
    // to the post, so the full record is stored once, under the poster.
    Backend::Updates updates{{At(Constants::Tables::Posts, poster, ID()), postMap},
                             {At(Constants::Tables::Feed::Private, poster, ID()), entry},
                             {At(Constants::Tables::Feed::Follow, poster, ID()), entry}};
    const QString what = QStringLiteral("Post<%1>").arg(ID());
    // A private post leaves here, before the followers are asked for, so nothing is written under
    // another user.
    if (visibility == Constants::Visibility::Private)
        return Acknowledge(db->Update(Backend::Path(), updates), what);
    updates.append({At(Constants::Tables::Feed::Friends, poster, ID()), entry});
    if (visibility == Constants::Visibility::Public)
        updates.append({At(Constants::Tables::Feed::Public, poster, ID()), entry});

    // QPromise can only be moved, while the callbacks below may need to be copied, so they share
    // it through a pointer. The future given to the caller stays open until the follower list has
    // arrived and the update has been answered.
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    const QString postID = ID();
    hub->FollowerData->AddOneTimeListener(
        hub, [promise, updates, postID, entry, what](const std::shared_ptr<Json::List<FollowData>>& follows) mutable {
            // A null list adds nothing, yet the poster's own entries are still sent. Each
            // follower's id becomes a path segment, so an empty or invalid one is skipped instead
            // of spoiling the update for the others.
            if (follows)
                for (const auto& follow : *follows)
                    if (follow && follow->followedBy == FollowData::State::Yes && !follow->ID().isEmpty() &&
                        Backend::Path::IsValidKey(follow->ID()))
                        updates.append({At(Constants::Tables::Feed::Follow, follow->ID(), postID), entry});
            Backend::Database* db = Db();
            if (!db) {
                promise->addResult(false);
                promise->finish();
                return;
            }
            // One update carries the post and all feed entries, and the promise gets its result
            // only when that update is acknowledged.
            Acknowledge(db->Update(Backend::Path(), updates), what)
                .then(QCoreApplication::instance(), [promise](bool stored) {
                    promise->addResult(stored);
                    promise->finish();
                });
        });
    return promise->future();
}

// Adds `delta` to the count inside a transaction, so that it builds on the value the database
// holds and not on a local copy. A post without a count starts at 0: a delta of 1 stores 1, and a
// delta of -1 on 4 stores 3.
QFuture<bool> FeedPost::ChangeCommentCountAsync(const QString& postID, const QString& posterID, qint64 delta)
{
    const Backend::Path path =
        Backend::Path(QString::fromLatin1(Constants::Tables::Posts)).Child(posterID).Child(postID);
    return Transact(
        path,
        [delta](const QJsonValue& current) {
            QJsonObject post = current.toObject();
            // A missing post reads as an empty object. Committing here would create a post that
            // consists of nothing but a count.
            if (post.isEmpty())
                return Backend::TransactionStep::Abort();
            post.insert(QStringLiteral("commentCount"), post.value(QLatin1String("commentCount")).toInteger(0) + delta);
            return Backend::TransactionStep::Commit(post);
        },
        [] { qCritical().noquote() << QStringLiteral("Not changing comment count; post seems to be missing"); });
}

// Raises the post's comment count first and stores the comment only if that succeeded, so a
// comment is not written to a post that no longer exists. The future carries the result of the
// second write, or false when the first one failed.
QFuture<bool> FeedPostComment::Write(const QString& postID, const QString& posterID,
                                     const std::shared_ptr<FeedPostComment>& comment, const Backend::Path& destination)
{
    const QString what = QStringLiteral("CommentTable<%1>").arg(postID);
    if (!comment)
        return Answer(false);
    // The comment is serialised now, before any waiting, so later changes to the shared object do
    // not alter what is stored.
    const QByteArray json = QByteArray::fromStdString(Json::Dump(*comment));
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    FeedPost::ChangeCommentCountAsync(postID, posterID, 1)
        .then(QCoreApplication::instance(), [promise, what, json, destination](bool counted) {
            Backend::Database* db = counted ? Db() : nullptr;
            if (!db) {
                qCritical().noquote() << what + QStringLiteral(": Failed to push comment!");
                promise->addResult(false);
                promise->finish();
                return;
            }
            Acknowledge(db->SetRawJson(destination, json), what).then(QCoreApplication::instance(), [promise](bool ok) {
                promise->addResult(ok);
                promise->finish();
            });
        });
    return promise->future();
}

// Whether this is a like or an unlike is decided inside the transaction by the user's presence in
// the stored set, not by what the caller believes. With a count of 2, a new user makes it 3, and
// the same user toggling again brings it back to 2. A missing node reads as empty objects, so the
// first like creates it with a count of 1.
QFuture<bool> FeedPostLikes::ToggleLikeForPost(const QString& postID, const QString& userID)
{
    return Transact(
        Backend::Path(GetRefFor(postID)),
        [postID, userID](const QJsonValue& current) {
            QJsonObject node = current.toObject();
            QJsonObject likers = node.value(QLatin1String("userIDs")).toObject();
            QJsonObject meta = node.value(QLatin1String("meta")).toObject();
            qint64 count = meta.value(QLatin1String("likeCount")).toInteger(0);
            if (likers.contains(userID)) {
                likers.remove(userID);
                --count;
            } else {
                likers.insert(userID, true);
                ++count;
            }
            // The node is rebuilt from scratch: `meta` keeps just these two members, and anything
            // else stored beside them is dropped by the commit.
            meta = QJsonObject{{QStringLiteral("_id"), postID}, {QStringLiteral("likeCount"), count}};
            QJsonObject next{{QStringLiteral("meta"), meta}};
            if (!likers.isEmpty())
                next.insert(QStringLiteral("userIDs"), likers);
            return Backend::TransactionStep::Commit(next);
        },
        [postID, userID] {
            qCritical().noquote()
                << QStringLiteral("FeedPostLikes<%1>: Could not set liked status for %2").arg(postID, userID);
        });
}

// Flips the local state at once, so it shows before the database answers, and puts it back if the
// write fails. An Unknown state is left Unknown, since there is nothing to flip.
QFuture<bool> FeedPostLikesMetadata::ToggleLike(const QString& userID)
{
    const Liked before = _liked;
    if (_liked != Liked::Unknown)
        _liked = _liked == Liked::Yes ? Liked::No : Liked::Yes;
    const std::weak_ptr<char> life = _life;
    return FeedPostLikes::ToggleLikeForPost(ID(), userID)
        .then(QCoreApplication::instance(), [this, life, before](bool ok) {
            // The continuation's context is the application, so it can run after this object is
            // gone. `life` must be tested before `_liked` is touched.
            if (!ok && !life.expired())
                _liked = before;
            return ok;
        });
}

// Answers from `_liked` once it is known, and otherwise reads the user's key in the post's like
// set. With no database or an invalid user id the state settles to No, so later calls answer false
// without reading.
QFuture<bool> FeedPostLikesMetadata::GetLiked(const QString& userID)
{
    Backend::Database* db = Db();
    if (_liked != Liked::Unknown || !db || !Backend::Path::IsValidKey(userID)) {
        if (_liked == Liked::Unknown)
            _liked = Liked::No;
        return Answer(_liked == Liked::Yes);
    }
    const Backend::Path path =
        Backend::Path(FeedPostLikes::GetRefFor(ID())).Child(QStringLiteral("userIDs")).Child(userID);
    const QString postID = ID();
    const std::weak_ptr<char> life = _life;
    return db->Read(path).then(
        QCoreApplication::instance(), [this, life, postID, userID](const Backend::ReadResult& read) {
            if (life.expired())
                return false;
            if (!read.status.IsOk()) {
                qCritical().noquote()
                    << QStringLiteral("Metadata<%1>: Could not get liked status for %2").arg(postID, userID);
                // A failed read also settles the state, so this object does not read again. A
                // successful read fills in the state only if nothing else has set it meanwhile.
                _liked = Liked::No;
            } else if (_liked == Liked::Unknown) {
                // The presence of the key is what counts; its value is not looked at.
                _liked = read.snapshot.Exists() ? Liked::Yes : Liked::No;
            }
            return _liked == Liked::Yes;
        });
}

QFuture<bool> FollowData::WriteDirection(const QString& follower, const QString& followed, State state)
{
    return WriteDirections({{follower, followed, state}});
}

// Stores each direction on both users' sides. If a follows b, a's record of b gets `followerOf`
// and b's record of a gets `followedBy`, with the same state. One invalid direction refuses the
// whole call, and as the update is sent after the loop, nothing has been written by then.
QFuture<bool> FollowData::WriteDirections(const std::vector<Direction>& directions)
{
    Backend::Database* db = Db();
    if (!db || directions.empty())
        return Answer(false);
    const char* node = Constants::Tables::FollowData;
    Backend::Updates updates;
    for (const Direction& d : directions) {
        if (d.follower.isEmpty() || d.followed.isEmpty() || !Backend::Path::IsValidKey(d.follower) ||
            !Backend::Path::IsValidKey(d.followed))
            return Answer(false);
        const Backend::Updates members{
            {At(node, d.follower, d.followed) + QStringLiteral("/followerOf"), qint32(d.state)},
            {At(node, d.follower, d.followed) + QStringLiteral("/id"), d.followed},
            {At(node, d.followed, d.follower) + QStringLiteral("/followedBy"), qint32(d.state)},
            {At(node, d.followed, d.follower) + QStringLiteral("/id"), d.follower}};
        // Both directions of one pair name the same `id` members.
        for (const auto& member : members)
            if (std::none_of(updates.begin(), updates.end(), [&](const auto& u) { return u.first == member.first; }))
                updates.append(member);
    }
    return Acknowledge(db->Update(Backend::Path(), updates),
                       QStringLiteral("FollowData<%1>").arg(directions.front().followed));
}

// Stores the whole notification under the recipient and its own id. The recipient is checked
// before the database, so a bad id is logged even when there is no database; a missing database
// alone answers false silently.
QFuture<bool> Notification::Send(const QString& recipientID) const
{
    Backend::Database* db = Db();
    if (recipientID.trimmed().isEmpty() || !Backend::Path::IsValidKey(recipientID)) {
        qCritical().noquote() << QStringLiteral("Cannot send notification without a valid recipient!!");
        return Answer(false);
    }
    if (!db)
        return Answer(false);
    const Backend::Path path =
        Backend::Path(QString::fromLatin1(Constants::Tables::Notifications)).Child(recipientID).Child(ID());
    return Acknowledge(db->SetRawJson(path, QByteArray::fromStdString(Json::Dump(*this))),
                       QStringLiteral("Notification<%1>").arg(ID()));
}
