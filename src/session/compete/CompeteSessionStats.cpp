/*
 * Turns the engine's two signals into one display row per player. The setup signal builds the rows
 * with zero figures, and each later update recomputes them from the players' full results, so
 * nothing accumulates here between updates. Setup has to come first, because an update only fills
 * rows that already exist. Rows and players are matched by position.
 */
#include "session/compete/CompeteSessionStats.h"

#include "data/records/UserSession.h"
#include "platform/text/Localisation.h"
#include "session/compete/CompeteTexts.h"
#include "session/compete/TournamentSessionManager.h"

#include <QVariantMap>

using namespace CompeteTexts;

void CompeteSessionStats::SetEngine(TournamentSessionManager* value)
{
    // Setting the same engine again must not connect twice, or each shot would be handled twice.
    if (engine == value)
        return;
    for (const auto& connection : connections)
        disconnect(connection);
    connections.clear();
    engine = value;
    if (engine) {
        connections << connect(
            engine, &TournamentSessionManager::setupTraining, this,
            [this](const TemplatePointer& s, const Json::List<Compete::PlayerData>& p, int i) { SetupUI(s, p, i); });
        connections << connect(engine, &TournamentSessionManager::updateUI, this, &CompeteSessionStats::UpdateUI);
    }
    emit engineChanged();
}

void CompeteSessionStats::SetupUI(const TemplatePointer& match, const Json::List<Compete::PlayerData>& players, int)
{
    matchName = match ? FillTerm(matchNameFormat, {match->name}) : QString();
    rows.clear();
    for (size_t i = 0; i < players.size() && i < 2; ++i) {
        // The name is written into the player record itself, so others who hold that record see it
        // too.
        if (players[i] && players[i]->name.value_or(QString()).isEmpty())
            players[i]->name = QStringLiteral("Guest");
        QVariantMap row;
        row[QStringLiteral("name")] = Localisation::Format(
            nameFormat, {QString::number(i + 1), players[i] ? players[i]->name.value_or(QString()) : QString()});
        row[QStringLiteral("avgShotTime")] = FillTerm(avgShotTimeFormat, {TwoDecimals(0)});
        row[QStringLiteral("avgScore")] = TwoDecimals(0);
        row[QStringLiteral("total")] = FillTerm(totalScoreFormat, {Whole(0)});
        row[QStringLiteral("shots")] = 0;
        rows << row;
    }
    emit changed();
}

void CompeteSessionStats::UpdateUI(const Json::List<Compete::MatchPlayer>& players)
{
    for (size_t i = 0; i < players.size() && i < size_t(rows.size()); ++i) {
        if (!players[i])
            continue;
        int points = 0, shots = 0, score = 0, hits = 0;
        double seconds = 0;
        for (const auto& details : players[i]->details) {
            if (!details)
                continue;
            points += details->competePoints;
            shots += details->noOfShots;
            score += details->score;
            for (const auto& hit : details->sessionHits)
                if (hit) {
                    // Time is averaged over the recorded hits, score over the shots fired: 8 hits
                    // taking 12 seconds in 10 shots scoring 70 show 1.50 and 7.00.
                    seconds += hit->time;
                    ++hits;
                }
        }
        // A player without a shot keeps the zeros of the start.
        if (shots == 0)
            continue;
        // The map taken from the list is a copy, so it has to be stored back below for the change
        // to show.
        QVariantMap row = rows[qsizetype(i)].toMap();
        row[QStringLiteral("avgShotTime")] = FillTerm(avgShotTimeFormat, {TwoDecimals(hits ? seconds / hits : 0)});
        row[QStringLiteral("avgScore")] = TwoDecimals(double(score) / shots);
        row[QStringLiteral("total")] = FillTerm(totalScoreFormat, {Whole(points)});
        row[QStringLiteral("shots")] = shots;
        rows[qsizetype(i)] = row;
    }
    emit changed();
}
