/*
 * Builders that put a compete record together from the inside out: shots become a result, results
 * go into a player, players into a match and matches into a tournament. Only Result computes
 * anything, adding up its totals from the shots; the others take over the lists they are given.
 */
#pragma once

#include "data/records/Compete.h"

#include <initializer_list>
#include <utility>
#include <vector>

// Compete records made by hand, as the engines store them: a result per sub-session with its hits,
// a player per side, a match of a template.
namespace compete {

struct Shot {
    int score;
    float time;
    int points = -1; // -1: the score
};

inline std::shared_ptr<Compete::MatchPlayerDetails> Result(std::initializer_list<Shot> shots, float seconds)
{
    auto r = Compete::MatchPlayerDetails::New();
    // Given apart from the shots: their own times neither add up to it nor are checked against it.
    r->timeElapsed = seconds;
    for (const Shot& s : shots) {
        auto hit = std::make_shared<HitInfo>();
        hit->score = s.score;
        hit->time = s.time;
        // A negative value stands for the score, so 0 can still be given as real points: {8, 1.5f}
        // counts 8, {8, 1.5f, 0} counts none.
        hit->competePoints = s.points < 0 ? s.score : s.points;
        r->sessionHits.push_back(hit);
        r->score += hit->score;
        r->competePoints += hit->competePoints;
        ++r->noOfShots;
    }
    // Shots of 7 and 10 give 17 / 2 = 8.5; a result without shots gets 0 instead of a division by
    // zero.
    r->averageRating = r->noOfShots > 0 ? float(r->score) / float(r->noOfShots) : 0;
    return r;
}

inline std::shared_ptr<Compete::MatchPlayer> Player(const QString& id, const QString& name,
                                                    std::vector<std::shared_ptr<Compete::MatchPlayerDetails>> results)
{
    auto p = std::make_shared<Compete::MatchPlayer>();
    p->playerID = id;
    p->name = name;
    p->details = std::move(results);
    return p;
}

inline std::shared_ptr<Compete::Match> Match(const QString& templateID,
                                             std::vector<std::shared_ptr<Compete::MatchPlayer>> players)
{
    auto m = std::make_shared<Compete::Match>();
    m->_id = Json::NewGuid();
    m->createdAt = Json::NowMs();
    m->templateID = templateID;
    m->players = std::move(players);
    return m;
}

inline std::shared_ptr<Compete::Tournament> Tournament(const QString& templateID,
                                                       std::vector<std::shared_ptr<Compete::Match>> matches)
{
    auto t = std::make_shared<Compete::Tournament>();
    t->_id = Json::NewGuid();
    t->createdAt = Json::NowMs();
    t->templateID = templateID;
    t->matches = std::move(matches);
    return t;
}

} // namespace compete
