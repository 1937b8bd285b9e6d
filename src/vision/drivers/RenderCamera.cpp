/*
 * Drives the camera for one target in two modes. While calibrating, pictures are searched for the
 * target as long as the overlay is auto-targeting, and the finding goes to the overlay. Otherwise
 * they are searched for a laser dot, and each shot starts a pause before the next search. The
 * chosen paper type selects the target search and is also passed to the source and the overlay.
 */
#include "vision/drivers/RenderCamera.h"

#include "platform/runtime/Runtime.h"
#include "vision/camera/CameraSource.h"
#include "vision/overlay/TargetManipulator.h"

#include <opencv2/core/utils/logger.hpp>

RenderCamera::RenderCamera(QObject* parent) : CameraDriver(parent) {}

RenderCamera::~RenderCamera()
{
    StopCamera();
}

void RenderCamera::OnDisable()
{
    StopCamera();
}

void RenderCamera::CreateDetectors()
{
    targetDetector = std::make_unique<TargetDetector>();
    // OpenCV's log level is global, so this affects its use in the whole process.
    if (Runtime::Current().IsDeveloperBuild())
        cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_DEBUG);
}

void RenderCamera::OnSourceOpened()
{
    Source()->SetPaper(targetType);
}

void RenderCamera::OnPicture()
{
    if (calibration)
        LocateTarget();
    else
        DetectHits();
}

void RenderCamera::LocateTarget()
{
    if (previewTexture.empty() || !targetDetector)
        return;
    if (!targetManipulator || !targetManipulator->isAutoTargeting())
        return;
    std::optional<TargetInfo> info;
    if (targetType == SingleTargetType::Grey) {
        info = targetDetector->DetectTargetGrey(previewTexture);
        // A search that found nothing does not move the overlay.
        if (info->IsEmpty())
            info.reset();
    } else {
        info = targetDetector->DetectTargetWhite(previewTexture);
    }
    // Called even when the grey search found nothing: info is then empty, but the overlay still
    // receives the picture.
    targetManipulator->AutoTarget(info, scaleX, scaleY, previewTexture.rows, bottomLeft, previewTexture);
}

void RenderCamera::DetectHits()
{
    if (previewTexture.empty())
        return;
    // After a shot at 12.0 with a delay of 0.5, a picture handled at 12.4 is skipped and one at
    // 12.5 is searched.
    if (Frames().Now() < nextShotTime)
        return;
    const auto dot = dotDetector.onCameraFrame(previewTexture, Reduction);
    if (!dot)
        return;
    // Set before the signal, so directly connected slots already see the new time.
    nextShotTime = Frames().Now() + shotDelay;
    emit hitDetected(MakeShot(*dot));
}

void RenderCamera::OnSliderValueChange(double percent)
{
    currentZoom = percent;
    emit zoomChanged();
    if (Source()) {
        ApplyZoom();
        // The detector is null until CreateDetectors has run, and the slider may move earlier.
        if (targetDetector)
            targetDetector->OnZoomChange();
    }
}

void RenderCamera::SetCameraLocks(bool lockFlag)
{
    // A lock request made without a source is dropped, not remembered as the paper type is.
    if (!Source()) {
        qWarning() << "Device not Set";
        return;
    }
    Source()->SetLocks(lockFlag);
}

void RenderCamera::SetSingleTargetType(int type)
{
    // Any number other than Grey's becomes White, so targetType holds one of these two.
    targetType = type == int(SingleTargetType::Grey) ? SingleTargetType::Grey : SingleTargetType::White;
    qInfo().noquote() << QStringLiteral("Paper: %1%2")
                             .arg(targetType == SingleTargetType::Grey ? QStringLiteral("grey")
                                                                       : QStringLiteral("white"),
                                  Source() ? QString() : QStringLiteral(" (before the camera)"));
    if (targetManipulator)
        targetManipulator->SetMode(targetType);
    if (Source())
        Source()->SetPaper(targetType);
    emit targetTypeChanged();
}

TargetManipulator* RenderCamera::GetTargetManipulator() const
{
    return targetManipulator;
}

void RenderCamera::SetTargetManipulator(TargetManipulator* manipulator)
{
    targetManipulator = manipulator;
    // The manipulator gets a pointer to this driver's own member, which is valid only as long as
    // the driver lives.
    if (manipulator)
        manipulator->SetViewCamera(&mainCamera);
    emit targetManipulatorChanged();
}
