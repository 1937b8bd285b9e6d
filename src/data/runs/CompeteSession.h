#pragma once

#include "data/records/Compete.h"
#include "data/records/Firearm.h"
#include "data/records/UserSession.h"

#include <memory>

// A match or tournament in progress: two players and their firearms, the match templates in play
// order, and the tournament record that collects one match per template.
struct CompeteSession : std::enable_shared_from_this<CompeteSession> {
    Json::List<Compete::PlayerData> players;
    Json::List<Firearm> firearms;
    Json::List<UserSession> templates;
    std::shared_ptr<Compete::Tournament> tournament;
    bool isTourney = false;
    bool active = true;

    static std::shared_ptr<CompeteSession> FromMatch(const std::shared_ptr<UserSession>& matchTemplate)
    {
        auto made = std::make_shared<CompeteSession>();
        made->tournament = Compete::Tournament::New(nullptr);
        made->templates = {matchTemplate};
        return made;
    }
    static std::shared_ptr<CompeteSession> FromTournament(const Compete::TournamentTemplate& tournamentTemplate)
    {
        auto made = std::make_shared<CompeteSession>();
        made->isTourney = true;
        made->tournament = Compete::Tournament::New(&tournamentTemplate);
        made->templates = tournamentTemplate.GetMatchTemplates();
        return made;
    }

    // Keep the list given and return this run, so that the two calls chain.
    std::shared_ptr<CompeteSession> SetPlayers(Json::List<Compete::PlayerData> value)
    {
        players = std::move(value);
        return shared_from_this();
    }
    std::shared_ptr<CompeteSession> SetFirearms(Json::List<Firearm> value)
    {
        firearms = std::move(value);
        return shared_from_this();
    }
    const Json::List<Compete::PlayerData>& GetPlayers() const { return players; }
    const Json::List<Firearm>& GetFirearms() const { return firearms; }
    const Json::List<UserSession>& GetTemplates() const { return templates; }
    std::shared_ptr<Compete::Tournament> GetTournament() const { return tournament; }
    bool IsTourney() const { return isTourney; }
    bool IsActive() const { return active; }
    void SetActive(bool value) { active = value; }
};
