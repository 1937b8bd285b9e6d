/*
 * Asks each target's detector about a hit and settles on one target, keeping the nearest so far as
 * a fallback.
 */
#include "session/board/BoardHits.h"

#include "vision/overlay/MultiTargetHitDetection.h"
#include "vision/overlay/MultiTargetManipulator.h"

#include <limits>

const MultiTargetHitDetection* DecideTarget(const MultiTargetManipulator* overlays, HitInfo& hit, double* distance)
{
    if (!overlays)
        return nullptr;
    const MultiTargetHitDetection* decided = nullptr;
    double nearest = std::numeric_limits<double>::infinity();
    for (const MultiTargetHitDetection* zones : overlays->HitDetectors()) {
        const HitTargetInfo answer = zones->ProcessShot(hit);
        // A score ends the search even if an earlier target was nearer.
        if (answer.score > 0) {
            hit.score = answer.score;
            hit.name = answer.name;
            nearest = answer.distance;
            decided = zones;
            break;
        }
        // Strictly nearer, so the earlier target wins a tie.
        if (answer.distance < nearest) {
            nearest = answer.distance;
            hit.name = zones->Target().name;
            decided = zones;
        }
    }
    // Stays infinite when there are no detectors.
    if (distance)
        *distance = nearest;
    return decided;
}
