/*
 * Looks up a localisation key for each enumeration case, so the wording itself stays with
 * Localisation. The session overload of GetDistanceString chooses the range and unit and hands
 * both to the other overload, which takes its unit word from ToString. A value that matches no
 * case falls past its switch to a final return: empty text for a distance unit, a text of its own
 * for a target or game mode.
 */
#include "data/text/StringConversions.h"

#include "data/records/UserSession.h"
#include "platform/text/Localisation.h"

namespace StringConversions {

// The singular flag counts only when verbose is set: Yards with verbose false gives the YD text
// whatever singular says.
QString ToString(Constants::DistanceType unit, bool verbose, bool singular)
{
    switch (unit) {
    case Constants::DistanceType::Yards:
        if (!verbose)
            return Localisation::Text("CONSTANTS.DISTANCE.YD");
        return singular ? Localisation::Text("CONSTANTS.DISTANCE.YARD")
                        : Localisation::Text("CONSTANTS.DISTANCE.YARDS");
    case Constants::DistanceType::Feet:
        if (!verbose)
            return Localisation::Text("CONSTANTS.DISTANCE.FT");
        return singular ? Localisation::Text("CONSTANTS.DISTANCE.FOOT") : Localisation::Text("CONSTANTS.DISTANCE.FEET");
    }
    return QString();
}

QString GetDistanceString(QPoint range, Constants::DistanceType unit)
{
    // The arguments fill the format in order: a range of (5, 25) in Yards passes "5", "25" and the
    // YARDS text.
    return Localisation::Format(Localisation::Text("CONSTANTS.DISTANCE.FORMAT"),
                                {QString::number(range.x()), QString::number(range.y()), ToString(unit, true, false)});
}

QString GetDistanceString(const UserSession& session, std::optional<Constants::DistanceType> overrideUnit)
{
    // The override replaces only the unit word; the session's range goes through with its numbers
    // unchanged.
    return GetDistanceString(session.DistanceRange(), overrideUnit.value_or(session.distanceUnit));
}

QString GetLightingString(const UserSession& session)
{
    // Any lighting other than Night reads as day.
    const QString lighting = session.lighting == Constants::Environment::Night
                                 ? Localisation::Text("CONSTANTS.LIGHTING.NIGHT")
                                 : Localisation::Text("CONSTANTS.LIGHTING.DAY");
    return Localisation::Format(Localisation::Text("CONSTANTS.LIGHTING.FORMAT"), {lighting});
}

QString ToString(Constants::TargetType target, bool)
{
    switch (target) {
    case Constants::TargetType::Single: return Localisation::Text("CONSTANTS.TARGET_TYPE.SINGLE");
    case Constants::TargetType::Multi1: return Localisation::Text("CONSTANTS.TARGET_TYPE.MULTI_1");
    case Constants::TargetType::Multi2: return Localisation::Text("CONSTANTS.TARGET_TYPE.MULTI_2");
    }
    return Localisation::Text("CONSTANTS.TARGET_TYPE.UNKNOWN");
}

QString ToString(Constants::GameModeType mode, bool)
{
    switch (mode) {
    case Constants::GameModeType::TargetCallOut: return Localisation::Text("CONSTANTS.GAME_MODE.TARGET_CALL_OUT");
    case Constants::GameModeType::CriticalThinking: return Localisation::Text("CONSTANTS.GAME_MODE.CRITICAL_THINKING");
    case Constants::GameModeType::RapidFire: return Localisation::Text("CONSTANTS.GAME_MODE.RAPID_FIRE");
    case Constants::GameModeType::FreeForAll: return Localisation::Text("CONSTANTS.GAME_MODE.FREE_FOR_ALL");
    // None shares the final return with values outside the enumeration.
    case Constants::GameModeType::None: break;
    }
    return Localisation::Text("CONSTANTS.GAME_MODE.NO_GAME_MODE");
}

} // namespace StringConversions
