/*
 * Builds a standings card by letting RankingsDisplayController make the rows, then setting the
 * name, points and wins in each; NameOf picks the name, going from the profile to the one stored
 * with the run and last to the one in the figures.
 */
#include "review/compete/StandingsFigures.h"

#include "session/compete/CompeteTexts.h"
#include "session/compete/RankingsDisplayController.h"

namespace StandingsFigures {

namespace {

QString NameOf(const PlayerStats& s, const Json::List<Compete::MatchPlayer>& players,
               const std::map<QString, std::shared_ptr<Compete::PlayerData>>& profilePlayers)
{
    // The index is checked before use: with two players, 0 and 1 pass, while -1 or 2 falls through
    // to s.name.
    if (s.player >= 0 && size_t(s.player) < players.size() && players[size_t(s.player)]) {
        const auto& stored = *players[size_t(s.player)];
        const auto known = profilePlayers.find(stored.playerID.value_or(QString()));
        if (known != profilePlayers.end() && known->second && known->second->name)
            return *known->second->name;
        return stored.name.value_or(s.name);
    }
    return s.name;
}

} // namespace

QVariantMap Card(const QString& title, const std::vector<PlayerStats>& stats,
                 const Json::List<Compete::MatchPlayer>& players,
                 const std::map<QString, std::shared_ptr<Compete::PlayerData>>& profilePlayers)
{
    // The run screens' standings card, named here as the profile names the players now.
    RankingsDisplayController card;
    card.ShowStats(stats);
    QVariantList rows = card.Rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Rows and figures are paired by position, so the rows have to come in the order of stats
        // and must not outnumber them.
        const PlayerStats& me = stats[size_t(i)];
        QVariantMap row = rows[i].toMap();
        row[QStringLiteral("name")] = CompeteTexts::PlayerName(NameOf(me, players, profilePlayers));
        row[QStringLiteral("points")] = me.totalPoints;
        row[QStringLiteral("wins")] = me.wins;
        rows[i] = row;
    }
    return {{QStringLiteral("title"), title}, {QStringLiteral("rows"), rows}};
}

} // namespace StandingsFigures
