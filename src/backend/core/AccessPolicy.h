#pragma once

#include "backend/core/Identity.h"
#include "backend/db/Path.h"
#include "backend/db/Query.h"
#include "backend/db/Status.h"

#include <QJsonValue>
#include <QList>
#include <QPair>

#include <optional>

namespace Backend {

// A look at the stored tree for a rule that depends on it (whose a legacy record is, whether two
// users follow each other). For a write it sees the tree as the write's own transaction does, so
// that the writes before it in the same commit count.
class TreeView {
public:
    virtual ~TreeView() = default;
    virtual QJsonValue Value(const Path& path) const = 0;
    // The path of the record two levels below `table` whose key is `key` (a post by its id,
    // whoever posted it), or none.
    virtual std::optional<Path> Record(const Path& table, const QString& key) const = 0;
};

// A look at nothing, where no tree is held: every value is null and no record is found.
class NoTree final : public TreeView {
public:
    QJsonValue Value(const Path&) const override { return QJsonValue(); }
    std::optional<Path> Record(const Path&, const QString&) const override { return std::nullopt; }
};

// The access rules that the core asks before every read, listener and write, and that shape what
// a reader is shown. The file storage asks them too.
class AccessPolicy {
public:
    using Children = QList<QPair<QString, QJsonValue>>;

    virtual ~AccessPolicy() = default;
    // A read or a listener of a query (a plain one is the node's whole value).
    virtual Status CanRead(const Identity& caller, const Query& query, const TreeView& tree) const = 0;
    // A change of one path of a write to `newValue` (normalised; null removes). `before` is the
    // tree as the write found it, `after` the tree as the whole write leaves it: each path of a
    // multi-path update is judged by what the whole update makes of its record, so a record
    // written member by member is judged whole.
    virtual Status CanWrite(const Identity& caller, const Path& path, const QJsonValue& newValue,
                            const TreeView& before, const TreeView& after) const = 0;
    // The stored values that judging a write at `path` reads, which the core reads for all the
    // paths of a commit at once rather than one by one.
    virtual QList<Path> WriteReads(const Identity&, const Path&) const { return {}; }
    // Whether a write's judgement at `path` depends on other stored records (who follows whom), so
    // that only the holder of the whole tree can make it.
    virtual bool WriteDependsOnStore(const Path&) const { return false; }
    // The same for a read at `path`.
    virtual bool ReadDependsOnStore(const Path&) const { return false; }
    // What the caller is shown of the value at `path`, which it may read: the value, or less.
    virtual QJsonValue Project(const Identity&, const Path&, const QJsonValue& value) const { return value; }
    // The same for the children of a query's result: a child shown as nothing is left out. A rule
    // may also hide their keys.
    virtual void ProjectChildren(const Identity& caller, const Query& query, Children& children) const
    {
        for (auto& [key, value] : children)
            value = Project(caller, query.GetPath().Child(key), value);
        children.removeIf([](const auto& child) { return child.second.isNull(); });
    }

    // Files, by their storage path. `owner` is the uid of whoever first stored the file, empty
    // when nobody has or a guest did; `tree` is the stored tree, for a file that belongs to a
    // record (a post's picture).
    virtual Status CanReadFile(const Identity& caller, const QString& path, const QString& owner,
                               const TreeView& tree) const = 0;
    virtual Status CanWriteFile(const Identity& caller, const QString& path, const QString& owner,
                                const TreeView& tree) const = 0;
};

// For the store's own tests, which work on arbitrary paths: no rules at all.
class AllowEverything final : public AccessPolicy {
public:
    Status CanRead(const Identity&, const Query&, const TreeView&) const override { return Status::Ok(); }
    Status CanWrite(const Identity&, const Path&, const QJsonValue&, const TreeView&, const TreeView&) const override
    {
        return Status::Ok();
    }
    Status CanReadFile(const Identity&, const QString&, const QString&, const TreeView&) const override
    {
        return Status::Ok();
    }
    Status CanWriteFile(const Identity&, const QString&, const QString&, const TreeView&) const override
    {
        return Status::Ok();
    }
};

} // namespace Backend
