#pragma once

#include "backend/core/AccessPolicy.h"
#include "backend/core/TreeStore.h"

#include <QHash>
#include <QList>

#include <map>

namespace Backend {

// The stored tree as the rules see it while one commit is judged. Nothing is written until every
// write of the commit is judged, so what it reads stays true and is read once; `Prefetch` reads
// many paths in one go. A read that fails reads as nothing and is kept in `Failure`, so that the
// commit is not judged on what the store could not say.
class StoredView final : public TreeView {
public:
    explicit StoredView(TreeStore& store) : store_(store) {}

    void Prefetch(const QList<Path>& paths);
    QJsonValue Value(const Path& path) const override;
    std::optional<Path> Record(const Path& table, const QString& key) const override;
    const Status& Failure() const { return failure_; }

private:
    TreeStore& store_;
    mutable QHash<QString, QJsonValue> values_;
    mutable Status failure_;
};

// A tree under changes not yet written: `under` with each change laid over it in order, as the
// store will apply them. One holds the writes of a commit judged so far; another over it holds one
// update's own paths, the tree as that whole update leaves it.
class ChangedView final : public TreeView {
public:
    explicit ChangedView(const TreeView& under) : under_(under) {}

    void Add(const Path& path, const QJsonValue& value);
    QJsonValue Value(const Path& path) const override;
    std::optional<Path> Record(const Path& table, const QString& key) const override;

private:
    const TreeView& under_;
    QList<QPair<Path, QJsonValue>> changes_;
    // The changes by the text of their path, for the few that touch a path read.
    std::map<QString, QList<qsizetype>> at_;
};

} // namespace Backend
