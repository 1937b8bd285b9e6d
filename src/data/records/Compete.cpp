/*
 * Creates the competition records and follows the ids that tie them together. Records refer to
 * templates and players by id instead of holding them, so a match keeps its template's id and a
 * tournament template keeps a list of ids that is looked up in a library when needed. Results and
 * matches start out empty or with bare player entries, and callers fill them in afterwards.
 */
#include "data/records/Compete.h"

#include "data/records/UserProfile.h"
#include "data/records/UserSession.h"
#include "data/records/UserTemplates.h"

#include <QDebug>

namespace Compete {

std::shared_ptr<PlayerData> PlayerData::Local(const QString& name)
{
    auto made = std::make_shared<PlayerData>();
    made->_id = Json::NewGuid();
    made->name = name;
    made->_isLocal = true;
    return made;
}

std::shared_ptr<PlayerData> PlayerData::Registered(const UserProfile& profile)
{
    auto made = std::make_shared<PlayerData>();
    // The id and the local flag must be set before Update, whose guard would otherwise refuse the
    // profile and leave the name unset.
    made->_id = profile.id;
    made->_isLocal = false;
    made->Update(profile);
    return made;
}

void PlayerData::Update(const UserProfile& profile)
{
    if (_isLocal || _id != profile.id) {
        qCritical().noquote() << QStringLiteral("Mismatched profile; not updating!");
        return;
    }
    name = profile.name;
}

std::shared_ptr<MatchPlayerDetails> MatchPlayerDetails::New()
{
    auto made = std::make_shared<MatchPlayerDetails>();
    made->_id = Json::NewGuid();
    made->createdAt = Json::NowMs();
    return made;
}

std::shared_ptr<MatchPlayer> MatchPlayer::New(const PlayerData& player)
{
    auto made = std::make_shared<MatchPlayer>();
    made->playerID = player._id;
    made->name = player.name;
    return made;
}

std::shared_ptr<Match> Match::New(const UserSession& matchTemplate, const Json::List<PlayerData>& players)
{
    auto made = std::make_shared<Match>();
    made->_id = Json::NewGuid();
    made->createdAt = Json::NowMs();
    made->templateID = matchTemplate.id;
    // Null players are dropped, so the match can hold fewer entries than the list passed in; the
    // order is kept.
    for (const auto& player : players)
        if (player)
            made->players.push_back(MatchPlayer::New(*player));
    return made;
}

std::shared_ptr<MatchPlayer> Match::GetData(const QString& playerID) const
{
    // An entry without an id matches nothing, not even the empty string that ID() returns for a
    // player without one.
    for (const auto& player : players)
        if (player && player->playerID == playerID)
            return player;
    return nullptr;
}

std::shared_ptr<TournamentTemplate> TournamentTemplate::New(const std::optional<QString>& name)
{
    auto made = std::make_shared<TournamentTemplate>();
    made->_id = Json::NewGuid();
    made->createdAt = Json::NowMs();
    made->name = name;
    return made;
}

std::shared_ptr<TournamentTemplate> TournamentTemplate::Duplicate(const TournamentTemplate& other)
{
    auto made = New(other.name);
    made->target = other.target;
    made->matchTemplateIDs = other.matchTemplateIDs;
    return made;
}

Json::List<UserSession> TournamentTemplate::GetMatchTemplates(UserTemplates& library) const
{
    Json::List<UserSession> found;
    const auto folder = library.GetMatchTemplates();
    for (const QString& templateID : matchTemplateIDs) {
        // The outer loop over the ids sets the order of the result, and the break takes only the
        // first template with a given id. Ids B, A, B therefore give three entries, the first and
        // last being the same shared record of the library.
        for (const auto& candidate : folder->templates) {
            if (candidate && candidate->id == templateID) {
                found.push_back(candidate);
                break;
            }
        }
    }
    return found;
}

std::shared_ptr<Tournament> Tournament::New(const TournamentTemplate* tournamentTemplate)
{
    auto made = std::make_shared<Tournament>();
    made->_id = Json::NewGuid();
    made->createdAt = Json::NowMs();
    if (tournamentTemplate)
        made->templateID = tournamentTemplate->_id;
    return made;
}

} // namespace Compete
