/*
 * Gives the rules a tree to judge a commit against: stored values read once and cached, with
 * changes not yet written laid over them. The views stack, since a ChangedView answers from its
 * own changes where they settle a path and otherwise asks the view under it, down to the
 * StoredView that reads the store. A store failure surfaces only through the StoredView, so the
 * caller has to check it after reading.
 */
#include "backend/core/CommitViews.h"

#include "backend/core/JsonTree.h"
#include "backend/core/PathIndex.h"

#include <QJsonObject>

#include <algorithm>

namespace Backend {

void StoredView::Prefetch(const QList<Path>& paths)
{
    QList<Path> unread;
    for (const Path& path : paths)
        if (!values_.contains(path.ToString()))
            unread.append(path);
    if (unread.isEmpty())
        return;
    QList<QJsonValue> values;
    Status status;
    if (!store_.ReadMany(unread, values, status)) {
        failure_ = status;
        return;
    }
    // Values are paired with paths by position, so ReadMany has to answer in the order asked.
    for (qsizetype i = 0; i < unread.size(); ++i)
        values_.insert(unread[i].ToString(), values[i]);
}

QJsonValue StoredView::Value(const Path& path) const
{
    const QString text = path.ToString();
    if (const auto it = values_.constFind(text); it != values_.constEnd())
        return *it;
    QJsonValue value;
    Status status;
    if (!store_.Read(path, value, status)) {
        // A failed read is not cached, so a later one asks the store again, yet the failure stays
        // kept even if that one succeeds.
        failure_ = status;
        return QJsonValue();
    }
    values_.insert(text, value);
    return value;
}

std::optional<Path> StoredView::Record(const Path& table, const QString& key) const
{
    std::optional<Path> found;
    Status status;
    if (!store_.FindRecord(table, key, found, status)) {
        failure_ = status;
        return std::nullopt;
    }
    return found;
}

void ChangedView::Add(const Path& path, const QJsonValue& value)
{
    // The size before the append is the index the change is about to get.
    at_[path.ToString()].append(changes_.size());
    changes_.append({path, value});
}

QJsonValue ChangedView::Value(const Path& path) const
{
    QList<qsizetype> touching;
    ForEachTouching(at_, path, [&](const QList<qsizetype>& indexes) { touching += indexes; });
    if (touching.isEmpty())
        return under_.Value(path);
    // The indexes come grouped by path; sorted, they are back in the order the changes were added,
    // which decides what overrides what.
    std::sort(touching.begin(), touching.end());
    // The last change at or above the path replaced all before it there.
    qsizetype from = 0;
    QJsonValue value;
    bool replaced = false;
    for (qsizetype i = touching.size() - 1; i >= 0 && !replaced; --i) {
        const auto& [at, changed] = changes_[touching[i]];
        if (path.IsWithin(at)) {
            value = Json::ValueAt(changed, path.RelativeTo(at));
            from = i + 1;
            replaced = true;
        }
    }
    if (!replaced)
        value = under_.Value(path);
    // Later changes below the path are set into the value found. After a = {b: 1} and then a/c =
    // 2, reading a starts from {b: 1} and ends as {b: 1, c: 2}.
    for (qsizetype i = from; i < touching.size(); ++i) {
        const auto& [at, changed] = changes_[touching[i]];
        value = Json::SetAt(value, at.RelativeTo(path), changed);
    }
    return value;
}

std::optional<Path> ChangedView::Record(const Path& table, const QString& key) const
{
    // A record stored before and still there, else one that these changes make.
    if (const std::optional<Path> stored = under_.Record(table, key); stored && !Value(*stored).isNull())
        return stored;
    const int depth = table.Depth();
    for (const auto& [at, changed] : changes_) {
        if (changed.isNull())
            continue;
        // A record lies two keys below its table, as table/first/key. For a table of depth 1, a
        // change at t/u/k/name has depth 4, and its third key, k, is compared.
        if (at.IsWithin(table) && at.Depth() >= depth + 2) {
            if (at.Keys()[depth + 1] != key)
                continue;
            // A later change may have removed the record again, so it counts only if all the
            // changes together leave a value there.
            const Path record = Path::FromKeys(at.Keys().mid(0, depth + 2));
            if (!Value(record).isNull())
                return record;
        } else if (table.IsWithin(at) || at.IsWithin(table)) {
            // The table, or one first key of it, written whole.
            const QJsonObject rows = Value(table).toObject();
            for (auto it = rows.begin(); it != rows.end(); ++it)
                if (it.value().toObject().contains(key))
                    return table.Child(Path::FromKeys({it.key(), key}));
        }
    }
    return std::nullopt;
}

} // namespace Backend
