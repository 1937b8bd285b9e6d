/*
 * Folds stored match results into one PlayerStats per player. Each Parse runs the same path: Add
 * sums a sub-session into Totals and tracks the fastest shot and longest run of tens, Finish turns
 * the sums into averages, and Order sorts last. Averages come from the sums over all sub-sessions,
 * not from averaging averages. Null records are skipped throughout.
 */
#include "session/compete/CompeteStatParser.h"

#include <algorithm>

// Leaves the fastest shot, the run of tens, the wins and the place alone, so what was gathered
// before Finish survives it.
void PlayerStats::SetStats(const QString& playerName, float shotTime, float score, float points, int scoreTotal,
                           int shots, int pointsTotal)
{
    name = playerName;
    avgShotTime = shotTime;
    avgScore = score;
    avgPoints = points;
    totalScore = scoreTotal;
    totalShots = shots;
    totalPoints = pointsTotal;
}

void PlayerStats::SetHighestBulls(int highest)
{
    highestBulls = std::max(highestBulls, highest);
}

void PlayerStats::SetLowestShotTime(float lowest)
{
    lowestShotTime = std::min(lowestShotTime, lowest);
}

// Scores of 10, 10, 9, 10 fold a run of two at the nine and a run of one at the end, so the
// highest stays two. A null entry does not break a run.
void CompeteStatParser::ParseShots(const Json::List<HitInfo>& shots, PlayerStats& stats)
{
    // A run of tens ends with the list: each sub-session's hits are folded on their own.
    int run = 0;
    for (const auto& hit : shots) {
        if (!hit)
            continue;
        stats.SetLowestShotTime(hit->time);
        if (hit->score == HitInfo::MaxScore) {
            ++run;
        } else {
            stats.SetHighestBulls(run);
            run = 0;
        }
    }
    // Without this, a run that lasts to the final hit would never be counted.
    stats.SetHighestBulls(run);
}

void CompeteStatParser::Add(const Compete::MatchPlayerDetails& result, Totals& totals, PlayerStats& stats)
{
    totals.points += result.competePoints;
    totals.shots += result.noOfShots;
    totals.score += result.score;
    totals.seconds += result.timeElapsed;
    ParseShots(result.sessionHits, stats);
}

// Without shots the averages are 0 instead of a division by zero. Sub-sessions of 10 shots scoring
// 80 and 5 shots scoring 45 average 125 / 15, about 8.33, not the 8.5 between their own averages.
void CompeteStatParser::Finish(const QString& name, const Totals& totals, PlayerStats& stats)
{
    const bool shot = totals.shots > 0;
    const float shots = float(totals.shots);
    stats.SetStats(name, shot ? totals.seconds / shots : 0, shot ? float(totals.score) / shots : 0,
                   shot ? float(totals.points) / shots : 0, totals.score, totals.shots, totals.points);
}

void CompeteStatParser::Order(std::vector<PlayerStats>& stats, bool (*first)(const PlayerStats&, const PlayerStats&))
{
    // Two players: the first stays first only when strictly ahead.
    if (stats.size() == 2) {
        // On equal values neither is ahead, so the pair is swapped. Callers that want the first
        // player on top of a tie must swap back.
        if (!first(stats[0], stats[1]))
            std::swap(stats[0], stats[1]);
        return;
    }
    // Any other number of players keeps its input order on a tie.
    std::stable_sort(stats.begin(), stats.end(), first);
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
    std::vector<PlayerStats> stats;
    for (const auto& player : match.players) {
        if (!player)
            continue;
        PlayerStats s;
        Totals totals;
        for (const auto& result : player->details)
            if (result)
                Add(*result, totals, s);
        Finish(player->name.value_or(QString()), totals, s);
        // The place is noted before Order moves the entries; afterwards the index in the list no
        // longer tells who is who.
        s.player = int(stats.size());
        stats.push_back(s);
    }
    Order(stats, SortPlayers);
    return stats;
}

std::vector<PlayerStats> CompeteStatParser::Parse(const Compete::Match& match, int session) const
{
    std::vector<PlayerStats> stats;
    for (const auto& player : match.players) {
        if (!player)
            continue;
        PlayerStats s;
        Totals totals;
        // A sub-session out of range or not yet stored leaves the totals at zero, but the player
        // still gets an entry.
        if (session >= 0 && size_t(session) < player->details.size() && player->details[size_t(session)])
            Add(*player->details[size_t(session)], totals, s);
        Finish(player->name.value_or(QString()), totals, s);
        s.player = int(stats.size());
        stats.push_back(s);
    }
    Order(stats, SortPlayers);
    return stats;
}

std::vector<PlayerStats> CompeteStatParser::Parse(const Compete::Tournament& tournament, int numPlayers) const
{
    // Stats and totals run in parallel, indexed by the player's place in each match. A negative
    // count gives an empty list.
    std::vector<PlayerStats> stats(size_t(std::max(0, numPlayers)));
    std::vector<Totals> totals(stats.size());
    for (const auto& match : tournament.matches) {
        if (!match)
            continue;
        std::vector<int> points(stats.size(), 0);
        for (size_t i = 0; i < stats.size() && i < match->players.size(); ++i) {
            const auto& player = match->players[i];
            if (!player)
                continue;
            // The totals run over the whole tournament, so a match's own points are the
            // difference: 40 before and 65 after make 25 for this match.
            const int before = totals[i].points;
            for (const auto& result : player->details)
                if (result)
                    Add(*result, totals[i], stats[i]);
            points[i] = totals[i].points - before;
        }
        // A win needs strictly more points; a drawn match counts for neither player.
        if (points.size() >= 2 && match->players.size() >= 2) {
            if (points[0] > points[1])
                ++stats[0].wins;
            else if (points[1] > points[0])
                ++stats[1].wins;
        }
    }
    const auto first = tournament.matches.empty() ? nullptr : tournament.matches.front();
    for (size_t i = 0; i < stats.size(); ++i) {
        // If the first match is null or lacks this player, the name stays empty while the figures
        // are still filled in.
        const bool named = first && i < first->players.size() && first->players[i];
        Finish(named ? first->players[i]->name.value_or(QString()) : QString(), totals[i], stats[i]);
        stats[i].player = int(i);
    }
    Order(stats, SortPlayersByWins);
    return stats;
}

namespace {

// Searches the groups linearly instead of using a map, which keeps the ids in order of first
// appearance: A, B, A gives A with two records, then B with one. Records without a template id
// share one group.
template <typename Record>
std::vector<std::pair<QString, Json::List<Record>>> Group(const Json::List<Record>& records)
{
    std::vector<std::pair<QString, Json::List<Record>>> groups;
    for (const auto& record : records) {
        if (!record)
            continue;
        const QString id = record->templateID.value_or(QString());
        auto at = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == id; });
        if (at == groups.end()) {
            groups.emplace_back(id, Json::List<Record>{});
            // Adding a group may move the vector's storage, so the iterator is taken afresh.
            at = std::prev(groups.end());
        }
        at->second.push_back(record);
    }
    return groups;
}

} // namespace

CompeteStatParser::MatchGroups CompeteStatParser::DivideByTemplate(const Json::List<Compete::Match>& matches)
{
    return Group(matches);
}

CompeteStatParser::TournamentGroups
CompeteStatParser::DivideByTemplate(const Json::List<Compete::Tournament>& tournaments)
{
    return Group(tournaments);
}

// Two players without hits both hold NoShotTime and would compare as equal, hence the HasShotTime
// test. Against an opponent without hits, a real time passes.
bool CompeteStatParser::EarnsFastestShot(const PlayerStats& me, const PlayerStats& other)
{
    return me.totalScore > 0 && me.HasShotTime() && me.lowestShotTime <= other.lowestShotTime;
}

bool CompeteStatParser::EarnsMostTens(const PlayerStats& me, const PlayerStats& other)
{
    return me.highestBulls > 0 && me.highestBulls >= other.highestBulls;
}
