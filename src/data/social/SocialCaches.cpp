/*
 * Builds the caches behind a feed: a table of post references and, for one reference, the post,
 * its like summary and its comment thread. A reference makes these three on first request and
 * returns the same objects afterwards. When an entry leaves the table, the removal hook calls the
 * reference's clean-up. Behaviour is set through callbacks on the generic cache types, so paging,
 * pushing, fallback and merging are decided here.
 */
#include "data/cache/CachedTable.h"
#include "data/cache/CachedValue.h"
#include "data/social/SocialRecords.h"

CachedTable<FeedPostReference>* FeedPostReferenceTables::MakeTable(const Backend::Path& origin, const QString& name,
                                                                   const std::optional<QString>& tableID,
                                                                   QObject* parent)
{
    auto* table = new CachedTable<FeedPostReference>(origin, FeedPostReference::GetSortKey(), parent);
    table->_handleRemovedOperation = [](CachedTable<FeedPostReference>&, const std::shared_ptr<FeedPostReference>& e) {
        if (e)
            e->_Cleanup();
    };
    // Times are stored negated and sorted ascending, so older entries have larger values. After a
    // last entry at -1000 the next page starts at -999; starting at -1000 would list that entry
    // again.
    table->_startAtOperation = [](const Backend::Query& query, const std::shared_ptr<FeedPostReference>& last) {
        return query.StartAt(QJsonValue(double(last->_createdAt + 1)));
    };
    table->SetName(name);
    if (tableID)
        table->SetTableID(tableID);
    return table;
}

std::shared_ptr<CachedValue<FeedPost>> FeedPostReference::GetPost()
{
    if (!_postCache) {
        _postCache = std::make_shared<CachedValue<FeedPost>>();
        // The path is the posts table, then the poster, then the post, so a reference needs both
        // ids to find its post.
        _postCache->SetName(QStringLiteral("Post<Owner: %1><ID: %2>").arg(posterID.value_or(QString()), ID()));
        _postCache->SetOrigin(
            Backend::Path(QString::fromLatin1(Constants::Tables::Posts)).Child(posterID.value_or(QString())));
        _postCache->SetTableID(ID());
        _postCache->Readonly = true;
    }
    return _postCache;
}

std::shared_ptr<CachedValue<FeedPostLikesMetadata>> FeedPostReference::GetLikes()
{
    // GetMetaCache builds a new cache on each call, so keeping the first one lets repeated calls
    // share one like state.
    if (!_likes)
        _likes = FeedPostLikes::GetMetaCache(ID());
    return _likes;
}

std::shared_ptr<CachedTable<FeedPostComment>> FeedPostReference::GetComments()
{
    if (!_comments)
        _comments = FeedPostComment::GetCommentTable(ID(), posterID.value_or(QString()));
    return _comments;
}

void FeedPostReference::_Cleanup()
{
    // Caches that were never requested are not created just to be emptied. The pointers stay set,
    // so a later getter returns the same object.
    if (_postCache)
        _postCache->ClearData();
    if (_comments)
        _comments->Disable();
}

std::shared_ptr<CachedTable<FeedPostComment>> FeedPostComment::GetCommentTable(const QString& postID,
                                                                               const QString& posterID)
{
    auto table = std::make_shared<CachedTable<FeedPostComment>>(
        Backend::Path(QString::fromLatin1(Constants::Tables::PostComments)), QStringLiteral("_createdAt"));
    table->SetName(QStringLiteral("CommentTable<%1>").arg(postID));
    table->Readonly = false;
    table->SetTableID(postID);
    table->_startAtOperation = [](const Backend::Query& query, const std::shared_ptr<FeedPostComment>& last) {
        return query.StartAt(QJsonValue(double(last->_createdAt + 1)));
    };
    // The ids are captured by value because the callback outlives this call and its reference
    // parameters.
    table->_pushOperation = [postID, posterID](CachedTable<FeedPostComment>&,
                                               const std::shared_ptr<FeedPostComment>& comment,
                                               const Backend::Path& destination) {
        FeedPostComment::Write(postID, posterID, comment, destination);
    };
    return table;
}

std::shared_ptr<CachedValue<FeedPostLikesMetadata>> FeedPostLikes::GetMetaCache(const QString& postID)
{
    auto cache = std::make_shared<CachedValue<FeedPostLikesMetadata>>();
    cache->SetName(QStringLiteral("FeedPostLikes.Metadata<%1>").arg(postID));
    // The summary is a member of the post's node: a table id holds one key only, so the origin
    // is the post's likes node. A post id that is no key binds nothing and shows the fallback.
    if (Backend::Path::IsValidKey(postID)) {
        cache->SetOrigin(Backend::Path(GetRefFor(postID)));
        cache->SetTableID(QStringLiteral("meta"));
    }
    // The fallback summary carries the post id and a count of 0.
    cache->_fallbackFactory = [postID] { return std::make_shared<FeedPostLikesMetadata>(postID); };
    cache->Readonly = true;
    cache->_postFetchOperation = [](const std::shared_ptr<FeedPostLikesMetadata>& previous,
                                    const std::shared_ptr<FeedPostLikesMetadata>& current) {
        // On a first fetch there is no previous value, and a value must not be merged into itself.
        if (previous && current && previous != current)
            current->Merge(*previous);
        if (current)
            current->StartListening();
    };
    return cache;
}
