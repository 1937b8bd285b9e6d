/*
 * Feeds the compete standings, both live and at the end. During a board match,
 * CompeteMultiSessionStats listens to its engine and passes freshly parsed figures to the
 * standings card. At the end, MultiFinalChartController builds one card per match and then has the
 * wins table filled from the same tournament. All figures come from CompeteStatParser, so its sort
 * order decides the order of rows.
 */
#include "session/compete/FinalCharts.h"

#include "data/records/UserSession.h"
#include "platform/text/Localisation.h"
#include "session/compete/CompeteStatParser.h"
#include "session/compete/CompeteTexts.h"
#include "session/compete/RankingsDisplayController.h"
#include "session/compete/TournamentMultiSessionManager.h"

#include <QDebug>
#include <QVariantMap>

using namespace CompeteTexts;

// A tournament without matches still sets the title and signals, with an empty table.
void TournamentResultsChartController::ShowChart(const Compete::Tournament& tournament,
                                                 const Json::List<Compete::PlayerData>& players,
                                                 const QString& chartTitle)
{
    title = chartTitle;
    rows.clear();
    if (!tournament.matches.empty()) {
        auto stats = CompeteStatParser().Parse(tournament, int(players.size()));
        // The parser puts the second player first on a tie; this swap undoes that. With 2 wins
        // each it returns players 1, 0 and the table shows 0, 1. A clear leader is already first
        // and stays there.
        if (stats.size() == 2 && !(stats[0].wins > stats[1].wins))
            std::swap(stats[0], stats[1]);
        for (size_t i = 0; i < stats.size() && i < 2; ++i) {
            QVariantMap row;
            row[QStringLiteral("name")] = QStringLiteral("%1 %2").arg(i + 1).arg(PlayerName(stats[i].name));
            row[QStringLiteral("wins")] = QString::number(stats[i].wins);
            // So that a standings card can show the table as it is.
            row[QStringLiteral("total")] =
                FillTerm(QStringLiteral("COMPETE.WINS_FORMAT"), {QString::number(stats[i].wins)});
            row[QStringLiteral("player")] = stats[i].player;
            rows << row;
        }
    }
    emit shown();
}

void MultiFinalChartController::ShowMatches(const Compete::Tournament& tournament,
                                            const Json::List<Compete::PlayerData>& playerData)
{
    charts.clear();
    int count = 0;
    for (const auto& match : tournament.matches) {
        if (!match)
            continue;
        // Only matches that exist are counted, so the numbers in the titles have no gaps.
        ++count;
        // The card is a temporary used to work out the title and rows, which are copied into the
        // chart before it goes away.
        RankingsDisplayController card;
        card.Setup(playerData,
                   Localisation::Format(Localisation::Text("COMPETE.MATCH_RESULTS_FORMAT"), {QString::number(count)}));
        card.ShowStats(CompeteStatParser().Parse(*match));
        QVariantMap chart;
        chart[QStringLiteral("title")] = card.ChartTitle();
        chart[QStringLiteral("rows")] = card.Rows();
        charts << chart;
    }
    if (tournamentResultsChart)
        tournamentResultsChart->ShowChart(tournament, playerData, Localisation::Text("COMPETE.TOURNAMENT_RESULTS"));
    emit shown();
}

TournamentMultiSessionManager* CompeteMultiSessionStats::Engine() const
{
    return engine;
}

// The old engine's connections are dropped first, so that only the current engine drives the
// standings.
void CompeteMultiSessionStats::SetEngine(TournamentMultiSessionManager* value)
{
    if (engine == value)
        return;
    for (const auto& connection : connections)
        disconnect(connection);
    connections.clear();
    engine = value;
    if (engine) {
        connections << connect(engine, &TournamentMultiSessionManager::setupTraining, this,
                               &CompeteMultiSessionStats::SetupInitial);
        connections << connect(engine, &TournamentMultiSessionManager::updateUI, this,
                               &CompeteMultiSessionStats::UpdateUI);
    }
    emit engineChanged();
}

// Without a template the card still gets its players, but the name and badge settings keep their
// earlier values.
void CompeteMultiSessionStats::SetupInitial(const TemplatePointer& session,
                                            const Json::List<Compete::PlayerData>& players)
{
    if (ranks)
        ranks->Setup(players);
    if (!session)
        return;
    qDebug().noquote() << QStringLiteral("Vosk: Template Name: %1").arg(session->name);
    SetMode(session->gameMode, session);
}

// Takes the fastest-shot setting from the template's timer, so a value given through
// SetUsingShotTimer lasts only until the next call here.
void CompeteMultiSessionStats::SetMode(Constants::GameModeType mode, const TemplatePointer& session)
{
    matchName = session ? session->name : QString();
    separateShown = mode == Constants::GameModeType::RapidFire || mode == Constants::GameModeType::FreeForAll;
    if (ranks)
        ranks->separateBadges = separateShown;
    fastestShown = session && session->shotTimer.enabled();
    emit changed();
}

void CompeteMultiSessionStats::SetUsingShotTimer(bool shotTimerOn)
{
    fastestShown = shotTimerOn;
    emit changed();
}

// The whole match is parsed again on each update, so a repeated update cannot count a shot twice.
// A null match leaves the card as it was.
void CompeteMultiSessionStats::UpdateUI(const std::shared_ptr<Compete::Match>& match)
{
    if (ranks && match)
        ranks->ShowStats(CompeteStatParser().Parse(*match));
}
