#include "backend/core/AccessRules.h"

#include "backend/core/JsonTree.h"
#include "backend/core/SocialRules.h"

#include <QJsonObject>
#include <QSet>

#include <array>
#include <vector>

namespace Backend {

namespace {

// Who may do something with a node or a file.
enum class Who {
    NoOne,    // refused to every caller (writes of the configuration: the backend seeds it itself)
    Anyone,   // signed in or not
    SignedIn, // any signed-in user
    Owner,    // the user whose id is the pattern's {uid}
    Legacy,   // a legacy record of the number this sign-in has just confirmed by SMS
    Storer,   // files: whoever first stored it; a guest's (stored by nobody) until a user stores it
    Rule,     // the node's own check, on what is stored (the social nodes)
};

struct NodeRule {
    const char* pattern; // keys from the root; "{uid}" is a user id, "{id}" any key
    Who read;
    Who write;
    // Members that readers other than the owner are not shown.
    std::array<const char*, 4> hidden = {};
    // Who::Rule: the checks, and whether the node holds records by key (else it is one record).
    Social::ReadCheck readCheck = nullptr;
    Social::WriteCheck writeCheck = nullptr;
    bool keyed = true;
    // What else in the store the write check reads, so that a commit reads it for all its paths at once.
    Social::WriteReads writeReads = nullptr;
};

// clang-format off
// ---- The rules ------------------------------------------------------------------------------------
// A rule covers its node and everything below it. A path no rule covers, or one above a rule's
// node (a whole table), is refused; the queries below are the only reads of a whole table.
const std::array kNodes = {
    NodeRule{"v2/System/Config",               Who::Anyone,   Who::NoOne},
    NodeRule{"v2/UserData/{uid}",              Who::SignedIn, Who::Owner,
             {"emailAddress", "phoneNumber", "codePhoneNumber", "players"}},
    NodeRule{"v2/UserSessions/{uid}",          Who::Owner,    Who::Owner},
    NodeRule{"v2/UserSessionDetails/{uid}",    Who::Owner,    Who::Owner},
    NodeRule{"v2/CompeteHistory/{uid}",        Who::Owner,    Who::Owner},
    NodeRule{"v2/UserTemplates/{uid}",         Who::Owner,    Who::Owner},
    NodeRule{"v2/UserFirearms/{uid}",          Who::Owner,    Who::Owner},
    // The older generation's tables, keyed by the legacy user id: read for the migration only.
    NodeRule{"Users/{id}",                     Who::Legacy,   Who::NoOne},
    NodeRule{"UserTemplates/{id}",             Who::Legacy,   Who::NoOne},
    NodeRule{"UserSession/{id}",               Who::Legacy,   Who::NoOne},
    NodeRule{"UserSessionDetail/{id}",         Who::Legacy,   Who::NoOne},
    // The social nodes: who may see a post follows from its and its poster's visibility and who
    // follows whom; a change is judged by what it does to the stored record.
    NodeRule{"v2/Posts/{uid}",                 Who::Rule,     Who::Rule,     {}, Social::ReadPost,        Social::WritePost},
    NodeRule{"v2/Feed/Private/{uid}",          Who::Owner,    Who::Rule,     {}, nullptr,                 Social::WriteOwnFeedEntry},
    NodeRule{"v2/Feed/Friends/{uid}",          Who::Rule,     Who::Rule,     {}, Social::ReadFriendsFeed, Social::WriteOwnFeedEntry},
    NodeRule{"v2/Feed/Public/{uid}",           Who::Rule,     Who::Rule,     {}, Social::ReadPublicFeed,  Social::WriteOwnFeedEntry},
    NodeRule{"v2/Feed/Follow/{uid}",           Who::Owner,    Who::Rule,     {}, nullptr,                 Social::WriteFollowFeedEntry, true, Social::FollowFeedEntryReads},
    NodeRule{"v2/PostComments/{id}",           Who::Rule,     Who::Rule,     {}, Social::ReadOfPost,      Social::WriteComment},
    NodeRule{"v2/PostLikes/{id}",              Who::Rule,     Who::Rule,     {}, Social::ReadOfPost,      Social::WriteLikes, false},
    NodeRule{"v2/FollowData/{uid}",            Who::SignedIn, Who::Rule,     {}, nullptr,                 Social::WriteFollow},
    NodeRule{"v2/Notifications/{uid}",         Who::Owner,    Who::Rule,     {}, nullptr,                 Social::WriteNotification},
};

// Queries of a whole table, each ordered by one child and equal to one text.
// Queries of a whole table, each ordered by one child and equal to one text, or (a name search)
// beginning with one.
enum class Shown {
    Records,      // as a read of each record shows it
    OnlyTheChild, // each child as nothing but that member, under a key of no meaning
    Found,        // a user search: no private or unfinished profile, at most kMaxFound of them
};
struct QueryRule {
    const char* table;
    const char* child;
    Who read;
    Shown shown;
    bool prefix = false; // a range of texts, with a limit of at most kMaxFound; else one text
};
const std::array kQueries = {
    // The e-mail check before sign-up: whether a profile has the address, and nothing more.
    QueryRule{"v2/UserData", "emailAddress",    Who::Anyone,   Shown::OnlyTheChild},
    // The migration's look-up of the legacy user by the number just confirmed.
    QueryRule{"Users",       "codePhoneNumber", Who::Legacy,   Shown::Records},
    // Finding friends: a number is matched whole and never shown, a name may be begun.
    QueryRule{"v2/UserData", "name",            Who::SignedIn, Shown::Found, true},
    QueryRule{"v2/UserData", "phoneNumber",     Who::SignedIn, Shown::Found},
    QueryRule{"v2/UserData", "codePhoneNumber", Who::SignedIn, Shown::Found},
    QueryRule{"v2/UserData", "facebookID",      Who::SignedIn, Shown::Found},
};

struct FileRule {
    const char* folder; // files "<folder>/<name>.jpg"
    Who read;
    Who write;
    // Who::Rule: the checks, on the record the file belongs to.
    Social::FileCheck readCheck = nullptr;
    Social::FileCheck writeCheck = nullptr;
};
const std::array kFiles = {
    // Profile pictures are named by their user's id.
    FileRule{"Profile", Who::SignedIn, Who::Owner},
    // Run pictures are named by the run's id, which names no user: the first to store one owns
    // it, and only they may read, replace or remove it. A guest's picture (stored by nobody) is
    // open to this device until a signed-in user stores it, as the guest's carried-over data does.
    FileRule{"Session", Who::Storer,   Who::Storer},
    // A post's picture is named by the post's id: whoever may read the post may read it, and only
    // the post's poster may store it.
    FileRule{"Post",    Who::Rule,     Who::Rule,     Social::ReadPostPicture, Social::WritePostPicture},
};
// clang-format on

Status Denied(const QString& what)
{
    return Status::Fail(Error::PermissionDenied, QStringLiteral("not allowed: ") + what);
}

// The keys of a node rule's pattern, split once: the rules are asked about every path of every write.
const QStringList& PatternKeys(const NodeRule& rule)
{
    static const std::vector<QStringList> split = [] {
        std::vector<QStringList> keys;
        for (const NodeRule& r : kNodes)
            keys.push_back(QString::fromLatin1(r.pattern).split(QLatin1Char('/')));
        return keys;
    }();
    return split[size_t(&rule - kNodes.data())];
}

// Whether the path lies at or below the rule's node; the keys its {uid} and {id} bind, in order.
bool Covers(const NodeRule& rule, const Path& path, QStringList* bound)
{
    const QStringList& keys = PatternKeys(rule);
    if (path.Depth() < keys.size())
        return false;
    bound->clear();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i].startsWith(QLatin1Char('{'))) {
            bound->append(path.Keys()[i]);
            continue;
        }
        if (keys[i] != path.Keys()[i])
            return false;
    }
    return true;
}

const NodeRule* RuleFor(const Path& path, QStringList* bound)
{
    for (const NodeRule& rule : kNodes)
        if (Covers(rule, path, bound))
            return &rule;
    return nullptr;
}

// The first `depth` keys of a path.
Path Head(const Path& path, int depth)
{
    return Path(path.Keys().mid(0, depth).join(QLatin1Char('/')));
}

QJsonValue MemberOrNull(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    return value.isUndefined() ? QJsonValue(QJsonValue::Null) : value;
}

// The record of a rule's node that a write at `path` changes: the node itself when it is one
// record, else the keyed record below it; none when the write is the whole node of records.
std::optional<Path> RecordAt(const NodeRule& rule, const Path& path)
{
    const int depth = int(PatternKeys(rule).size());
    if (rule.keyed && path.Depth() == depth)
        return std::nullopt;
    return Head(path, rule.keyed ? depth + 1 : depth);
}

// A write below a node with its own check: each record it changes, as it was and as the whole
// write leaves it.
bool RecordsAllowed(const NodeRule& rule, const Identity& caller, const QStringList& bound, const Path& path,
                    const QJsonValue& newValue, const TreeView& beforeTree, const TreeView& afterTree)
{
    const int depth = int(PatternKeys(rule).size());
    auto allowed = [&](const QString& record, const QJsonValue& before, const QJsonValue& after) {
        return before == after || rule.writeCheck({caller, bound, record, before, after, afterTree});
    };
    if (const std::optional<Path> record = RecordAt(rule, path))
        return allowed(rule.keyed ? path.Keys()[depth] : QString(), beforeTree.Value(*record),
                       afterTree.Value(*record));
    // The whole node of records at once.
    if (!newValue.isNull() && !newValue.isObject())
        return false;
    const QJsonObject before = beforeTree.Value(path).toObject();
    const QJsonObject after = afterTree.Value(path).toObject();
    QSet<QString> keys(before.keys().begin(), before.keys().end());
    for (const QString& key : after.keys())
        keys.insert(key);
    for (const QString& key : std::as_const(keys))
        if (!allowed(key, MemberOrNull(before, key), MemberOrNull(after, key)))
            return false;
    return true;
}

bool IsOwner(const Identity& caller, const QString& uid)
{
    return !caller.IsNone() && caller.uid == uid;
}

QString Digits(const QString& number)
{
    QString out;
    for (QChar c : number)
        if (c.isDigit())
            out += c;
    return out;
}

} // namespace

bool AccessRules::LegacyNumberConfirmed(const Identity& caller, const QJsonValue& storedNumber) const
{
    if (caller.IsNone() || caller.confirmedPhone.isEmpty() || !storedNumber.isString())
        return false;
    const qint64 since = clock_() - caller.confirmedAtMs;
    return since >= 0 && since <= kLegacyReadMs && !Digits(caller.confirmedPhone).isEmpty() &&
           Digits(storedNumber.toString()) == Digits(caller.confirmedPhone);
}

namespace {
const QueryRule* QueryRuleFor(const Query& query)
{
    if (query.GetOrder() != Query::Order::Child || !query.Start() || !query.End() || query.Start()->key ||
        query.End()->key || !query.Start()->value.isString() || !query.End()->value.isString())
        return nullptr;
    const bool equal = *query.Start() == *query.End();
    for (const QueryRule& q : kQueries) {
        if (query.GetPath().ToString() != QLatin1String(q.table) ||
            query.OrderPath().ToString() != QLatin1String(q.child))
            continue;
        const bool bounded = query.Limit() > 0 && query.Limit() <= AccessRules::kMaxFound;
        if (equal || (q.prefix && bounded))
            return &q;
    }
    return nullptr;
}
} // namespace

Status AccessRules::CanRead(const Identity& caller, const Query& query, const TreeView& tree) const
{
    const Path& path = query.GetPath();
    QStringList bound;
    if (const NodeRule* rule = RuleFor(path, &bound)) {
        switch (rule->read) {
        case Who::Anyone: return Status::Ok();
        case Who::SignedIn:
            if (!caller.IsNone())
                return Status::Ok();
            break;
        case Who::Owner:
            if (IsOwner(caller, bound[0]))
                return Status::Ok();
            break;
        case Who::Legacy:
            if (LegacyNumberConfirmed(
                    caller,
                    tree.Value(Path(QStringLiteral("Users")).Child(bound[0]).Child(QStringLiteral("codePhoneNumber")))))
                return Status::Ok();
            break;
        case Who::Rule:
            if (rule->readCheck({caller, bound, path, tree}))
                return Status::Ok();
            break;
        case Who::NoOne:
        case Who::Storer: break;
        }
        return Denied(QStringLiteral("read ") + path.ToString());
    }
    if (const QueryRule* q = QueryRuleFor(query)) {
        if (q->read == Who::Anyone || (q->read == Who::SignedIn && !caller.IsNone()) ||
            (q->read == Who::Legacy && LegacyNumberConfirmed(caller, query.Start()->value)))
            return Status::Ok();
    }
    return Denied(QStringLiteral("read ") + query.Describe());
}

Status AccessRules::CanWrite(const Identity& caller, const Path& path, const QJsonValue& newValue,
                             const TreeView& before, const TreeView& after) const
{
    QStringList bound;
    const NodeRule* rule = RuleFor(path, &bound);
    if (rule && rule->write == Who::Owner && IsOwner(caller, bound[0]))
        return Status::Ok();
    if (rule && rule->write == Who::Rule && RecordsAllowed(*rule, caller, bound, path, newValue, before, after))
        return Status::Ok();
    Status denied = Denied(QStringLiteral("write ") + path.ToString());
    denied.path = path.ToString();
    return denied;
}

QList<Path> AccessRules::WriteReads(const Identity& caller, const Path& path) const
{
    QStringList bound;
    const NodeRule* rule = RuleFor(path, &bound);
    if (!rule || rule->write != Who::Rule)
        return {};
    QList<Path> reads{RecordAt(*rule, path).value_or(path)};
    if (rule->writeReads)
        reads += rule->writeReads(caller, bound);
    return reads;
}

bool AccessRules::WriteDependsOnStore(const Path& path) const
{
    QStringList bound;
    const NodeRule* rule = RuleFor(path, &bound);
    return rule && rule->write == Who::Rule;
}

bool AccessRules::ReadDependsOnStore(const Path& path) const
{
    QStringList bound;
    const NodeRule* rule = RuleFor(path, &bound);
    return rule && rule->read == Who::Rule;
}

QJsonValue AccessRules::Project(const Identity& caller, const Path& path, const QJsonValue& value) const
{
    QStringList bound;
    const NodeRule* rule = RuleFor(path, &bound);
    if (!rule || !rule->hidden[0] || IsOwner(caller, bound[0]))
        return value;
    auto hidden = [&](const QString& member) {
        for (const char* h : rule->hidden)
            if (h && member == QLatin1String(h))
                return true;
        return false;
    };
    const int depth = int(PatternKeys(*rule).size());
    if (path.Depth() > depth)
        return hidden(path.Keys()[depth]) ? QJsonValue() : value;
    QJsonObject shown = value.toObject();
    for (const char* h : rule->hidden)
        if (h)
            shown.remove(QLatin1String(h));
    return value.isObject() ? QJsonValue(shown) : value;
}

void AccessRules::ProjectChildren(const Identity& caller, const Query& query, Children& children) const
{
    const QueryRule* q = QueryRuleFor(query);
    if (q && q->shown == Shown::OnlyTheChild) {
        const QString child = QString::fromLatin1(q->child);
        for (qsizetype i = 0; i < children.size(); ++i)
            children[i] = {QStringLiteral("match%1").arg(i + 1),
                           QJsonObject{{child, children[i].second.toObject().value(child)}}};
        return;
    }
    if (q && q->shown == Shown::Found) {
        children.removeIf([](const auto& child) { return !Social::ShownInSearch(child.second); });
        if (children.size() > kMaxFound)
            children.resize(kMaxFound);
    }
    AccessPolicy::ProjectChildren(caller, query, children);
}

namespace {
const FileRule* FileRuleFor(const QString& path, QString* name)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() != 2 || !parts[1].endsWith(QLatin1String(".jpg")))
        return nullptr;
    *name = parts[1].chopped(4);
    for (const FileRule& rule : kFiles)
        if (parts[0] == QLatin1String(rule.folder))
            return &rule;
    return nullptr;
}

bool FileAllowed(Who who, Social::FileCheck check, const Identity& caller, const QString& name, const QString& owner,
                 const TreeView& tree)
{
    switch (who) {
    case Who::Anyone: return true;
    case Who::SignedIn: return !caller.IsNone();
    case Who::Owner: return IsOwner(caller, name);
    case Who::Storer: return owner.isEmpty() || IsOwner(caller, owner);
    case Who::Rule: return check && check({caller, name, owner, tree});
    case Who::NoOne:
    case Who::Legacy: return false;
    }
    return false;
}
} // namespace

Status AccessRules::CanReadFile(const Identity& caller, const QString& path, const QString& owner,
                                const TreeView& tree) const
{
    QString name;
    const FileRule* rule = FileRuleFor(path, &name);
    return rule && FileAllowed(rule->read, rule->readCheck, caller, name, owner, tree)
               ? Status::Ok()
               : Denied(QStringLiteral("read ") + path);
}

Status AccessRules::CanWriteFile(const Identity& caller, const QString& path, const QString& owner,
                                 const TreeView& tree) const
{
    QString name;
    const FileRule* rule = FileRuleFor(path, &name);
    return rule && FileAllowed(rule->write, rule->writeCheck, caller, name, owner, tree)
               ? Status::Ok()
               : Denied(QStringLiteral("write ") + path);
}

} // namespace Backend
