#pragma once

// What the board game-mode tests share: a board template and a hit named after a target.

#include "data/records/HitInfo.h"
#include "data/records/UserSession.h"

#include <memory>

inline std::shared_ptr<UserSession> BoardTemplate(Constants::GameModeType mode, bool timer, int perFire = 1)
{
    auto session = UserSession::New(std::nullopt);
    session->target = Constants::TargetType::Multi1;
    session->gameMode = mode;
    session->shotTimer = timer ? UserSession::ShotTimer::Enabled(perFire, 1, 2) : UserSession::ShotTimer{};
    return session;
}

inline HitInfo HitOn(const QString& name, int score)
{
    HitInfo hit;
    hit.name = name;
    hit.score = score;
    return hit;
}
