#include "review/compete/StandingsFigures.h"

#include <QLocale>

namespace StandingsFigures {

QString TwoDecimals(double value)
{
    QString text = QLocale().toString(value, 'f', 2);
    const QString zero = QLocale().toString(0);
    if (text.startsWith(zero + QLocale().decimalPoint()))
        text.remove(0, zero.size());
    else if (text.startsWith(QLocale().negativeSign() + zero + QLocale().decimalPoint()))
        text.remove(QLocale().negativeSign().size(), zero.size());
    return text;
}

namespace {

QString NameOf(const PlayerStats& s, const Json::List<Compete::MatchPlayer>& players,
               const std::map<QString, std::shared_ptr<Compete::PlayerData>>& profilePlayers)
{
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
    QVariantList rows;
    for (size_t i = 0; i < stats.size() && i < 2; ++i) {
        const PlayerStats& me = stats[i];
        // Alone on a card, a player is measured against nobody: one without shots.
        const PlayerStats none;
        const PlayerStats& other = stats.size() > 1 ? stats[1 - i] : none;
        const bool fastest = CompeteStatParser::EarnsFastestShot(me, other);
        const bool tens = CompeteStatParser::EarnsMostTens(me, other);
        rows << QVariantMap{{QStringLiteral("place"), int(i) + 1},
                            {QStringLiteral("name"), NameOf(me, players, profilePlayers)},
                            {QStringLiteral("avgScore"), TwoDecimals(me.avgScore)},
                            {QStringLiteral("avgTime"), TwoDecimals(me.avgShotTime)},
                            {QStringLiteral("points"), me.totalPoints},
                            {QStringLiteral("wins"), me.wins},
                            {QStringLiteral("fastestBadge"), fastest},
                            {QStringLiteral("tensBadge"), tens}};
    }
    return {{QStringLiteral("title"), title}, {QStringLiteral("rows"), rows}};
}

} // namespace StandingsFigures
