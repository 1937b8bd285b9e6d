/*
 * Turns match and tournament records into the texts of the countdown screens. SetupUI fills the
 * base texts from a template and the players, and the ShowStats overloads pass parsed standings to
 * the rankings display when there is one. The board version adds the round, the lighting and the
 * tournament chart, and overrides UpdateMatchName, which the base methods call, so the round must
 * be set before they run.
 */
#include "session/compete/CompeteCountdownTexts.h"

#include "data/records/UserSession.h"
#include "data/text/StringConversions.h"
#include "platform/text/Localisation.h"
#include "session/audio/AudioManager.h"
#include "session/compete/CompeteStatParser.h"
#include "session/compete/CompeteTexts.h"
#include "session/compete/RankingsDisplayController.h"

using namespace CompeteTexts;

CompeteCountdownTexts::CompeteCountdownTexts(QObject* parent) : CountdownTransition(parent) {}

void CompeteCountdownTexts::Start()
{
    // The compete sounds unless the engine gave others.
    if (!Sounds())
        if (auto* audio = AudioManager::Instance())
            SetSounds(audio->GetCompeteSounds());
}

void CompeteCountdownTexts::SetRanks(RankingsDisplayController* value)
{
    ranks = value;
    emit partsChanged();
}

void CompeteCountdownTexts::SetupUI(const TemplatePointer& matchTemplate,
                                    const Json::List<Compete::PlayerData>& players, int index,
                                    const QString& tournament)
{
    // Without a template the earlier texts stay as they are and no signal is sent.
    if (!matchTemplate)
        return;
    matchName = matchTemplate->name;
    tournamentName = tournament;
    playerIndex = index;
    UpdateMatchName();
    drillText = matchTemplate->drill.value_or(QString());
    QStringList names;
    // A missing player still adds an entry, so positions in the names match positions in the
    // players and the index below picks the right one.
    for (const auto& player : players)
        names << PlayerName(player ? player->name.value_or(QString()) : QString());
    // A negative index joins the names with commas; an index past the end gives an empty text.
    usernameText = index < 0 ? names.join(QStringLiteral(", ")) : names.value(index);
    if (ranks)
        ranks->Setup(players);
    tournamentNameText = tournament.isEmpty() ? QString() : Localisation::Format(tournamentNameFormat, {tournament});
    const auto& timer = matchTemplate->shotTimer;
    timerText = timer.enabled() ? FillTerm(tournamentTimerFormat,
                                           {QString::number(timer.shots()), QString::number(timer.timerBounds().x()),
                                            QString::number(timer.timerBounds().y())})
                                : FillTerm(tournamentNoTimer, {});
    rangeText =
        FillTerm(tournamentRangeFormat, {QString::number(matchTemplate->distanceLowerBound),
                                         QString::number(matchTemplate->distanceUpperBound),
                                         StringConversions::ToString(matchTemplate->distanceUnit, true, false)});
    emit textsChanged();
}

void CompeteCountdownTexts::UpdateMatchName()
{
    matchNameText = FillTerm(matchNameFormat, {matchName});
    emit textsChanged();
}

void CompeteCountdownTexts::ShowStats(const Compete::Match& match)
{
    if (ranks)
        ranks->ShowStats(CompeteStatParser().Parse(match));
    // Runs even without a rankings display, since the round in the name may have changed.
    UpdateMatchName();
}

void CompeteCountdownTexts::ShowStats(const Compete::Match& match, int session)
{
    if (ranks)
        ranks->ShowStats(CompeteStatParser().Parse(match, session));
    UpdateMatchName();
}

void CompeteCountdownTexts::ShowStats(const Compete::Tournament& tournament)
{
    // A tournament without matches leaves the standings already on display.
    if (ranks && !tournament.matches.empty())
        ranks->ShowStats(CompeteStatParser().Parse(tournament, 2));
}

// Has to be called before SetupBoard, which reads both values to choose the tournament name.
void CompeteCountdown::isATournament(bool isTourney, const QString& name)
{
    isTournament = isTourney;
    boardTournamentName = name;
    emit textsChanged();
}

void CompeteCountdown::SetupBoard(const TemplatePointer& matchTemplate, const Json::List<Compete::PlayerData>& players)
{
    // Reset before SetupUI, because that call builds the match name through the override below and
    // would otherwise show the last match's round.
    roundNumber = 1;
    SetupUI(matchTemplate, players, -1, isTournament ? boardTournamentName : QString());
    lightingText = matchTemplate ? StringConversions::GetLightingString(*matchTemplate) : QString();
    emit textsChanged();
}

void CompeteCountdown::ShowMatchStats(const Compete::Match& match)
{
    // With two results stored for the first player the coming round is 3; with no players, or an
    // empty first entry, it is 1. This comes before ShowStats, which rebuilds the match name from
    // it.
    roundNumber = match.players.empty() || !match.players[0] ? 1 : int(match.players[0]->details.size()) + 1;
    ShowStats(match);
}

void CompeteCountdown::ShowStats(const Compete::Tournament& tournament, const Json::List<Compete::PlayerData>& players)
{
    // These standings go to the tournament chart, not to the rankings display that the inherited
    // overloads use.
    if (trcc)
        trcc->ShowChart(tournament, players, Localisation::Text(tournamentRankings));
}

void CompeteCountdown::SetTimer(int seconds, bool withStats)
{
    // The panel is chosen before the countdown is set, so the screen already knows whether to show
    // standings.
    ShowStatsPanel(withStats);
    CountdownCore::SetTimer(seconds);
}

void CompeteCountdown::ShowStatsPanel(bool flag)
{
    showingStats = flag;
    emit textsChanged();
}

void CompeteCountdown::UpdateMatchName()
{
    // The first round goes unnumbered; from round 2 on the number is added to the name.
    matchNameText = roundNumber < 2 ? FillTerm(tournamentMatchFormat, {matchName})
                                    : FillTerm(tournamentMatchRoundFormat, {matchName, QString::number(roundNumber)});
    emit textsChanged();
}
