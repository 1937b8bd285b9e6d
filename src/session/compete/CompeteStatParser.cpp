#include "session/compete/CompeteStatParser.h"

#include <algorithm>

void PlayerStats::SetStats(const QString& value, float shotTime, float score, float points, int scoreTotal, int shots,
                           int pointsTotal)
{
    name = value;
    avgShotTime = shotTime;
    avgScore = score;
    avgPoints = points;
    totalScore = scoreTotal;
    totalShots = shots;
    totalPoints = pointsTotal;
}

namespace {

struct Sums {
    int points = 0;
    int shots = 0;
    int score = 0;
    double seconds = 0;

    void Add(const Compete::MatchPlayerDetails& details, PlayerStats& stats)
    {
        points += details.competePoints;
        shots += details.noOfShots;
        score += details.score;
        seconds += details.timeElapsed;
        CompeteStatParser::ParseShots(details.sessionHits, stats);
    }
    void Finish(const QString& name, PlayerStats& stats) const
    {
        const auto per = [this](double value) { return shots > 0 ? float(value / shots) : 0.0f; };
        stats.SetStats(name, per(seconds), per(score), per(points), score, shots, points);
    }
};

// The first entry goes first only when strictly ahead: equal players swap.
template <typename Key>
void SortStandings(std::vector<PlayerStats>& stats, Key key)
{
    if (stats.size() == 2 && !(key(stats[0]) > key(stats[1])))
        std::swap(stats[0], stats[1]);
    else if (stats.size() > 2)
        std::stable_sort(stats.begin(), stats.end(), [&](const auto& a, const auto& b) { return key(a) > key(b); });
}

} // namespace

void CompeteStatParser::ParseShots(const Json::List<HitInfo>& shots, PlayerStats& stats)
{
    int run = 0;
    for (const auto& hit : shots) {
        if (!hit)
            continue;
        stats.SetLowestShotTime(hit->time);
        if (hit->score == 10) {
            ++run;
        } else {
            stats.SetHighestBulls(run);
            run = 0;
        }
    }
    stats.SetHighestBulls(run);
}

int CompeteStatParser::TotalPoints(const Compete::MatchPlayer& player)
{
    int total = 0;
    for (const auto& details : player.details)
        if (details)
            total += details->competePoints;
    return total;
}

std::vector<PlayerStats> CompeteStatParser::Parse(const Compete::Match& match) const
{
    std::vector<PlayerStats> all;
    for (size_t i = 0; i < match.players.size(); ++i) {
        const auto& player = match.players[i];
        PlayerStats stats;
        stats.playerIndex = int(i);
        Sums sums;
        if (player)
            for (const auto& details : player->details)
                if (details)
                    sums.Add(*details, stats);
        sums.Finish(player ? player->name.value_or(QString()) : QString(), stats);
        all.push_back(stats);
    }
    SortStandings(all, [](const PlayerStats& s) { return s.totalPoints; });
    return all;
}

std::vector<PlayerStats> CompeteStatParser::Parse(const Compete::Match& match, int session) const
{
    std::vector<PlayerStats> all;
    for (size_t i = 0; i < match.players.size(); ++i) {
        const auto& player = match.players[i];
        PlayerStats stats;
        stats.playerIndex = int(i);
        Sums sums;
        if (player && session >= 0 && size_t(session) < player->details.size() && player->details[size_t(session)])
            sums.Add(*player->details[size_t(session)], stats);
        sums.Finish(player ? player->name.value_or(QString()) : QString(), stats);
        all.push_back(stats);
    }
    SortStandings(all, [](const PlayerStats& s) { return s.totalPoints; });
    return all;
}

std::vector<PlayerStats> CompeteStatParser::Parse(const Compete::Tournament& tournament, int numPlayers) const
{
    std::vector<PlayerStats> all;
    for (int i = 0; i < numPlayers; ++i) {
        PlayerStats stats;
        stats.playerIndex = i;
        Sums sums;
        QString name;
        int wins = 0;
        for (size_t m = 0; m < tournament.matches.size(); ++m) {
            const auto& match = tournament.matches[m];
            if (!match || int(match->players.size()) <= i || !match->players[size_t(i)])
                continue;
            const auto& player = *match->players[size_t(i)];
            if (m == 0)
                name = player.name.value_or(QString());
            for (const auto& details : player.details)
                if (details)
                    sums.Add(*details, stats);
            if (match->players.size() >= 2 && match->players[0] && match->players[1] && i < 2) {
                const int mine = TotalPoints(*match->players[size_t(i)]);
                const int theirs = TotalPoints(*match->players[size_t(1 - i)]);
                wins += mine > theirs ? 1 : 0;
            }
        }
        sums.Finish(name, stats);
        stats.SetWins(wins);
        all.push_back(stats);
    }
    SortStandings(all, [](const PlayerStats& s) { return s.wins; });
    return all;
}

namespace {
template <typename T>
std::map<QString, Json::List<T>> Group(const Json::List<T>& records)
{
    std::map<QString, Json::List<T>> groups;
    for (const auto& record : records)
        if (record)
            groups[record->templateID.value_or(QString())].push_back(record);
    return groups;
}
} // namespace

std::map<QString, Json::List<Compete::Match>>
CompeteStatParser::DivideByTemplate(const Json::List<Compete::Match>& matches) const
{
    return Group(matches);
}

std::map<QString, Json::List<Compete::Tournament>>
CompeteStatParser::DivideByTemplate(const Json::List<Compete::Tournament>& tournaments) const
{
    return Group(tournaments);
}
