/*
 * Holds the data of one competition between two players while it is run. Load must succeed first:
 * it takes the current competition from the data hub, keeps the playable match templates and gives
 * the tournament a fresh match record for each of them. The other methods then read those records
 * by match or player index, and SwapOrder keeps the player order the same in the player list and
 * the match records. Store ends the competition through the hub, and Leave opens another screen.
 */
#include "session/compete/CompeteRun.h"

#include "data/hub/DataManager.h"
#include "data/runs/CompeteSession.h"
#include "platform/runtime/Runtime.h"
#include "session/audio/SessionSounds.h"
#include "session/compete/CompeteStatParser.h"
#include "session/compete/CompeteTexts.h"
#include "session/compete/PlayerOrder.h"
#include "ui/navigation/UIManager.h"

#include <QDebug>

#include <algorithm>

bool CompeteRun::Load(const std::function<bool(const UserSession&)>& playable, PlayerOrder* order)
{
    auto* hub = DataManager::Instance();
    session = hub ? hub->GetCurrentCompetition() : nullptr;
    // The competition must be active, have exactly two players and carry a tournament record,
    // since the code below uses that record without checking it again.
    if (!session || !session->active || session->players.size() != 2 || !session->tournament) {
        qCritical().noquote() << QStringLiteral("No competition of two players to run");
        return false;
    }
    templates.clear();
    // Empty entries and matches this screen cannot play are dropped, so a match index counts the
    // kept templates: if the first of three is dropped, index 0 is the second.
    for (const auto& matchTemplate : session->templates)
        if (matchTemplate && playable(*matchTemplate))
            templates.push_back(matchTemplate);
    if (templates.empty()) {
        qWarning().noquote() << QStringLiteral("None of the competition's matches can be shot on this screen");
        return false;
    }
    players = session->players;
    if (order)
        order->SetPlayers(players);
    // Emptied first, so that a template found by an earlier Load cannot lend its name to this
    // tournament.
    tournamentTemplate.reset();
    if (const auto library = hub->Templates->Value(); library && session->tournament->templateID)
        for (const auto& candidate : library->tournaments)
            if (candidate && candidate->_id == session->tournament->templateID) {
                tournamentTemplate = candidate;
                break;
            }
    // Earlier match records are discarded and rebuilt in the order of the kept templates, so one
    // index fits both lists. The failing checks above return before this and leave the records
    // alone.
    session->tournament->matches.clear();
    for (const auto& matchTemplate : templates)
        session->tournament->matches.push_back(Compete::Match::New(*matchTemplate, players));
    return true;
}

std::shared_ptr<Compete::Tournament> CompeteRun::tournament() const
{
    return session ? session->tournament : nullptr;
}

std::shared_ptr<Compete::Match> CompeteRun::Match(int index) const
{
    const auto record = tournament();
    // An index outside the matches gives null, so callers can ask for a match past the last one.
    return record && index >= 0 && index < int(record->matches.size()) ? record->matches[size_t(index)] : nullptr;
}

bool CompeteRun::IsTourney() const
{
    return session && session->isTourney;
}

QString CompeteRun::TournamentName() const
{
    return IsTourney() && tournamentTemplate ? tournamentTemplate->name.value_or(QString()) : QString();
}

void CompeteRun::SwapOrder()
{
    // The list and the match records are reversed together, so that player 0 stays the same person
    // in both. A second call restores the first order.
    std::reverse(players.begin(), players.end());
    if (const auto record = tournament())
        for (const auto& match : record->matches)
            if (match)
                std::reverse(match->players.begin(), match->players.end());
}

int CompeteRun::Winner(const Compete::Match& match) const
{
    const auto total = [&](size_t i) {
        // A player missing from the match counts as 0 points.
        return i < match.players.size() && match.players[i] ? CompeteStatParser::TotalPoints(*match.players[i]) : 0;
    };
    // Player 0 wins only with strictly more points: 31 to 30 gives 0, while 30 to 30 gives 1. The
    // result is a position in the match's current player order, so it changes meaning after
    // SwapOrder.
    return total(1) < total(0) ? 0 : 1;
}

void CompeteRun::PlayVictory(SessionSounds* sounds, int matchIndex) const
{
    if (!sounds)
        return;
    // The last match gets the tournament's victory sound in place of the match's, not both.
    if (IsLastMatch(matchIndex))
        sounds->PlayTournamentVictory();
    else
        sounds->PlayMatchVictory();
}

QString CompeteRun::Name(int player) const
{
    // An index out of range or an empty player entry is passed on as an empty name, so PlayerName
    // decides what is shown.
    return CompeteTexts::PlayerName(player >= 0 && size_t(player) < players.size() && players[size_t(player)]
                                        ? players[size_t(player)]->name.value_or(QString())
                                        : QString());
}

QStringList CompeteRun::Names() const
{
    QStringList names;
    for (int i = 0; i < int(players.size()); ++i)
        names << Name(i);
    return names;
}

QFuture<bool> CompeteRun::Store() const
{
    auto* hub = DataManager::Instance();
    // Without a hub the caller still gets a finished future, holding false, and need not handle a
    // missing one.
    return hub ? hub->EndCompetition() : QtFuture::makeReadyFuture(false);
}

void CompeteRun::Leave(const QString& scene)
{
    // The registration is checked before the instance is asked for, so where no UIManager is
    // registered the call does nothing.
    if (Runtime::Current().Services().HasTemplate(QStringLiteral("UIManager")))
        UIManager::Instance()->LoadUIScreen(scene, std::function<void()>{}, false);
}
