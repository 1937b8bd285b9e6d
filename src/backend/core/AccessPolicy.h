#pragma once

#include "backend/core/Identity.h"
#include "backend/db/Path.h"
#include "backend/db/Status.h"

#include <QJsonValue>

namespace Backend {

// The access rules that the core asks before every read, listener and write. The embedded form
// has none yet and allows everything.
class AccessPolicy {
public:
    virtual ~AccessPolicy() = default;
    virtual Status CanRead(const Identity& caller, const Path& path) const = 0;
    virtual Status CanWrite(const Identity& caller, const Path& path, const QJsonValue& newValue) const = 0;
};

class AllowEverything final : public AccessPolicy {
public:
    Status CanRead(const Identity&, const Path&) const override { return Status::Ok(); }
    Status CanWrite(const Identity&, const Path&, const QJsonValue&) const override { return Status::Ok(); }
};

} // namespace Backend
