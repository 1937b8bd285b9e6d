#pragma once

#include "data/records/Compete.h"
#include "session/compete/CompeteStatParser.h"

#include <QVariantMap>

#include <map>

// What one two-player standings card shows, as a screen binds it: a title and a row per player,
// leader first, with the average score and shot time in "#.00", the total points, and the badges
// the player earned (the fastest shot, the longest run of tens; equal values give both players
// the badge, and a player without a hit earns neither).
namespace StandingsFigures {

// "#.00": two decimals, and no leading zero when the whole part is zero (0.5 reads .50).
QString TwoDecimals(double value);

// The card of these figures. A player is named as the profile names that id now, or, when the
// profile no longer has it, by the name stored with the run.
QVariantMap Card(const QString& title, const std::vector<PlayerStats>& stats,
                 const Json::List<Compete::MatchPlayer>& players,
                 const std::map<QString, std::shared_ptr<Compete::PlayerData>>& profilePlayers);

} // namespace StandingsFigures
