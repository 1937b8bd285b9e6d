/*
 * Sets up and tears down the social caches of the data hub. Initialisation empties the per-user
 * lookups, creates the notification list, the follow list and the two feed tables, and returns
 * these four to the caller. Clearing takes the table id from the same four objects without
 * deleting them, then drops the lookups and running searches.
 */
#include "data/cache/CachedTable.h"
#include "data/hub/DataManager.h"

#include <algorithm>

std::vector<ICache*> DataManager::InitSocialData()
{
    otherUsers.clear();
    ourFollowerTable.clear();
    followerLists.clear();

    Notifications =
        MakeCache<CachedList<Notification>>(QStringLiteral("Notifications"), Constants::Tables::Notifications);
    Notifications->_fallbackFactory = [] { return std::make_shared<Json::List<Notification>>(); };
    Notifications->_postFetchOperation = [](const auto&, const std::shared_ptr<Json::List<Notification>>& list) {
        // These times are stored positive, so newest first needs a descending sort. A null entry
        // counts as time 0: times 300, null, 500 become 500, 300, null.
        if (list)
            std::sort(list->begin(), list->end(),
                      [](const auto& a, const auto& b) { return (a ? a->_createdAt : 0) > (b ? b->_createdAt : 0); });
    };
    FollowerData = MakeCache<CachedList<FollowData>>(QStringLiteral("Followers"), Constants::Tables::FollowData);
    FollowerData->_fallbackFactory = [] { return std::make_shared<Json::List<FollowData>>(); };

    UserPosts = FeedPostReferenceTables::MakeTable(Backend::Path(QString::fromLatin1(Constants::Tables::Feed::Private)),
                                                   QStringLiteral("Private feed"), std::nullopt, this);
    FeedTable = FeedPostReferenceTables::MakeTable(Backend::Path(QString::fromLatin1(Constants::Tables::Feed::Follow)),
                                                   QStringLiteral("Following feed"), std::nullopt, this);
    return {UserPosts, Notifications, FollowerData, FeedTable};
}

void DataManager::ClearSocialData()
{
    // Pointers that are not set are skipped.
    for (ICache* cache : std::initializer_list<ICache*>{Notifications, FollowerData, UserPosts, FeedTable})
        if (cache)
            cache->SetTableID(std::nullopt);
    followerLists = {};
    otherUsers = {};
    ourFollowerTable = {};
    // Ends the new-follower copies and the searches of the user who leaves.
    socialScope_.reset();
    activeSearches.clear();
}
