/*
 * Turns players or their statistics into rows of ready-made texts for the standings card. Setup
 * gives rows with names only, while ShowStats replaces them with figures and compares the two
 * entries for the badges. With separateBadges set, the flags in the rows stay false and
 * ShowSeparateBadges names one winner for each badge instead. The shown signal makes bindings read
 * rows, title and winners again, so it is emitted after they are filled.
 */
#include "session/compete/RankingsDisplayController.h"

#include "platform/text/Localisation.h"
#include "session/compete/CompeteTexts.h"

#include <QVariantMap>

using namespace CompeteTexts;

QString RankingsDisplayController::NameLine(int place, const QString& name) const
{
    return Localisation::Format(nameFormat, {QString::number(place), name});
}

void RankingsDisplayController::Setup(const Json::List<Compete::PlayerData>& players)
{
    rows.clear();
    for (size_t i = 0; i < players.size() && i < 2; ++i) {
        QVariantMap row;
        // A null player still gets a row, with an empty name, so that row numbers keep matching
        // the players.
        row[QStringLiteral("name")] =
            NameLine(int(i) + 1, players[i] ? PlayerName(players[i]->name.value_or(QString())) : QString());
        row[QStringLiteral("player")] = int(i);
        rows << row;
    }
    fastestUser.clear();
    bullseyesUser.clear();
    emit shown();
}

void RankingsDisplayController::Setup(const Json::List<Compete::PlayerData>& players, const QString& title)
{
    // Set first, because the call below emits shown, which also announces chartTitle.
    chartTitle = title;
    Setup(players);
}

void RankingsDisplayController::ShowStats(const std::vector<PlayerStats>& stats)
{
    rows.clear();
    for (size_t i = 0; i < stats.size() && i < 2; ++i) {
        const PlayerStats& entry = stats[i];
        // As i is only 0 or 1, 1 - i is the other entry; a lone entry is compared with a default
        // PlayerStats.
        const PlayerStats* other = stats.size() > 1 ? &stats[1 - i] : nullptr;
        QVariantMap row;
        row[QStringLiteral("name")] = NameLine(int(i) + 1, PlayerName(entry.name));
        row[QStringLiteral("player")] = entry.player;
        if (compact) {
            row[QStringLiteral("total")] = FillTerm(totalScoreSmallFormat, {Whole(entry.totalPoints)});
        } else {
            row[QStringLiteral("avgScore")] = TwoDecimalsShort(entry.avgScore);
            row[QStringLiteral("avgTime")] = FillTerm(avgShotTimeLargeFormat, {TwoDecimalsShort(entry.avgShotTime)});
            row[QStringLiteral("total")] = FillTerm(totalScoreLargeFormat, {Whole(entry.totalPoints)});
        }
        // Equal values give the badge to both; a player without a hit never has the fastest shot.
        const PlayerStats none;
        row[QStringLiteral("fastest")] =
            !separateBadges && CompeteStatParser::EarnsFastestShot(entry, other ? *other : none);
        row[QStringLiteral("bulls")] =
            !separateBadges && CompeteStatParser::EarnsMostTens(entry, other ? *other : none);
        rows << row;
    }
    if (separateBadges)
        ShowSeparateBadges(stats);
    emit shown();
}

void RankingsDisplayController::ShowSeparateBadges(const std::vector<PlayerStats>& stats)
{
    // Cleared before the size check, so that fewer than two entries leave no earlier winner
    // standing.
    fastestUser.clear();
    bullseyesUser.clear();
    if (stats.size() < 2)
        return;
    const PlayerStats& a = stats[0];
    const PlayerStats& b = stats[1];
    // Nobody is named for a badge that nobody has earned.
    if (a.highestBulls > 0 || b.highestBulls > 0)
        bullseyesUser = PlayerName(a.highestBulls > b.highestBulls ? a.name : b.name);
    if (a.HasShotTime() || b.HasShotTime())
        fastestUser = PlayerName(a.lowestShotTime < b.lowestShotTime ? a.name : b.name);
    emit shown();
}
