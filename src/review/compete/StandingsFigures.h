#pragma once

#include "data/records/Compete.h"
#include "session/compete/CompeteStatParser.h"

#include <QVariantMap>

#include <map>

// What one two-player standings card of the statistics shows: the rows of the run screens' card
// (RankingsDisplayController: leader first, averages in "#.00", total points, the badges earned),
// each also with the player's total points and wins as numbers.
namespace StandingsFigures {

// The card of these figures. A player is named as the profile names that id now, or, when the
// profile no longer has it, by the name stored with the run.
QVariantMap Card(const QString& title, const std::vector<PlayerStats>& stats,
                 const Json::List<Compete::MatchPlayer>& players,
                 const std::map<QString, std::shared_ptr<Compete::PlayerData>>& profilePlayers);

} // namespace StandingsFigures
