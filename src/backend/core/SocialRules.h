#pragma once

#include "backend/core/AccessPolicy.h"

#include <QJsonValue>
#include <QStringList>

// The rules of the social nodes, which depend on what is stored: who follows whom, a post's and
// its poster's visibility, and what a change does to a record. AccessRules' table names them.
namespace Backend::Social {

// A read at or below a social node: the caller, the pattern's bound keys, the path asked.
struct ReadAsk {
    const Identity& caller;
    const QStringList& bound;
    const Path& path;
    const TreeView& tree;
};
using ReadCheck = bool (*)(const ReadAsk&);

// One record's change by a write: its key below the rule's node (empty when the node is the
// record), its value before and after.
struct RecordChange {
    const Identity& caller;
    const QStringList& bound;
    const QString& record;
    const QJsonValue& before;
    const QJsonValue& after;
    const TreeView& tree;
};
using WriteCheck = bool (*)(const RecordChange&);
// What a write check reads of the store besides the record it judges.
using WriteReads = QList<Path> (*)(const Identity& caller, const QStringList& bound);

// Reads.
bool ReadPost(const ReadAsk& ask);        // v2/Posts/{poster}[/{post}]
bool ReadFriendsFeed(const ReadAsk& ask); // v2/Feed/Friends/{poster}
bool ReadPublicFeed(const ReadAsk& ask);  // v2/Feed/Public/{poster}
bool ReadOfPost(const ReadAsk& ask);      // v2/PostComments/{post}, v2/PostLikes/{post}

// Writes.
bool WritePost(const RecordChange& change);            // v2/Posts/{poster}/{post}
bool WriteOwnFeedEntry(const RecordChange& change);    // v2/Feed/{Private,Friends,Public}/{poster}/{post}
bool WriteFollowFeedEntry(const RecordChange& change); // v2/Feed/Follow/{user}/{post}
QList<Path> FollowFeedEntryReads(const Identity& caller, const QStringList& bound);
bool WriteComment(const RecordChange& change);      // v2/PostComments/{post}/{comment}
bool WriteLikes(const RecordChange& change);        // v2/PostLikes/{post}
bool WriteFollow(const RecordChange& change);       // v2/FollowData/{owner}/{other}
bool WriteNotification(const RecordChange& change); // v2/Notifications/{recipient}/{id}

// A post's picture ("Post/{post}.jpg"): its name is the post's id, `owner` whoever first stored it.
struct FileAsk {
    const Identity& caller;
    const QString& name;
    const QString& owner;
    const TreeView& tree;
};
using FileCheck = bool (*)(const FileAsk&);
bool ReadPostPicture(const FileAsk& ask);
bool WritePostPicture(const FileAsk& ask);

// What a user search may show of the profiles it found: none that is private or unfinished.
bool ShownInSearch(const QJsonValue& profile);

} // namespace Backend::Social
