#pragma once

#include "backend/core/AccessPolicy.h"
#include "backend/core/WallClock.h"

namespace Backend {

// The rules of this backend: one table (in AccessRules.cpp) of node and file patterns with who may
// read and who may write them, and what other readers are not shown. Anything the table does not
// name is refused.
class AccessRules final : public AccessPolicy {
public:
    // How long after an SMS confirmation the legacy records of that number may be read.
    static constexpr qint64 kLegacyReadMs = 15 * 60 * 1000;
    // The most profiles that one user search shows.
    static constexpr int kMaxFound = 50;

    explicit AccessRules(WallClock clock = SystemClock()) : clock_(std::move(clock)) {}

    Status CanRead(const Identity& caller, const Query& query, const TreeView& tree) const override;
    Status CanWrite(const Identity& caller, const Path& path, const QJsonValue& newValue, const TreeView& before,
                    const TreeView& after) const override;
    QList<Path> WriteReads(const Identity& caller, const Path& path) const override;
    bool WriteDependsOnStore(const Path& path) const override;
    bool ReadDependsOnStore(const Path& path) const override;
    QJsonValue Project(const Identity& caller, const Path& path, const QJsonValue& value) const override;
    void ProjectChildren(const Identity& caller, const Query& query, Children& children) const override;
    Status CanReadFile(const Identity& caller, const QString& path, const QString& owner,
                       const TreeView& tree) const override;
    Status CanWriteFile(const Identity& caller, const QString& path, const QString& owner,
                        const TreeView& tree) const override;

private:
    bool LegacyNumberConfirmed(const Identity& caller, const QJsonValue& storedNumber) const;

    WallClock clock_;
};

} // namespace Backend
