#pragma once

#include "backend/core/AccessPolicy.h"

#include <memory>

namespace Backend {

// The access rules as a device's copy applies them. A write whose judgement depends on records the
// copy may not hold (who follows whom, whose post a comment is on) is kept and left to the server,
// which refuses it later when it must; everything else is judged at once, as the server would.
// A read of that kind shows what the copy holds, which only the server's answers to a signed-in
// user of this device brought: judged on the copy, a follower would be refused a friend's post.
class CopyRules final : public AccessPolicy {
public:
    explicit CopyRules(std::unique_ptr<AccessPolicy> rules) : rules_(std::move(rules)) {}

    Status CanRead(const Identity& caller, const Query& query, const TreeView& tree) const override
    {
        if (!caller.uid.isEmpty() && rules_->ReadDependsOnStore(query.GetPath()))
            return Status::Ok();
        return rules_->CanRead(caller, query, tree);
    }
    Status CanWrite(const Identity& caller, const Path& path, const QJsonValue& newValue, const TreeView& before,
                    const TreeView& after) const override
    {
        return rules_->WriteDependsOnStore(path) ? Status::Ok()
                                                 : rules_->CanWrite(caller, path, newValue, before, after);
    }
    QList<Path> WriteReads(const Identity& caller, const Path& path) const override
    {
        return rules_->WriteDependsOnStore(path) ? QList<Path>() : rules_->WriteReads(caller, path);
    }
    QJsonValue Project(const Identity& caller, const Path& path, const QJsonValue& value) const override
    {
        return rules_->Project(caller, path, value);
    }
    void ProjectChildren(const Identity& caller, const Query& query, Children& children) const override
    {
        rules_->ProjectChildren(caller, query, children);
    }
    Status CanReadFile(const Identity& caller, const QString& path, const QString& owner,
                       const TreeView& tree) const override
    {
        return rules_->CanReadFile(caller, path, owner, tree);
    }
    Status CanWriteFile(const Identity& caller, const QString& path, const QString& owner,
                        const TreeView& tree) const override
    {
        return rules_->CanWriteFile(caller, path, owner, tree);
    }

private:
    std::unique_ptr<AccessPolicy> rules_;
};

} // namespace Backend
