/*
 * Supplies what differs between the two sighting-in screens: which camera drives the run, which
 * centre a shot is measured against, where results are stored and how the screen is left. The base
 * run calls CountingCentre for each shot it may count, then Store once per finished distance. The
 * single target fills the portrait list and the board the landscaped list of the same sighting
 * session.
 */
#include "vision/sighting/CalibrationManager.h"

#include "data/hub/DataManager.h"
#include "ui/navigation/UIManager.h"
#include "vision/drivers/MultiTargetRender.h"
#include "vision/drivers/RenderCamera.h"
#include "vision/overlay/MultiTargetManipulator.h"
#include "vision/overlay/TargetManipulator.h"

#include <algorithm>
#include <cmath>

namespace {

bool OwnsBoardKit()
{
    const auto profile = DataManager::Instance()->UserData_Value();
    return profile && profile->proSystem;
}

} // namespace

CameraDriver* CalibrationManager::Driver() const
{
    return renderCamera;
}

// A hit counts up to and including the edge of the largest zone. With a largest share of 1,
// iRadius 50 and a scale of 2, the limit is 100 from the target's position. Without zones the
// limit is 0.
std::optional<QPointF> CalibrationManager::CountingCentre(const HitInfo& hit) const
{
    if (!targetCollider)
        return std::nullopt;
    double outer = 0;
    for (const TargetManipulator::Zone& zone : targetCollider->Zones())
        outer = std::max(outer, zone.share);
    const double radius = outer * targetCollider->iRadius * targetCollider->Scale();
    const QPointF centre = targetCollider->Position();
    if (std::hypot(hit.location.x() - centre.x(), hit.location.y() - centre.y()) > radius)
        return std::nullopt;
    return centre;
}

void CalibrationManager::Store(const CalibrationData& result)
{
    if (const auto sighting = Sighting())
        sighting->GetPortraitCalibrationData().push_back(result);
}

QString CalibrationManager::FinishedButtonText() const
{
    return Localisation::Text(OwnsBoardKit() ? continueButtonText : doneButtonText);
}

void CalibrationManager::OnComplete()
{
    // Must follow the last ShowLabel, which clears this flag through OnLabelsHidden.
    rangesComplete_ = true;
    emit labelChanged();
}

void CalibrationManager::StopSighting()
{
    // Returning before EndSighting keeps the session open, so the board run finds the same
    // distances and adds its own results.
    if (IsDone() && SightingUI() && OwnsBoardKit()) {
        // Saved together once the board is done too.
        UIManager::Instance()->LoadUIScreen(landscapedCalibrationScreen, std::function<void()>(), true);
        return;
    }
    if (IsDone() && SightingUI())
        DataManager::Instance()->EndSighting();
    UIManager::Instance()->UnloadTransientScreen();
}

CameraDriver* MultiTargetCalibrationManager::Driver() const
{
    return renderCamera;
}

// The hit is ignored because its place does not decide whether it counts. Without a located target
// there is no centre, so the shot is dropped.
std::optional<QPointF> MultiTargetCalibrationManager::CountingCentre(const HitInfo&) const
{
    const MultiTargetManipulator* board = renderCamera ? renderCamera->CurrentManipulator() : nullptr;
    if (!board || board->Targets().empty())
        return std::nullopt;
    const cv::Point3d& first = board->Targets().front().position;
    return QPointF(first.x, first.y);
}

void MultiTargetCalibrationManager::Store(const CalibrationData& result)
{
    if (const auto sighting = Sighting())
        sighting->GetLandscapedCalibrationData().push_back(result);
}

void MultiTargetCalibrationManager::StopSighting()
{
    if (IsDone() && SightingUI())
        DataManager::Instance()->EndSighting();
    UIManager::Instance()->UnloadTransientScreen();
}
