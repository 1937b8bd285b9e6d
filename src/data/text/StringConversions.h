#pragma once

#include "data/records/Constants.h"

#include <QPoint>
#include <QString>

#include <optional>

struct UserSession;

// Enumeration values and distance ranges as texts of the current language.
namespace StringConversions {

QString ToString(Constants::DistanceType unit, bool verbose = true, bool singular = false);
// "{0} to {1} {2}"-like, with the plural unit word; the numbers are not converted.
QString GetDistanceString(QPoint range, Constants::DistanceType unit);
QString GetDistanceString(const UserSession& session, std::optional<Constants::DistanceType> overrideUnit = {});
QString GetLightingString(const UserSession& session);
QString ToString(Constants::TargetType target, bool verbose = true);
QString ToString(Constants::GameModeType mode, bool verbose = true);

} // namespace StringConversions
