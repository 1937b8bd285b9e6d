#pragma once

#include "data/json/Fields.h"
#include "data/records/Constants.h"
#include "data/records/HitInfo.h"

#include <QDateTime>

#include <memory>
#include <optional>
#include <vector>

struct UserProfile;
struct UserSession;
struct UserTemplates;

// The records of two-player competition. Every creation time reads in UTC.
namespace Compete {

// A player: the owner, another registered user, or a local player known only by name.
struct PlayerData {
    std::optional<QString> name;
    std::optional<QString> _id;
    bool _isLocal = false;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("name", r.name);
        v("_id", r._id);
        v("_isLocal", r._isLocal);
    }

    PlayerData() = default;
    static std::shared_ptr<PlayerData> Local(const QString& name);
    static std::shared_ptr<PlayerData> Registered(const UserProfile& profile);
    // Takes the profile's name when this is that registered user; otherwise logs and keeps all.
    void Update(const UserProfile& profile);

    QString ID() const { return _id.value_or(QString()); }
    bool isLocal() const { return _isLocal; }
};

// One player's result in one sub-session of a match.
struct MatchPlayerDetails {
    float timeElapsed = 0;
    float averageRating = 0;
    qint32 score = 0;
    qint32 competePoints = 0;
    qint32 noOfShots = 0;
    Json::List<HitInfo> sessionHits;
    std::optional<QString> _id;
    qint64 createdAt = 0;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("timeElapsed", r.timeElapsed);
        v("averageRating", r.averageRating);
        v("score", r.score);
        v("competePoints", r.competePoints);
        v("noOfShots", r.noOfShots);
        v("sessionHits", r.sessionHits);
        v("_id", r._id);
        v("createdAt", r.createdAt);
    }

    MatchPlayerDetails() = default;
    static std::shared_ptr<MatchPlayerDetails> New();
    QString ID() const { return _id.value_or(QString()); }
    QDateTime CreatedAt() const { return Json::UtcTime(createdAt); }
    void SetCreatedAt(const QDateTime& time) { createdAt = Json::ToMs(time); }
};

struct MatchPlayer {
    std::optional<QString> playerID;
    std::optional<QString> name;
    Json::List<MatchPlayerDetails> details;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("playerID", r.playerID);
        v("name", r.name);
        v("details", r.details);
    }

    MatchPlayer() = default;
    static std::shared_ptr<MatchPlayer> New(const PlayerData& player);
};

struct Match {
    std::optional<QString> templateID;
    Json::List<MatchPlayer> players;
    std::optional<QString> _id;
    qint64 createdAt = 0;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("templateID", r.templateID);
        v("players", r.players);
        v("_id", r._id);
        v("createdAt", r.createdAt);
    }

    Match() = default;
    static std::shared_ptr<Match> New(const UserSession& matchTemplate, const Json::List<PlayerData>& players);
    std::shared_ptr<MatchPlayer> GetData(const QString& playerID) const;
    std::shared_ptr<MatchPlayer> GetData(const PlayerData& player) const { return GetData(player.ID()); }

    QString ID() const { return _id.value_or(QString()); }
    QDateTime CreatedAt() const { return Json::UtcTime(createdAt); }
    void SetCreatedAt(const QDateTime& time) { createdAt = Json::ToMs(time); }
};

// An ordered set of match templates.
struct TournamentTemplate {
    std::optional<QString> name;
    Constants::TargetType target = Constants::TargetType::Single;
    std::vector<QString> matchTemplateIDs;
    std::optional<QString> _id;
    qint64 createdAt = 0;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("name", r.name);
        v("target", r.target);
        v("matchTemplateIDs", r.matchTemplateIDs);
        v("_id", r._id);
        v("createdAt", r.createdAt);
    }

    TournamentTemplate() = default;
    static std::shared_ptr<TournamentTemplate> New(const std::optional<QString>& name);
    // A duplicate with its own id, creation time and id list.
    static std::shared_ptr<TournamentTemplate> Duplicate(const TournamentTemplate& other);

    // The named match templates of the current user's library, in order; ids not found are
    // skipped, an id named twice yields its template twice.
    Json::List<UserSession> GetMatchTemplates() const;
    Json::List<UserSession> GetMatchTemplates(UserTemplates& library) const;

    QString ID() const { return _id.value_or(QString()); }
    QDateTime CreatedAt() const { return Json::UtcTime(createdAt); }
    void SetCreatedAt(const QDateTime& time) { createdAt = Json::ToMs(time); }
};

struct Tournament {
    std::optional<QString> templateID; // none for the container of a single match
    Json::List<Match> matches;
    std::optional<QString> _id;
    qint64 createdAt = 0;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("templateID", r.templateID);
        v("matches", r.matches);
        v("_id", r._id);
        v("createdAt", r.createdAt);
    }

    Tournament() = default;
    static std::shared_ptr<Tournament> New(const TournamentTemplate* tournamentTemplate);
    QString ID() const { return _id.value_or(QString()); }
    QDateTime CreatedAt() const { return Json::UtcTime(createdAt); }
    void SetCreatedAt(const QDateTime& time) { createdAt = Json::ToMs(time); }
};

// Everything the user played, in the order it ended.
struct History {
    Json::List<Tournament> tournaments;
    Json::List<Match> matches;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("tournaments", r.tournaments);
        v("matches", r.matches);
    }
    QString ToString() const { return Json::Pretty(*this); }
};

} // namespace Compete
