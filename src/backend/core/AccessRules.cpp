#include "backend/core/AccessRules.h"

#include <QJsonObject>

#include <array>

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
};

struct NodeRule {
    const char* pattern; // keys from the root; "{uid}" is a user id, "{id}" any key
    Who read;
    Who write;
    // Members that readers other than the owner are not shown.
    std::array<const char*, 4> hidden = {};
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
    // The social nodes: closed until their rules are written.
    NodeRule{"v2/Posts",                       Who::NoOne,    Who::NoOne},
    NodeRule{"v2/Feed",                        Who::NoOne,    Who::NoOne},
    NodeRule{"v2/PostComments",                Who::NoOne,    Who::NoOne},
    NodeRule{"v2/PostLikes",                   Who::NoOne,    Who::NoOne},
    NodeRule{"v2/FollowData",                  Who::NoOne,    Who::NoOne},
    NodeRule{"v2/Notifications",               Who::NoOne,    Who::NoOne},
};

// Queries of a whole table, each ordered by one child and equal to one text.
struct QueryRule {
    const char* table;
    const char* child;
    Who read;
    bool onlyTheChild; // each child is shown as nothing but that member, under a key of no meaning
};
const std::array kQueries = {
    // The e-mail check before sign-up: whether a profile has the address, and nothing more.
    QueryRule{"v2/UserData", "emailAddress",    Who::Anyone, true},
    // The migration's look-up of the legacy user by the number just confirmed.
    QueryRule{"Users",       "codePhoneNumber", Who::Legacy, false},
};

struct FileRule {
    const char* folder; // files "<folder>/<name>.jpg"
    Who read;
    Who write;
};
const std::array kFiles = {
    // Profile pictures are named by their user's id.
    FileRule{"Profile", Who::SignedIn, Who::Owner},
    // Run pictures are named by the run's id, which names no user: the first to store one owns
    // it, and only they may read, replace or remove it. A guest's picture (stored by nobody) is
    // open to this device until a signed-in user stores it, as the guest's carried-over data does.
    FileRule{"Session", Who::Storer,   Who::Storer},
};
// clang-format on

Status Denied(const QString& what)
{
    return Status::Fail(Error::PermissionDenied, QStringLiteral("not allowed: ") + what);
}

QStringList PatternKeys(const char* pattern)
{
    return QString::fromLatin1(pattern).split(QLatin1Char('/'));
}

// Whether the path lies at or below the rule's node; the {uid} or {id} it binds.
bool Covers(const NodeRule& rule, const Path& path, QString* bound)
{
    const QStringList keys = PatternKeys(rule.pattern);
    if (path.Depth() < keys.size())
        return false;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i].startsWith(QLatin1Char('{'))) {
            *bound = path.Keys()[i];
            continue;
        }
        if (keys[i] != path.Keys()[i])
            return false;
    }
    return true;
}

const NodeRule* RuleFor(const Path& path, QString* bound)
{
    for (const NodeRule& rule : kNodes)
        if (Covers(rule, path, bound))
            return &rule;
    return nullptr;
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

Status AccessRules::CanRead(const Identity& caller, const Query& query, const TreeLookup& tree) const
{
    const Path& path = query.GetPath();
    QString bound;
    if (const NodeRule* rule = RuleFor(path, &bound)) {
        switch (rule->read) {
        case Who::Anyone: return Status::Ok();
        case Who::SignedIn:
            if (!caller.IsNone())
                return Status::Ok();
            break;
        case Who::Owner:
            if (IsOwner(caller, bound))
                return Status::Ok();
            break;
        case Who::Legacy:
            if (LegacyNumberConfirmed(
                    caller, tree(Path(QStringLiteral("Users")).Child(bound).Child(QStringLiteral("codePhoneNumber")))))
                return Status::Ok();
            break;
        case Who::NoOne:
        case Who::Storer: break;
        }
        return Denied(QStringLiteral("read ") + path.ToString());
    }
    const bool equalToText = query.GetOrder() == Query::Order::Child && query.Start() && query.End() &&
                             *query.Start() == *query.End() && !query.Start()->key && query.Start()->value.isString();
    for (const QueryRule& q : kQueries) {
        if (!equalToText || path.ToString() != QLatin1String(q.table) ||
            query.OrderPath().ToString() != QLatin1String(q.child))
            continue;
        if (q.read == Who::Anyone || (q.read == Who::Legacy && LegacyNumberConfirmed(caller, query.Start()->value)))
            return Status::Ok();
    }
    return Denied(QStringLiteral("read ") + query.Describe());
}

Status AccessRules::CanWrite(const Identity& caller, const Path& path, const QJsonValue&) const
{
    QString bound;
    const NodeRule* rule = RuleFor(path, &bound);
    if (rule && rule->write == Who::Owner && IsOwner(caller, bound))
        return Status::Ok();
    return Denied(QStringLiteral("write ") + path.ToString());
}

QJsonValue AccessRules::Project(const Identity& caller, const Path& path, const QJsonValue& value) const
{
    QString bound;
    const NodeRule* rule = RuleFor(path, &bound);
    if (!rule || !rule->hidden[0] || IsOwner(caller, bound))
        return value;
    auto hidden = [&](const QString& member) {
        for (const char* h : rule->hidden)
            if (h && member == QLatin1String(h))
                return true;
        return false;
    };
    const int depth = int(PatternKeys(rule->pattern).size());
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
    for (const QueryRule& q : kQueries) {
        if (!q.onlyTheChild || query.GetPath().ToString() != QLatin1String(q.table) ||
            query.OrderPath().ToString() != QLatin1String(q.child))
            continue;
        const QString child = QString::fromLatin1(q.child);
        for (qsizetype i = 0; i < children.size(); ++i)
            children[i] = {QStringLiteral("match%1").arg(i + 1),
                           QJsonObject{{child, children[i].second.toObject().value(child)}}};
        return;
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

bool FileAllowed(Who who, const Identity& caller, const QString& name, const QString& owner)
{
    switch (who) {
    case Who::Anyone: return true;
    case Who::SignedIn: return !caller.IsNone();
    case Who::Owner: return IsOwner(caller, name);
    case Who::Storer: return owner.isEmpty() || IsOwner(caller, owner);
    case Who::NoOne:
    case Who::Legacy: return false;
    }
    return false;
}
} // namespace

Status AccessRules::CanReadFile(const Identity& caller, const QString& path, const QString& owner) const
{
    QString name;
    const FileRule* rule = FileRuleFor(path, &name);
    return rule && FileAllowed(rule->read, caller, name, owner) ? Status::Ok() : Denied(QStringLiteral("read ") + path);
}

Status AccessRules::CanWriteFile(const Identity& caller, const QString& path, const QString& owner) const
{
    QString name;
    const FileRule* rule = FileRuleFor(path, &name);
    return rule && FileAllowed(rule->write, caller, name, owner) ? Status::Ok()
                                                                 : Denied(QStringLiteral("write ") + path);
}

} // namespace Backend
