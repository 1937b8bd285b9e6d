/*
 * Describes the older JSON as plain structs whose Fields lists are run by Json::Read to fill them
 * and by Json::ToJson to print them. Templates nest as UserTemplates, TemplateFolder and
 * UserSession, while a UserSessionDetail stands apart and names its session by userSessionID. The
 * FromLegacy functions of the current records take UserSession and UserSessionDetail as input.
 * Enumerations come from two namespaces, so the qualifier on each one matters.
 */
#pragma once

#include "data/json/Fields.h"
#include "data/records/Constants.h"

#include <QDateTime>

#include <array>
#include <optional>

// The records of the older generation of the app, read once for migration and never written.
// Their member names are those of the stored JSON.
namespace Old {

namespace Names {
// The Fields lists below spell out their keys themselves, so changing a constant here does not
// change what the records read.
inline constexpr const char* UsersTable = "Users";
inline constexpr const char* UsersTableID = "id";
inline constexpr const char* UsersTableName = "name";
inline constexpr const char* UserProfile = "UserProfile";
inline constexpr const char* UserSessionTable = "UserSession";
inline constexpr const char* UserSessionDetail = "UserSessionDetail";
inline constexpr const char* UserTemplates = "UserTemplates";
inline constexpr const char* PhoneNumber = "phoneNumber";
inline constexpr const char* CodePhoneNumber = "codePhoneNumber";
inline constexpr const char* UserCountryCode = "countryCode";
inline constexpr const char* Indoor = "Indoor";
inline constexpr const char* Outdoor = "Outdoor";
inline constexpr const char* SessionType = "sessionType";
inline constexpr const char* UserType = "userType";
inline constexpr const char* CreatedAt = "createdAt";
inline constexpr const char* NoOfSession = "noOfSession";
} // namespace Names

// The user record. Its creation time is stored under created_at, unlike the createdAt of
// UserSession and UserSessionDetail, so the two spellings must not be unified.
struct Users {
    std::optional<QString> name;
    std::optional<QString> phoneNumber;
    std::optional<QString> id;
    qint64 created_at = 0;
    // The braces give the zero value, which stays when the member is missing from the JSON. A
    // number IsKnown rejects is logged by Json::Read but kept.
    Old::Constants::UserTypeValue userType{};
    std::optional<QString> countryCode;
    std::optional<QString> codePhoneNumber;

    // One list serves both directions: R is the plain record with a Reader and the const record
    // with a Writer. The quoted names are the stored keys and must stay as they are, even if a C++
    // member is renamed.
    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("name", r.name);
        v("phoneNumber", r.phoneNumber);
        v("id", r.id);
        v("created_at", r.created_at);
        v("userType", r.userType);
        v("countryCode", r.countryCode);
        v("codePhoneNumber", r.codePhoneNumber);
    }
    QDateTime CreatedAt() const { return Json::UtcTime(created_at); }
    Old::Constants::UserTypeValue UserType() const { return userType; }
    // Written through the same Fields list, so optional members without a value are left out of
    // the text.
    QString ToString() const { return Json::Pretty(*this); }
};

// An old template. UserSession::FromLegacy turns it into a current one and refuses it when the
// length or the distance cannot be read.
struct UserSession {
    std::optional<QString> id;
    std::optional<QString> userID;
    // Milliseconds since the epoch; 0 means that no time was stored, and the conversion then keeps
    // the new record's own time.
    qint64 createdAt = 0;
    qint32 noOfSession = 0;
    // Uses the old numbering and needs ConstantExtensions::ToNew to become a current session type.
    Old::Constants::SessionTypeValue sessionType{};
    // Converted to float on migration, so digits beyond float precision are lost there.
    double breakBetweenSession = 0;
    qint32 noOfShots = 0;
    std::optional<QString> timeElapsed; // minutes, as decimal text
    std::optional<QString> distance;    // "21 to 40 Yards", or the upper end of a standard range
    bool deleteSession = false;
    std::optional<QString> shootingEnvironment;
    bool multiSession = false;
    std::optional<QString> name;
    qint64 lastRun = 0;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("id", r.id);
        v("userID", r.userID);
        v("createdAt", r.createdAt);
        v("noOfSession", r.noOfSession);
        v("sessionType", r.sessionType);
        v("breakBetweenSession", r.breakBetweenSession);
        v("noOfShots", r.noOfShots);
        v("timeElapsed", r.timeElapsed);
        v("distance", r.distance);
        v("deleteSession", r.deleteSession);
        v("shootingEnvironment", r.shootingEnvironment);
        v("multiSession", r.multiSession);
        v("name", r.name);
        v("lastRun", r.lastRun);
    }
    // A missing id gives empty text, which is what a refusal line then shows.
    QString ID() const { return id.value_or(QString()); }
    QDateTime CreatedAt() const { return Json::UtcTime(createdAt); }
    Old::Constants::SessionTypeValue SessionType() const { return sessionType; }
    // The distance text read as a whole number; none when it is not one.
    std::optional<qint32> Distance() const;
    // Stores a bare number without a unit, so Distance() reads it back: 40 is kept as "40". The
    // conversion takes such text as the upper end of a standard range.
    void SetDistance(qint32 value) { distance = QString::number(value); }
    std::optional<QString> DistanceString() const { return distance; }
    QString ToString() const { return Json::Pretty(*this); }
};

// A named group of old templates.
struct TemplateFolder {
    std::optional<QString> folderId;
    // The default stays only when the key is missing; a stored null clears the name, because
    // Reader resets an optional on null.
    std::optional<QString> name = QStringLiteral("My Folder");
    // List elements that are not JSON objects, null included, are dropped while reading, so a list
    // read from JSON holds no null pointers.
    Json::List<UserSession> templates;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("folderId", r.folderId);
        v("name", r.name);
        v("templates", r.templates);
    }
    QString ToString() const { return Json::Pretty(*this); }
};

// The root of the old template tree. A document without folders reads as an empty list.
struct UserTemplates {
    std::optional<QString> id;
    Json::List<TemplateFolder> folders;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("id", r.id);
        v("folders", r.folders);
    }
    QString ToString() const { return Json::Pretty(*this); }
};

// An old result. Its session and distance types already use the current enumerations, written with
// a leading :: because a plain Constants would find Old::Constants here, and its distance is a
// number rather than text.
struct UserSessionDetail {
    // How often each score from 0 to 10 occurred, stored as one named member per score.
    struct ScoreFrequency {
        static constexpr int ScoreCount = 11;
        qint32 zero = 0, one = 0, two = 0, three = 0, four = 0, five = 0, six = 0, seven = 0, eight = 0, nine = 0,
               ten = 0;

        template <typename R, typename V>
        static void Fields(R& r, V& v)
        {
            v("zero", r.zero);
            v("one", r.one);
            v("two", r.two);
            v("three", r.three);
            v("four", r.four);
            v("five", r.five);
            v("six", r.six);
            v("seven", r.seven);
            v("eight", r.eight);
            v("nine", r.nine);
            v("ten", r.ten);
        }
        // Places each count at the index of its score, so three = 4 ends up as element 3 with
        // value 4. MatchPlayerDetails::FromLegacy copies the array in this order, so the order
        // must not change.
        std::array<qint32, ScoreCount> ToArray() const
        {
            return {zero, one, two, three, four, five, six, seven, eight, nine, ten};
        }
        // Compact text on one line, where the other records print indented text.
        QString ToString() const { return Json::ToQString(Json::Dump(*this)); }
    };

    std::optional<QString> id;
    std::optional<QString> userSessionID;
    // Read as minutes and seconds, unlike the decimal minutes of UserSession.
    std::optional<QString> timeElapsed; // "m:ss"
    std::optional<QString> imageURL;
    double averageRating = 0;
    qint32 score = 0;
    qint64 createdAt = 0;
    std::optional<QString> userId;
    qint32 noOfShots = 0;
    ::Constants::SessionType sessionType{}; // kept as stored, a value 7 included
    qint32 distance = 0;
    ::Constants::DistanceType distanceType{};
    // A nested object; when it is missing, all counts stay 0.
    ScoreFrequency shotPercentage;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("id", r.id);
        v("userSessionID", r.userSessionID);
        v("timeElapsed", r.timeElapsed);
        v("imageURL", r.imageURL);
        v("averageRating", r.averageRating);
        v("score", r.score);
        v("createdAt", r.createdAt);
        v("userId", r.userId);
        v("noOfShots", r.noOfShots);
        // The conversion copies this value as it is, without the ToNew step that UserSession
        // needs.
        v("sessionType", r.sessionType);
        v("distance", r.distance);
        v("distanceType", r.distanceType);
        v("shotPercentage", r.shotPercentage);
    }
    QString ID() const { return id.value_or(QString()); }
    QDateTime CreatedAt() const { return Json::UtcTime(createdAt); }
    ::Constants::SessionType SessionType() const { return sessionType; }
    qint32 Distance() const { return distance; }
    QString ToString() const { return Json::Pretty(*this); }
};

} // namespace Old
