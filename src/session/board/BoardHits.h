#pragma once

#include "data/records/HitInfo.h"

class MultiTargetManipulator;
class MultiTargetHitDetection;

// The target that decides a hit on a board: the first, in the overlays' order, whose zones score
// it; else the one whose centre is nearest, and the hit keeps 0. The hit takes its score and name.
// None without overlays.
const MultiTargetHitDetection* DecideTarget(const MultiTargetManipulator* overlays, HitInfo& hit,
                                            double* distance = nullptr);
