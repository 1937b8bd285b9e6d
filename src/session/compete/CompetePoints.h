#pragma once

#include "session/engine/ShootingCore.h"

// The points of a compete shot: its score, plus a time bonus when the shot timer runs. The bonus is
// worked in single precision, in this order, and rounded halves to even: with 10 s and 5 points a
// shot 1 s after FIRE earns 4 more, 5 s after 2.
inline int CompetePoints(int score, float time, float maxShotTime, int maxBonus, bool timed)
{
    if (!timed || score < 1 || maxShotTime <= 0)
        return score;
    const float bonus = (maxShotTime - time) / maxShotTime * float(maxBonus);
    return score + ShootingCore::RoundHalfEven(double(bonus));
}
