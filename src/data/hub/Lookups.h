#pragma once

#include <QString>

#include <memory>
#include <optional>

struct Firearm;

// Look-ups of records in the current user's caches, for records that name other records by id.
std::shared_ptr<Firearm> FindFirearm(const std::optional<QString>& firearmID);
std::optional<QString> FirearmName(const std::optional<QString>& firearmID);
