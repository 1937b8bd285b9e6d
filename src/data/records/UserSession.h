#pragma once

#include "data/json/Fields.h"
#include "data/records/Constants.h"

#include <QDateTime>
#include <QPoint>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct MatchPlayerDetails;
namespace Old {
struct UserSession;
}

// The places a finished run reached in its template's four top-three lists. 0 is a new best; 3 or
// more did not enter; INT_MAX means no sub-session of the run had a hit. In memory only.
struct RecordUpdates {
    qint32 lowestShotTimePlace = INT_MAX;
    qint32 consecBullsPlace = INT_MAX;
    qint32 avgShotScoresPlace = INT_MAX;
    qint32 avgShotTimesPlace = INT_MAX;
    float lowestShotTime = 0;
    qint32 consecBulls = 0;
    float avgShotScores = 0;
    float avgShotTimes = 0;
};

// One session template, or one finished run (a copy of its template taken when the run began).
struct UserSession {
    // The READY/FIRE shot timer, copied by value wherever it is assigned.
    struct ShotTimer {
        bool _enabled = false;
        qint32 _shots = 0;
        qint32 _timerLowerBound = 0;
        qint32 _timerUpperBound = 0;

        static ShotTimer Disabled() { return {}; }
        static ShotTimer Enabled(qint32 shots, qint32 timerLowerBound, qint32 timerUpperBound)
        {
            return {true, shots, timerLowerBound, timerUpperBound};
        }
        static ShotTimer Enabled(qint32 shots, QPoint timerBounds)
        {
            return Enabled(shots, timerBounds.x(), timerBounds.y());
        }
        bool enabled() const { return _enabled; }
        qint32 shots() const { return _shots; }
        QPoint timerBounds() const { return {_timerLowerBound, _timerUpperBound}; }
        // "3 shots/2-5 sec Delay" or "None" in the current language; `twoLine` breaks it after the shots.
        QString ToString(bool twoLine = false) const;
        bool operator==(const ShotTimer&) const = default;

        template <typename R, typename V>
        static void Fields(R& r, V& v)
        {
            v("_enabled", r._enabled);
            v("_shots", r._shots);
            v("_timerLowerBound", r._timerLowerBound);
            v("_timerUpperBound", r._timerUpperBound);
        }
    };

    QString name = QStringLiteral("My Template");
    std::optional<QString> userID;
    std::optional<QString> copiedFrom;
    std::optional<QString> drill;
    std::optional<QString> firearmID;
    QString postName = QStringLiteral("");
    qint32 sessionShotCount = 0;
    float sessionDuration = 0; // minutes
    bool multiSession = false;
    qint32 multiSessionCount = 0;
    float multiSessionBreak = 0; // seconds
    ShotTimer shotTimer;
    bool deleteSession = false;
    std::vector<float> top3ShotTimes;
    std::vector<qint32> top3cBulleyes;
    std::vector<float> top3AvgShotScores;
    std::vector<float> top3AvgShotTimes;
    float timeElapsed = 0;
    std::optional<QString> id;
    qint64 createdAt = 0;
    qint64 lastRun = 0;
    Constants::SessionType sessionType = Constants::SessionType::Time;
    Constants::DistanceType distanceUnit = Constants::DistanceType::Yards;
    qint32 distanceLowerBound = 0;
    qint32 distanceUpperBound = 20;
    Constants::Environment lighting = Constants::Environment::Day;
    Constants::TargetType target = Constants::TargetType::Single;
    Constants::GameModeType gameMode = Constants::GameModeType::None;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("name", r.name);
        v("userID", r.userID);
        v("copiedFrom", r.copiedFrom);
        v("drill", r.drill);
        v("firearmID", r.firearmID);
        v("postName", r.postName);
        v("sessionShotCount", r.sessionShotCount);
        v("sessionDuration", r.sessionDuration);
        v("multiSession", r.multiSession);
        v("multiSessionCount", r.multiSessionCount);
        v("multiSessionBreak", r.multiSessionBreak);
        v("shotTimer", r.shotTimer);
        v("deleteSession", r.deleteSession);
        v("top3ShotTimes", r.top3ShotTimes);
        v("top3cBulleyes", r.top3cBulleyes);
        v("top3AvgShotScores", r.top3AvgShotScores);
        v("top3AvgShotTimes", r.top3AvgShotTimes);
        v("timeElapsed", r.timeElapsed);
        v("id", r.id);
        v("createdAt", r.createdAt);
        v("lastRun", r.lastRun);
        v("sessionType", r.sessionType);
        v("distanceUnit", r.distanceUnit);
        v("distanceLowerBound", r.distanceLowerBound);
        v("distanceUpperBound", r.distanceUpperBound);
        v("lighting", r.lighting);
        v("target", r.target);
        v("gameMode", r.gameMode);
    }

    // The stored defaults and nothing else: no id, no owner, created at 0.
    UserSession() = default;
    // A new template of this owner: a new id, created now.
    static std::shared_ptr<UserSession> New(const std::optional<QString>& userID);
    // A run or duplicate of this one: a new id, created now, copiedFrom this id, empty record
    // lists and no post name; every setting kept, the shot timer by value.
    std::shared_ptr<UserSession> Copy() const;
    // A current template or run from a legacy one; none, with an error line, when its distance or
    // length cannot be read.
    static std::shared_ptr<UserSession> FromLegacy(const Old::UserSession& old,
                                                   const std::optional<QString>& newUserID);

    QString ID() const { return id.value_or(QString()); }
    void SetID(const QString& value) { id = value; }
    QDateTime CreatedAt() const { return Json::LocalTime(createdAt); }
    void SetCreatedAt(const QDateTime& time) { createdAt = Json::ToMs(time); }
    QDateTime LastRun() const { return Json::LocalTime(lastRun); }
    void SetLastRun(const QDateTime& time) { lastRun = Json::ToMs(time); }
    qint32 Distance() const { return distanceUpperBound; }
    QPoint DistanceRange() const { return {distanceLowerBound, distanceUpperBound}; }
    void SetDistanceRange(QPoint range)
    {
        distanceLowerBound = range.x();
        distanceUpperBound = range.y();
    }

    // Places each sub-session with hits into the four top-three lists of this record and tells
    // the best place each list saw.
    RecordUpdates UpdateRecords(const Json::List<MatchPlayerDetails>& details);

    // The place of newValue in a best-first list of at most three; inserts it when it places.
    // "Better" means compare(newValue, listed) > 0; an equal value goes behind.
    template <typename T>
    static qint32 PlaceRecord(std::vector<T>& records, T newValue, const std::function<int(T, T)>& compare)
    {
        if (records.empty()) {
            records.push_back(newValue);
            return 0;
        }
        qint32 index = qint32(records.size());
        for (qint32 i = 0; i < qint32(records.size()); ++i) {
            if (compare(newValue, records[size_t(i)]) > 0) {
                index = i;
                break;
            }
        }
        if (index < 3) {
            records.insert(records.begin() + index, newValue);
            while (records.size() > 3)
                records.pop_back();
        }
        return index;
    }

    QString ToString() const { return Json::Pretty(*this); }
};
