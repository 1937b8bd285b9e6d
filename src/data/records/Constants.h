/*
 * Defines the enumerations, fixed names and database paths that the records share, along with the
 * legacy enumerations and their conversions. Each enumeration has a fixed 32-bit type, so it can
 * hold a number without an enumerator, and the matching IsKnown overload tells whether a value is
 * listed. The numbers are what gets stored, so renumbering an enumerator would change the meaning
 * of existing records.
 */
#pragma once

#include <QPoint>
#include <QString>

#include <array>

// The shared vocabulary of the records. Enumerations are stored as their 32-bit values; a record
// may carry a value that is not listed (one stored by a newer app), and keeps it.
namespace Constants {

// Counting starts at 1, so a zero-initialised value names no kind and IsKnown rejects it; a new
// MatchPlayerDetails starts in that state.
enum class SessionType : qint32 { Time = 1, Shot = 2 };
enum class UserTypeValue : qint32 { Registered = 1, Guest = 2 };
// Zero is a real value here, so a zero-initialised field reads as Day and cannot be told apart
// from one set on purpose.
enum class Environment : qint32 { Day = 0, Night = 1 };
enum class TargetType : qint32 { Single = 0, Multi1 = 1, Multi2 = 2 };
enum class SingleTargetType : qint32 { White = 0, Grey = 1 };
enum class GameModeType : qint32 { None = 0, TargetCallOut = 1, CriticalThinking = 2, RapidFire = 3, FreeForAll = 4 };
enum class DistanceType : qint32 { Feet = 0, Yards = 1 };
enum class Visibility : qint32 { Public = 0, FriendsOnly = 1, Private = 2 };
enum class TemplateType : qint32 { Templates = 0, Matches = 1 };
enum class GunShotSoundType : qint32 { None = 0, GunShot = 1, Steel = 2 };
enum class SoundModeType : qint32 { Off = 0, Sound = 1, Voice = 2 };

// The overload is picked by the argument's enumeration type. A new enumerator must be added to its
// overload as well, or it counts as unknown.
constexpr bool IsKnown(SessionType v)
{
    return v == SessionType::Time || v == SessionType::Shot;
}
constexpr bool IsKnown(UserTypeValue v)
{
    return v == UserTypeValue::Registered || v == UserTypeValue::Guest;
}
constexpr bool IsKnown(Environment v)
{
    return qint32(v) >= 0 && qint32(v) <= 1;
}
constexpr bool IsKnown(TargetType v)
{
    return qint32(v) >= 0 && qint32(v) <= 2;
}
constexpr bool IsKnown(SingleTargetType v)
{
    return qint32(v) >= 0 && qint32(v) <= 1;
}
// The range test relies on the enumerators running without gaps from 0 to FreeForAll, which is 4;
// a stored 5 gives false. Appending a mode means raising the upper bound.
constexpr bool IsKnown(GameModeType v)
{
    return qint32(v) >= 0 && qint32(v) <= 4;
}
constexpr bool IsKnown(DistanceType v)
{
    return qint32(v) >= 0 && qint32(v) <= 1;
}
constexpr bool IsKnown(Visibility v)
{
    return qint32(v) >= 0 && qint32(v) <= 2;
}
constexpr bool IsKnown(TemplateType v)
{
    return qint32(v) >= 0 && qint32(v) <= 1;
}
constexpr bool IsKnown(GunShotSoundType v)
{
    return qint32(v) >= 0 && qint32(v) <= 2;
}
constexpr bool IsKnown(SoundModeType v)
{
    return qint32(v) >= 0 && qint32(v) <= 2;
}

// The built-in drill names, as stored in UserSession::drill.
namespace Drills {
inline const QString NoDrill = QStringLiteral("No Drill");
inline const QString Drill1 = QStringLiteral("Draw Drill");
inline const QString Drill2 = QStringLiteral("Unload & Reload");
inline const QString Drill3 = QStringLiteral("Turn & Fire");
// Copies the four names, so it must stay below them: these strings are initialised at run time in
// order of definition. The size is written out and has to grow with the list.
inline const std::array<QString, 4> AllDrills = {NoDrill, Drill1, Drill2, Drill3};
} // namespace Drills

// The distance ranges a template can choose from, (lower, upper), in the template's unit.
inline constexpr std::array<QPoint, 5> UserSessionRanges = {QPoint(0, 20), QPoint(21, 40), QPoint(41, 60),
                                                            QPoint(61, 80), QPoint(81, 100)};

// Database locations below the root.
namespace Tables {
// Paths have no leading slash and include the version segment, so editing one points to a
// different place and leaves data already stored under the old path behind.
inline constexpr const char* Profiles = "v2/UserData";
inline constexpr const char* Firearms = "v2/UserFirearms";
inline constexpr const char* Templates = "v2/UserTemplates";
inline constexpr const char* Sessions = "v2/UserSessions";
inline constexpr const char* SessionDetails = "v2/UserSessionDetails";
inline constexpr const char* CompeteHistory = "v2/CompeteHistory";
inline constexpr const char* FollowData = "v2/FollowData";
inline constexpr const char* Notifications = "v2/Notifications";
inline constexpr const char* Posts = "v2/Posts";
inline constexpr const char* PostComments = "v2/PostComments";
inline constexpr const char* PostLikes = "v2/PostLikes";
namespace System {
inline constexpr const char* Config = "v2/System/Config";
}
namespace Feed {
inline constexpr const char* Follow = "v2/Feed/Follow";
inline constexpr const char* Public = "v2/Feed/Public";
inline constexpr const char* Friends = "v2/Feed/Friends";
inline constexpr const char* Private = "v2/Feed/Private";
} // namespace Feed
namespace ProfileKeys {
// Unlike the constants above, these are bare keys and not paths.
inline constexpr const char* ID = "id";
inline constexpr const char* Name = "name";
inline constexpr const char* CodePhoneNumber = "codePhoneNumber";
inline constexpr const char* PhoneNumber = "phoneNumber";
} // namespace ProfileKeys
} // namespace Tables

} // namespace Constants

namespace Old::Constants {
// The numbers equal those of the current SessionType, but the types are distinct, so a legacy
// value has to be converted explicitly, as ToNew does.
enum class SessionTypeValue : qint32 { Time = 1, Shot = 2 };
enum class UserTypeValue : qint32 { Registered = 1, Guest = 2 };
constexpr bool IsKnown(SessionTypeValue v)
{
    return qint32(v) >= 1 && qint32(v) <= 2;
}
constexpr bool IsKnown(UserTypeValue v)
{
    return qint32(v) >= 1 && qint32(v) <= 2;
}
} // namespace Old::Constants

// Conversions that read legacy texts and values.
namespace ConstantExtensions {
Constants::Environment StrToEnvironment(const std::optional<QString>& oldEnvironment);
Constants::SessionType ToNew(Old::Constants::SessionTypeValue session);
} // namespace ConstantExtensions
