/*
 * Gives the signed-in user access to other users' data, mostly through caches that are made on
 * first request and reused afterwards. Such a cache is configured first and starts listening last.
 * Searches run as routines: PerformSearch reads the query, and ConvertResultsToProfile filters the
 * children and turns the remaining keys into the same shared profile caches. The searches and the
 * copying of posts to a new follower live in one scope object, created on first need. Guests are
 * turned away, except that stopping searches simply does nothing for them.
 */
#include "backend/core/AccessRules.h"
#include "data/cache/CachedTable.h"
#include "data/hub/DataManager.h"
#include "data/hub/FirebaseManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"

#include <QDebug>
#include <QJsonObject>

// The hub's reads of other users: their profiles, follow records and posts, the new-follower copy
// and the user searches. Everything made here for the signed-in user ends when the user changes.

namespace {

// Null while there is no FirebaseManager instance, so callers test the result before using it.
Backend::Database* Db()
{
    auto* firebase = FirebaseManager::Instance();
    return firebase ? &firebase->Db() : nullptr;
}

Backend::Path Node(const char* node)
{
    return Backend::Path(QString::fromLatin1(node));
}

// The follow record's write: only the directions that differ from what was last delivered, each
// with its mirror, so that a change the other user makes meanwhile to their own direction stands.
struct DeliveredFollow {
    // Both start at No, so before anything has been fetched a direction counts as changed only if
    // it differs from No.
    FollowData::State followerOf = FollowData::State::No;
    FollowData::State followedBy = FollowData::State::No;
};

QFuture<bool> WriteChangedDirections(const QString& ourID, const FollowData& value, DeliveredFollow& delivered)
{
    const QString otherID = value.ID();
    std::vector<FollowData::Direction> changes;
    // If just followerOf went from No to Yes, the list holds one entry, from us to the other user,
    // and followedBy is not written.
    if (value.followerOf != delivered.followerOf)
        changes.push_back({ourID, otherID, value.followerOf});
    if (value.followedBy != delivered.followedBy)
        changes.push_back({otherID, ourID, value.followedBy});
    if (changes.empty())
        return Answer(true);
    delivered = {value.followerOf, value.followedBy};
    return FollowData::WriteDirections(changes);
}

} // namespace

std::shared_ptr<CachedValue<UserProfile>> DataManager::GetOtherUserProfile(const std::optional<QString>& id)
{
    if (!id || id->isEmpty() || IsGuest())
        return nullptr;
    // The reference is to the map's own slot, so filling it below stores the cache, and a later
    // call for the same id returns it without a second listener.
    auto& cache = otherUsers[*id];
    if (!cache) {
        cache = std::make_shared<CachedValue<UserProfile>>();
        cache->SetName(QStringLiteral("User<%1>").arg(*id));
        cache->SetOrigin(Node(Constants::Tables::Profiles));
        cache->Readonly = true;
        cache->SetTableID(*id);
        cache->StartListening();
    }
    return cache;
}

std::shared_ptr<CachedValue<FollowData>> DataManager::GetOurFollowData(const std::optional<QString>& otherID)
{
    // The guest test also protects the dereference of _userID below, which relies on a signed-in
    // user having an id.
    if (!otherID || otherID->isEmpty() || IsGuest())
        return nullptr;
    auto& cache = ourFollowerTable[*otherID];
    if (!cache) {
        const QString ourID = *_userID;
        const QString other = *otherID;
        // Shared by the two callbacks below, which outlive this call: one records what was
        // fetched, the other compares against it.
        auto delivered = std::make_shared<DeliveredFollow>();
        cache = std::make_shared<CachedValue<FollowData>>();
        cache->SetName(QStringLiteral("FollowData<%1>").arg(other));
        cache->SetOrigin(Node(Constants::Tables::FollowData).Child(ourID));
        cache->_fallbackFactory = [other] { return std::make_shared<FollowData>(other); };
        // A fetched record becomes the new baseline, so the next write sends just what was changed
        // since.
        cache->_postFetchOperation = [delivered](const auto&, const std::shared_ptr<FollowData>& current) {
            if (current)
                *delivered = {current->followerOf, current->followedBy};
        };
        // Our id is captured by value, so the write addresses the user this cache was made for. A
        // missing value or an empty id answers false and writes nothing.
        cache->_firebaseWriteOperation = [ourID, delivered](Cache<FollowData>& self) {
            const auto value = self.PeekValue();
            if (!value || value->ID().isEmpty())
                return Answer(false);
            return WriteChangedDirections(ourID, *value, *delivered);
        };
        cache->SetTableID(other);
        cache->StartListening();
    }
    return cache;
}

CachedList<FollowData>* DataManager::GetFollowList(const QString& userID)
{
    // Our own list is answered before the guest test and is the existing FollowerData, not a
    // second cache.
    if (_userID && userID == *_userID)
        return FollowerData;
    if (IsGuest() || userID.isEmpty())
        return nullptr;
    auto& list = followerLists[userID];
    if (!list) {
        list = std::make_shared<CachedList<FollowData>>();
        list->SetName(QStringLiteral("FollowDataList<%1>").arg(userID));
        list->SetOrigin(Node(Constants::Tables::FollowData));
        list->_fallbackFactory = [] { return std::make_shared<Json::List<FollowData>>(); };
        list->Readonly = true;
        list->SetTableID(userID);
        list->StartListening();
    }
    // The map keeps ownership; the caller must not delete the list or use it after its entry is
    // gone.
    return list.get();
}

CachedTable<FeedPostReference>* DataManager::GetPosts(const QString& userID, const FollowData& userFollowData,
                                                      QObject* owner)
{
    if (IsGuest() || userID.isEmpty())
        return nullptr;
    // Our own posts come from the one existing table. For another user a table is made on each
    // call and given the caller's owner, with no map to reuse it from.
    if (userID == *_userID)
        return UserPosts;
    // The caller's follow record picks the node: followerOf must be Yes for the friends feed, and
    // any other state gets the public one.
    const bool friends = userFollowData.followerOf == FollowData::State::Yes;
    const char* node = friends ? Constants::Tables::Feed::Friends : Constants::Tables::Feed::Public;
    const QString name =
        QStringLiteral("%1FeedTable<%2>").arg(friends ? QStringLiteral("Friends") : QStringLiteral("Public"), userID);
    return FeedPostReferenceTables::MakeTable(Node(node), name, userID, owner);
}

void DataManager::GiveInitFeedPosts(const QString& recipientID, const std::optional<QString>& senderID)
{
    Backend::Database* db = Db();
    const QString sender = senderID.value_or(_userID.value_or(QString()));
    // Both ids become path keys below, so they are checked before a path is built from them.
    if (!db || IsGuest() || sender.isEmpty() || !Backend::Path::IsValidKey(sender) ||
        !Backend::Path::IsValidKey(recipientID))
        return;
    // The timespan is in days. The cast makes the whole product 64-bit: 25 days are 2,160,000,000
    // ms, already more than a 32-bit int holds.
    const qint64 cutoff = Json::NowMs() - qint64(newFollowerFeedTimespan) * 24 * 60 * 60 * 1000;
    // The bound is the negated cutoff, which suits times stored negated. With a cutoff of 1000, a
    // post from 1500 stored as -1500 lies within the bound, and one from 900 stored as -900 does
    // not.
    const Backend::Query query = Backend::Query(Node(Constants::Tables::Feed::Friends).Child(sender))
                                     .OrderByChild(QStringLiteral("_createdAt"))
                                     .EndAt(QJsonValue(double(-cutoff)));
    const Backend::Path destination = Node(Constants::Tables::Feed::Follow).Child(recipientID);
    if (!socialScope_)
        socialScope_ = std::make_unique<QObject>();
    // The scope ends with the user, and the copy with it: the next user must not keep writing
    // the previous one's posts.
    db->ListenChildren(query, socialScope_.get(), [db, destination](const Backend::ChildEvent& event) {
        if (!event.status.IsOk()) {
            qCritical().noquote() << event.status.message;
            return;
        }
        // Changes and removals in the sender's feed are not carried over; only entries reported as
        // added are copied.
        if (event.type != Backend::ChildEventType::Added)
            return;
        const QString key = event.snapshot.Key();
        qInfo().noquote() << QStringLiteral("Would add ") + key;
        // The entry whole: its rule judges the record as written, members together.
        Acknowledge(db->Update(destination, {{key, event.snapshot.Value()}}), QStringLiteral("Feed<%1>").arg(key));
    });
}

void DataManager::SearchByName(const QString& name, SearchResultsHandler onComplete, bool absoluteMatch)
{
    if (IsGuest()) {
        onComplete(std::nullopt);
        return;
    }
    Backend::Query query = Backend::Query(Node(Constants::Tables::Profiles)).OrderByChild(QStringLiteral("name"));
    // The prefix search spans from the name to the name followed by a very high character, so "An"
    // finds "Ann" and "Andy" but not "Bo".
    query = absoluteMatch ? query.EqualTo(name) : query.StartAt(name).EndAt(name + QChar(0xF8FF));
    // The limit applies before private and unfinished profiles are filtered out, so those use up
    // places and fewer results can arrive.
    PerformSearch(query.LimitToFirst(Backend::AccessRules::kMaxFound),
                  [this, onComplete](const auto& results) { onComplete(ConvertResultsToProfile(results)); });
}

void DataManager::SearchByPhoneNumber(const QString& phoneNumber, SearchResultsHandler onComplete, bool includeCode)
{
    if (IsGuest()) {
        onComplete(std::nullopt);
        return;
    }
    // With the code included, the number must be written as it is stored there: country code and
    // number joined, without a separator.
    const QString member = includeCode ? QStringLiteral("codePhoneNumber") : QStringLiteral("phoneNumber");
    PerformSearch(Backend::Query(Node(Constants::Tables::Profiles)).OrderByChild(member).EqualTo(phoneNumber),
                  [this, onComplete](const auto& results) { onComplete(ConvertResultsToProfile(results)); });
}

void DataManager::SearchByFacebookID(const QStringList& IDs, SearchResultsHandler onComplete)
{
    if (IsGuest()) {
        onComplete(std::nullopt);
        return;
    }
    // There is one query per id, so the handler runs once for each id rather than once with
    // everything, and not at all for an empty list.
    for (const QString& id : IDs)
        PerformSearch(
            Backend::Query(Node(Constants::Tables::Profiles)).OrderByChild(QStringLiteral("facebookID")).EqualTo(id),
            [this, onComplete](const auto& results) { onComplete(ConvertResultsToProfile(results)); });
}

void DataManager::PerformSearch(const Backend::Query& searchQuery,
                                std::function<void(const std::optional<Backend::Snapshot>&)> onComplete)
{
    Backend::Database* db = Db();
    if (!db) {
        onComplete(std::nullopt);
        return;
    }
    if (!socialScope_)
        socialScope_ = std::make_unique<QObject>();
    // The lambda captures nothing and takes the read and the handler by value. They live in the
    // coroutine's frame, so they survive the suspension after this function has returned.
    auto search = [](QFuture<Backend::ReadResult> read, auto onComplete) -> Routine {
        const Backend::ReadResult result = co_await YieldTask{read};
        if (!result.status.IsOk()) {
            qCritical().noquote() << result.status.message;
            // The searches above pass this through ConvertResultsToProfile, so their handler gets
            // an empty list after a failed read, whereas a guest's handler gets no list.
            onComplete(std::nullopt);
            co_return;
        }
        onComplete(result.snapshot);
    };
    // The scope bounds the routine's life, and the handle is kept so that StopAllSearches can end
    // it sooner.
    activeSearches.push_back(Runtime::Current().Frames().StartRoutine(
        socialScope_.get(), search(db->Read(searchQuery), std::move(onComplete))));
}

void DataManager::StopAllSearches()
{
    if (IsGuest())
        return;
    // The routines are stopped before the handles are dropped, since clearing the list first would
    // leave nothing to stop them by.
    for (const RoutineHandle& search : activeSearches)
        search.Stop();
    activeSearches.clear();
}

std::vector<std::shared_ptr<CachedValue<UserProfile>>>
DataManager::ConvertResultsToProfile(const std::optional<Backend::Snapshot>& results)
{
    std::vector<std::shared_ptr<CachedValue<UserProfile>>> found;
    if (!results)
        return found;
    for (const Backend::Snapshot& child : results->Children()) {
        const QString key = child.Key();
        const QJsonObject members = child.Value().toObject();
        // A missing or non-numeric member reads as 0 and is treated as whichever visibility has
        // that value.
        const auto visibility = Constants::Visibility(members.value(QStringLiteral("profileVisibility")).toInt());
        const QJsonValue done = members.value(QStringLiteral("doneWithSetup"));
        // Only a real boolean counts: a stored 1 or "true" leaves the user unfinished.
        const bool finished = done.isBool() && done.toBool();
        if (key.trimmed().isEmpty()) {
            qInfo().noquote() << QStringLiteral("Got someone with a null ID");
        } else if (visibility == Constants::Visibility::Private) {
            qInfo().noquote() << QStringLiteral("Hiding private user ") + key;
        } else if (finished) {
            // The result is the shared live cache for this key, not the data just read, so a
            // profile found twice is the same object and has one listener.
            found.push_back(GetOtherUserProfile(key));
        } else {
            qInfo().noquote() << QStringLiteral("Hiding unfinished user ") + key;
        }
    }
    return found;
}
