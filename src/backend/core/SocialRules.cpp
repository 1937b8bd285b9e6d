#include "backend/core/SocialRules.h"

#include <QJsonObject>

namespace Backend::Social {

namespace {

// The stored enumerations (the app's Visibility and follow State).
constexpr int kPublic = 0;
constexpr int kFriendsOnly = 1;
constexpr int kPrivate = 2;
constexpr int kNo = 0;
constexpr int kPending = 1;
constexpr int kYes = 2;

bool SignedIn(const Identity& caller)
{
    return !caller.IsNone();
}

bool Is(const Identity& caller, const QString& uid)
{
    return SignedIn(caller) && caller.uid == uid;
}

// A stored visibility; a record without one reads as public, as the app reads it.
int Visibility(const QJsonValue& value)
{
    return value.isDouble() ? value.toInt() : kPublic;
}

// A follow state: missing is No; anything but the three states is none (-1).
int State(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return kNo;
    const int state = value.isDouble() && value.toDouble() == value.toInt() ? value.toInt() : -1;
    return state >= kNo && state <= kYes ? state : -1;
}

QString Text(const QJsonObject& object, const char* member)
{
    return object.value(QLatin1String(member)).toString();
}

// Whether `follower` follows `followed`, accepted, as the followed user's record has it (only
// they can set it to Yes).
Path AcceptedAt(const QString& follower, const QString& followed)
{
    return Path(QStringLiteral("v2/FollowData/%1/%2/followedBy").arg(followed, follower));
}
bool Follows(const TreeView& tree, const QString& follower, const QString& followed)
{
    return State(tree.Value(AcceptedAt(follower, followed))) == kYes;
}

int ProfileVisibility(const TreeView& tree, const QString& user)
{
    return Visibility(tree.Value(Path(QStringLiteral("v2/UserData/%1/profileVisibility").arg(user))));
}

// Whether the user's profile lets the caller see it and its lists of posts.
bool ProfileOpenTo(const Identity& caller, const QString& user, const TreeView& tree)
{
    if (Is(caller, user))
        return true;
    if (!SignedIn(caller))
        return false;
    switch (ProfileVisibility(tree, user)) {
    case kPublic: return true;
    case kFriendsOnly: return Follows(tree, caller.uid, user);
    default: return false;
    }
}

// Whether the poster's profile lets the caller see a post of theirs: as it lets them see the
// profile, except that a private profile, whose page and lists no one else sees, still shows its
// posts to the followers it accepted, into whose feeds it writes them.
bool PostsOfProfileOpenTo(const Identity& caller, const QString& poster, const TreeView& tree)
{
    if (ProfileVisibility(tree, poster) == kPrivate)
        return Is(caller, poster) || (SignedIn(caller) && Follows(tree, caller.uid, poster));
    return ProfileOpenTo(caller, poster, tree);
}

bool PostOpenTo(const Identity& caller, const QString& poster, const QJsonValue& post, const TreeView& tree)
{
    if (Is(caller, poster))
        return true;
    if (!PostsOfProfileOpenTo(caller, poster, tree))
        return false;
    switch (Visibility(post.toObject().value(QLatin1String("visibility")))) {
    case kPublic: return true;
    case kFriendsOnly: return Follows(tree, caller.uid, poster);
    default: return false;
    }
}

// The post that a comment or like node belongs to, found by its id alone.
bool PostOfIdOpenTo(const Identity& caller, const QString& postId, const TreeView& tree)
{
    if (!SignedIn(caller))
        return false;
    const std::optional<Path> at = tree.Record(Path(QStringLiteral("v2/Posts")), postId);
    return at && PostOpenTo(caller, at->Keys()[2], tree.Value(*at), tree);
}

// A feed entry that points at the caller's own post under its id.
bool OwnEntry(const RecordChange& c)
{
    const QJsonObject entry = c.after.toObject();
    return c.after.isObject() && Text(entry, "posterID") == c.caller.uid && Text(entry, "_id") == c.record;
}

} // namespace

bool ReadPostPicture(const FileAsk& ask)
{
    // Whoever may read the post; its poster also before the post itself is stored.
    return (SignedIn(ask.caller) && ask.owner == ask.caller.uid) || PostOfIdOpenTo(ask.caller, ask.name, ask.tree);
}

bool WritePostPicture(const FileAsk& ask)
{
    if (!SignedIn(ask.caller))
        return false;
    // The picture is stored before its post, under the post's new id; once the post is there it
    // is its poster's alone, whoever stored a file of that name first.
    if (const std::optional<Path> at = ask.tree.Record(Path(QStringLiteral("v2/Posts")), ask.name))
        return at->Keys()[2] == ask.caller.uid;
    return ask.owner.isEmpty() || ask.owner == ask.caller.uid;
}

bool ReadPost(const ReadAsk& ask)
{
    const QString& poster = ask.bound[0];
    if (Is(ask.caller, poster))
        return true;
    // A poster's whole table is theirs alone; another reader asks for one post. A post that is
    // not (yet) there is refused too, so that no one can wait for one they may not see.
    if (ask.path.Depth() < 4)
        return false;
    const QJsonValue post = ask.tree.Value(Path(QStringLiteral("v2/Posts/%1/%2").arg(poster, ask.path.Keys()[3])));
    return !post.isNull() && PostOpenTo(ask.caller, poster, post, ask.tree);
}

bool ReadFriendsFeed(const ReadAsk& ask)
{
    const QString& poster = ask.bound[0];
    return Is(ask.caller, poster) || (SignedIn(ask.caller) && Follows(ask.tree, ask.caller.uid, poster) &&
                                      ProfileOpenTo(ask.caller, poster, ask.tree));
}

bool ReadPublicFeed(const ReadAsk& ask)
{
    return ProfileOpenTo(ask.caller, ask.bound[0], ask.tree);
}

bool ReadOfPost(const ReadAsk& ask)
{
    return PostOfIdOpenTo(ask.caller, ask.bound[0], ask.tree);
}

bool WritePost(const RecordChange& c)
{
    const QString& poster = c.bound[0];
    if (c.before.isNull()) {
        // A new post: the poster's own, under its id, with no comments yet, and an id that no
        // other post has (comments and likes find their post by it). The tree is the one the
        // write leaves, so the post found by its id must be this one.
        const QJsonObject post = c.after.toObject();
        const std::optional<Path> sameId = c.tree.Record(Path(QStringLiteral("v2/Posts")), c.record);
        return Is(c.caller, poster) && c.after.isObject() && Text(post, "userID") == poster &&
               Text(post, "_id") == c.record && post.value(QLatin1String("commentCount")).toInteger(0) == 0 &&
               (!sameId || *sameId == Path(QStringLiteral("v2/Posts")).Child(Path::FromKeys({poster, c.record})));
    }
    if (c.after.isNull())
        return Is(c.caller, poster);
    // A comment: the count rises by one and nothing else changes, by anyone who may read the post.
    QJsonObject before = c.before.toObject();
    QJsonObject after = c.after.toObject();
    const QLatin1String count("commentCount");
    if (after.value(count).toInteger(-1) != before.value(count).toInteger(0) + 1)
        return false;
    before.remove(count);
    after.remove(count);
    return before == after && PostOpenTo(c.caller, poster, c.before, c.tree);
}

bool WriteOwnFeedEntry(const RecordChange& c)
{
    return Is(c.caller, c.bound[0]) && (c.after.isNull() || OwnEntry(c));
}

bool WriteFollowFeedEntry(const RecordChange& c)
{
    const QString& reader = c.bound[0];
    if (c.after.isNull())
        return Is(c.caller, reader);
    // The author's own entry, into their own feed or that of a follower they accepted; never in
    // place of another author's entry.
    const bool replacesAnother = !c.before.isNull() && Text(c.before.toObject(), "posterID") != c.caller.uid;
    return SignedIn(c.caller) && OwnEntry(c) && !replacesAnother &&
           (Is(c.caller, reader) || Follows(c.tree, reader, c.caller.uid));
}

QList<Path> FollowFeedEntryReads(const Identity& caller, const QStringList& bound)
{
    return {AcceptedAt(bound[0], caller.uid)};
}

bool WriteComment(const RecordChange& c)
{
    // A new comment in the caller's name on a post they may read; comments are not changed.
    const QJsonObject comment = c.after.toObject();
    return c.before.isNull() && c.after.isObject() && Text(comment, "commenterID") == c.caller.uid &&
           (!comment.contains(QLatin1String("_id")) || Text(comment, "_id") == c.record) &&
           PostOfIdOpenTo(c.caller, c.bound[0], c.tree);
}

bool WriteLikes(const RecordChange& c)
{
    const QString& postId = c.bound[0];
    if (!PostOfIdOpenTo(c.caller, postId, c.tree) || !c.after.isObject())
        return false;
    const QLatin1String likersMember("userIDs"), metaMember("meta"), countMember("likeCount"), idMember("_id");
    const QJsonObject before = c.before.toObject();
    const QJsonObject after = c.after.toObject();
    for (auto it = after.begin(); it != after.end(); ++it)
        if (it.key() != likersMember && it.key() != metaMember)
            return false;
    // The caller's like and no one else's is added or removed...
    QJsonObject likersBefore = before.value(likersMember).toObject();
    QJsonObject likersAfter = after.value(likersMember).toObject();
    const QString& me = c.caller.uid;
    const bool liked = likersBefore.contains(me);
    const bool likes = likersAfter.contains(me);
    if (liked == likes || (likes && likersAfter.value(me) != QJsonValue(true)))
        return false;
    likersBefore.remove(me);
    likersAfter.remove(me);
    if (likersBefore != likersAfter)
        return false;
    // ...and the count follows.
    const QJsonObject meta = after.value(metaMember).toObject();
    const qint64 count = before.value(metaMember).toObject().value(countMember).toInteger(0);
    return meta.size() == 2 && meta.value(idMember).toString() == postId &&
           meta.value(countMember).toInteger(-1) == count + (likes ? 1 : -1);
}

bool WriteFollow(const RecordChange& c)
{
    const QString& owner = c.bound[0];
    const QString& other = c.record;
    const QString& me = c.caller.uid;
    // Between two users, by one of them; no control ends a follow.
    if (!SignedIn(c.caller) || owner == other || (me != owner && me != other) || !c.after.isObject())
        return false;
    const QJsonObject before = c.before.toObject();
    const QJsonObject after = c.after.toObject();
    for (auto it = after.begin(); it != after.end(); ++it)
        if (it.key() != QLatin1String("id") && it.key() != QLatin1String("followerOf") &&
            it.key() != QLatin1String("followedBy"))
            return false;
    if (after.contains(QLatin1String("id")) && Text(after, "id") != other)
        return false;
    // Each direction moves one step at most, by the one whose step it is: the follower asks, the
    // one asked accepts.
    auto step = [&](const char* member, const QString& follower, const QString& followed) {
        const int from = State(before.value(QLatin1String(member)));
        const int to = State(after.value(QLatin1String(member)));
        if (to < 0)
            return false;
        if (from == to)
            return true;
        if (from == kNo && to == kPending)
            return me == follower;
        return from == kPending && to == kYes && me == followed;
    };
    return step("followerOf", owner, other) && step("followedBy", other, owner);
}

bool WriteNotification(const RecordChange& c)
{
    // The recipient keeps their own list (marks it read); anyone else adds one in their own name.
    if (Is(c.caller, c.bound[0]))
        return true;
    const QJsonObject n = c.after.toObject();
    const int type = n.value(QLatin1String("type")).toInt(0);
    return SignedIn(c.caller) && c.before.isNull() && c.after.isObject() && Text(n, "senderID") == c.caller.uid &&
           n.value(QLatin1String("unread")).toBool(false) && type >= 1 && type <= 3 &&
           (!n.contains(QLatin1String("_id")) || Text(n, "_id") == c.record);
}

bool ShownInSearch(const QJsonValue& profile)
{
    const QJsonObject p = profile.toObject();
    return Visibility(p.value(QLatin1String("profileVisibility"))) != kPrivate &&
           p.value(QLatin1String("doneWithSetup")).toBool(false);
}

} // namespace Backend::Social
