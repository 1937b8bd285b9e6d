#pragma once

#include "data/records/Compete.h"

#include <QString>

#include <map>
#include <vector>

// One player's figures over a match, a sub-session or a tournament. Held in memory only.
struct PlayerStats {
    // The fastest shot before any hit was seen: thirty days, so that no real shot is slower.
    static constexpr float NoShotTime = 2592000.0f;

    QString name;
    qint32 totalShots = 0;
    float avgShotTime = 0;
    float avgScore = 0;
    float avgPoints = 0;
    float lowestShotTime = NoShotTime;
    qint32 totalScore = 0;
    qint32 totalPoints = 0;
    qint32 highestBulls = 0;
    qint32 wins = 0;
    int player = -1; // the player's place in the match, from 0: the lists come sorted

    void SetStats(const QString& playerName, float shotTime, float score, float points, int scoreTotal, int shots,
                  int pointsTotal);
    void SetWins(int value) { wins = value; }
    // Keep the larger run of tens and the faster shot.
    void SetHighestBulls(int highest);
    void SetLowestShotTime(float lowest);

    QString GetName() const { return name; }
    float GetShotTime() const { return avgShotTime; }
    float GetAvgScore() const { return avgScore; }
    float GetAvgPoints() const { return avgPoints; }
    float GetLowestShotTime() const { return lowestShotTime; }
    int GetTotalShots() const { return totalShots; }
    int GetWins() const { return wins; }
    float GetScore() const { return float(totalScore); }
    float GetPoints() const { return float(totalPoints); }
    float GetHighestBulls() const { return float(highestBulls); }
    // Whether the player fired a scored hit at all: a fastest shot without one is no record.
    bool HasShotTime() const { return lowestShotTime < NoShotTime; }
};

// Turns stored compete records into one PlayerStats per player, and groups runs by template. The
// lists it returns are sorted: by points for a match, by wins for a tournament. A tie puts the
// player listed second first.
class CompeteStatParser {
public:
    // Of two players equal on points, the second of the match comes first.
    static bool SortPlayers(const PlayerStats& a, const PlayerStats& b) { return a.totalPoints > b.totalPoints; }
    static bool SortPlayersByWins(const PlayerStats& a, const PlayerStats& b) { return a.wins > b.wins; }

    std::vector<PlayerStats> Parse(const Compete::Match& match) const;
    // One sub-session (from 0); a player without a result there counts as without shots.
    std::vector<PlayerStats> Parse(const Compete::Match& match, int session) const;
    // Wins and totals of the first numPlayers players over every match; names from the first match.
    std::vector<PlayerStats> Parse(const Compete::Tournament& tournament, int numPlayers) const;
    static void ParseShots(const Json::List<HitInfo>& shots, PlayerStats& stats);
    // A player's compete points over the match.
    static int TotalPoints(const Compete::MatchPlayer& player);

    // Template id to its runs, in input order; the ids in order of first appearance.
    using MatchGroups = std::vector<std::pair<QString, Json::List<Compete::Match>>>;
    using TournamentGroups = std::vector<std::pair<QString, Json::List<Compete::Tournament>>>;
    static MatchGroups DivideByTemplate(const Json::List<Compete::Match>& matches);
    static TournamentGroups DivideByTemplate(const Json::List<Compete::Tournament>& tournaments);

    // The two badges of a standings card, each earned against the other player: the fastest shot
    // needs a scored hit, the longest run of tens a ten; equal values earn it for both.
    static bool EarnsFastestShot(const PlayerStats& me, const PlayerStats& other);
    static bool EarnsMostTens(const PlayerStats& me, const PlayerStats& other);

private:
    struct Totals {
        int points = 0, shots = 0, score = 0;
        float seconds = 0;
    };
    static void Add(const Compete::MatchPlayerDetails& result, Totals& totals, PlayerStats& stats);
    static void Finish(const QString& name, const Totals& totals, PlayerStats& stats);
    static void Order(std::vector<PlayerStats>& stats, bool (*first)(const PlayerStats&, const PlayerStats&));
};
