#pragma once

#include "data/records/Compete.h"

#include <QString>

#include <map>
#include <vector>

// One player's figures over a match, one of its sub-sessions or a tournament.
struct PlayerStats {
    // A fastest shot that no hit has set: thirty days.
    static constexpr float NoShotTime = 2592000.0f;

    QString name;
    int playerIndex = 0; // the player's place in the match, whatever the order of the standings
    qint32 totalShots = 0;
    float avgShotTime = 0;
    float avgScore = 0;
    float avgPoints = 0;
    float lowestShotTime = NoShotTime;
    qint32 totalScore = 0;
    qint32 totalPoints = 0;
    qint32 highestBulls = 0;
    qint32 wins = 0;

    void SetStats(const QString& name, float avgShotTime, float avgScore, float avgPoints, int totalScore,
                  int totalShots, int totalPoints);
    void SetWins(int value) { wins = value; }
    void SetHighestBulls(int highest) { highestBulls = std::max(highestBulls, highest); }
    void SetLowestShotTime(float lowest) { lowestShotTime = std::min(lowestShotTime, lowest); }
    bool HasShotTime() const { return lowestShotTime < NoShotTime; }
};

// Turns the compete records into one PlayerStats per player, in the order of the standings: more
// points (or, for a tournament, more wins) first, and of two equal players the one listed second.
class CompeteStatParser {
public:
    std::vector<PlayerStats> Parse(const Compete::Match& match) const;
    // One sub-session (from 0); a player without a result for it has no figures.
    std::vector<PlayerStats> Parse(const Compete::Match& match, int session) const;
    std::vector<PlayerStats> Parse(const Compete::Tournament& tournament, int numPlayers) const;
    // The fastest shot and the longest run of tens of one list of hits.
    static void ParseShots(const Json::List<HitInfo>& shots, PlayerStats& stats);

    // A player's compete points over the match.
    static int TotalPoints(const Compete::MatchPlayer& player);

    std::map<QString, Json::List<Compete::Match>> DivideByTemplate(const Json::List<Compete::Match>& matches) const;
    std::map<QString, Json::List<Compete::Tournament>>
    DivideByTemplate(const Json::List<Compete::Tournament>& tournaments) const;
};
