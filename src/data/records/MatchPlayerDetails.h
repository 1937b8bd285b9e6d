#pragma once

#include "data/json/Fields.h"
#include "data/records/Constants.h"
#include "data/records/HitInfo.h"

#include <QDateTime>

#include <memory>
#include <optional>
#include <vector>

struct UserSession;
namespace Old {
struct UserSessionDetail;
}

// The result of one sub-session of a run.
struct MatchPlayerDetails {
    static constexpr int totalPossibleScores = 11;

    std::optional<QString> userID;
    std::optional<QString> userSessionID;
    qint32 secondsElapsed = 0;
    std::optional<QString> imageURL;
    double averageRating = 0;
    qint32 score = 0;
    qint32 noOfShots = 0;
    Json::List<HitInfo> sessionHits;
    Constants::DistanceType distanceType = Constants::DistanceType::Feet;
    Constants::SessionType sessionType{}; // unset: 0, which names no kind
    std::vector<qint32> scoreCounts = std::vector<qint32>(totalPossibleScores, 0);
    std::optional<QString> id;
    qint64 createdAt = 0;
    qint32 distance = 0;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("userID", r.userID);
        v("userSessionID", r.userSessionID);
        v("secondsElapsed", r.secondsElapsed);
        v("imageURL", r.imageURL);
        v("averageRating", r.averageRating);
        v("score", r.score);
        v("noOfShots", r.noOfShots);
        v("sessionHits", r.sessionHits);
        v("distanceType", r.distanceType);
        v("sessionType", r.sessionType);
        v("scoreCounts", r.scoreCounts);
        v("id", r.id);
        v("createdAt", r.createdAt);
        v("distance", r.distance);
    }
    static void Check(MatchPlayerDetails& details, Json::ReadContext& c);

    MatchPlayerDetails() = default;
    // A new result of this owner: no hits, eleven zero counts, a new id, created now.
    static std::shared_ptr<MatchPlayerDetails> New(const std::optional<QString>& userID);
    // A new result of one sub-session of this run: its owner, id, distance and kinds.
    static std::shared_ptr<MatchPlayerDetails> New(const UserSession& session);
    static std::shared_ptr<MatchPlayerDetails> FromLegacy(const Old::UserSessionDetail& old,
                                                          const std::optional<QString>& newUserID);

    QString ID() const { return id.value_or(QString()); }
    void SetID(const QString& value) { id = value; }
    qint32 Distance() const { return distance; }
    void SetDistance(qint32 value) { distance = value; }
    // In UTC, unlike a session's creation time.
    QDateTime CreatedAt() const { return Json::UtcTime(createdAt); }
    void SetCreatedAt(const QDateTime& time) { createdAt = Json::ToMs(time); }
    qint32 GetSecondsElapsed() const { return secondsElapsed; }

    // Adds each hit to the count of its score; the counts are not cleared first. A score outside
    // 0 to 10 has no count and is logged.
    void ComputeScoreCountsFromSessionHits();

    QString ToString() const { return Json::Pretty(*this); }
};
