/*
 * Maps legacy environment names and session kinds onto the current enumerations, with a fallback
 * for everything unrecognised.
 */
#include "data/records/Constants.h"

#include <QDebug>

namespace ConstantExtensions {

Constants::Environment StrToEnvironment(const std::optional<QString>& oldEnvironment)
{
    // The match is exact and case-sensitive, so "indoor" or a missing name ends up as Day with a
    // log line.
    if (oldEnvironment == QStringLiteral("Indoor"))
        return Constants::Environment::Night;
    if (oldEnvironment == QStringLiteral("Outdoor"))
        return Constants::Environment::Day;
    qInfo().noquote() << QStringLiteral("Unclear environment name ") + oldEnvironment.value_or(QString()) +
                             QStringLiteral("; assuming Day");
    return Constants::Environment::Day;
}

Constants::SessionType ToNew(Old::Constants::SessionTypeValue session)
{
    // Any value other than Shot, including an unlisted one, becomes Time.
    return session == Old::Constants::SessionTypeValue::Shot ? Constants::SessionType::Shot
                                                             : Constants::SessionType::Time;
}

} // namespace ConstantExtensions
