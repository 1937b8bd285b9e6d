/*
 * Turns the board camera's pictures into hits and places the board's overlays on request. Outside
 * calibration, a new picture goes to the dot detector, and a dot found there becomes a hit that is
 * emitted unless it falls near a remembered one. Developer touches enter at that same filter.
 * Locating the board is separate: it runs when TakePicture is called, and its outcome stays stored
 * for the view to read.
 */
#include "vision/drivers/MultiTargetRender.h"

#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "vision/camera/CameraSource.h"

#include <QDebug>

#include <cmath>
#include <numbers>

MultiTargetRender::MultiTargetRender(QObject* parent) : CameraDriver(parent)
{
    SetTurned(true);
}

MultiTargetRender::~MultiTargetRender()
{
    // Done here, while this class's members and overrides still exist; by the time the base
    // destructor runs, they are gone.
    StopCamera();
}

void MultiTargetRender::CreateDetectors()
{
    multiTargetDetection = std::make_unique<MultiTargetDetection>();
}

void MultiTargetRender::OnSourceOpened()
{
    Source()->SetBoard(circleTargets ? BoardDesign::Kind::Circles : BoardDesign::Kind::Silhouettes);
}

void MultiTargetRender::SetCircleTargets(bool circles)
{
    if (circles == circleTargets)
        return;
    circleTargets = circles;
    // Without a source the choice is only stored, and OnSourceOpened hands it over later.
    if (Source())
        OnSourceOpened();
    emit partsChanged();
}

MultiTargetManipulator* MultiTargetRender::CurrentManipulator() const
{
    return circleTargets ? circleTargetManipulator : humanoidTargetManipulator;
}

void MultiTargetRender::OnSliderValueChange(double percent)
{
    currentZoom = percent;
    emit zoomChanged();
}

void MultiTargetRender::OnPicture()
{
    if (!calibration)
        DetectHits();
}

void MultiTargetRender::DetectHits()
{
    if (previewTexture.empty())
        return;
    double maxArea = 0;
    const auto dot = dotDetector.onCameraFrame(previewTexture, Reduction, maxArea);
    if (!dot)
        return;
    // The dot's radius in full-picture pixels, from the area it covers in the reduced picture.
    const double dotRadius = std::sqrt(maxArea / std::numbers::pi) * Reduction;
    // MakeShot moves the marker even if the hit is then suppressed. A dot of about 28 reduced
    // pixels has radius 3 there and 9 in the full picture, so the radius passed on is 18 picture
    // pixels in world units.
    TryTriggerHitEvent(MakeShot(*dot), PixelLengthToWorld(SuppressionRadii * dotRadius));
}

void MultiTargetRender::TryTriggerHitEvent(const HitPointer& hit, double radius)
{
    const double now = Frames().Now();
    const cv::Point2d at(hit->location.x(), hit->location.y());
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = recentHits.size(); i-- > 0;) {
        const RecentHitData& recent = recentHits[i];
        // With a delay of 0.5, a hit at 10.0 still blocks at 10.5 and is forgotten after that.
        if (now > recent.time + shotDelay) {
            recentHits.erase(recentHits.begin() + std::ptrdiff_t(i));
            continue;
        }
        const cv::Point2d d = recent.position - at;
        // The remembered hit's radius decides, not the new one's. A suppressed hit does not renew
        // the time, so a dot that outlasts the delay counts again.
        if (recent.radius * recent.radius > d.dot(d))
            return;
    }
    recentHits.push_back({at, now, radius});
    emit hitDetected(hit);
}

bool MultiTargetRender::TakesTouchHits() const
{
    return Runtime::Current().IsDeveloperBuild();
}

void MultiTargetRender::TouchHits(const QVariantList& itemPoints)
{
    if (!TakesTouchHits() || !running || calibration || itemPoints.size() < 2)
        return;
    // Starts at 1 because the first finger only arms the others: three points give up to two hits.
    for (qsizetype i = 1; i < itemPoints.size(); ++i) {
        const QPointF screen = ItemToScreen(itemPoints[i].toPointF());
        const cv::Point3d world = MainCamera().ScreenToWorldPoint({screen.x(), screen.y(), 0});
        TryTriggerHitEvent(MakeShotAt(world), shotDeadzoneDebugRadius);
    }
}

void MultiTargetRender::TakePicture()
{
    MultiTargetManipulator* overlays = CurrentManipulator();
    if (!overlays || !multiTargetDetection) {
        qWarning().noquote() << QStringLiteral("The board has no overlays to place");
        return;
    }
    // The picture as it is now, not the one that arrived before the press.
    if (Source() && Source()->HasPicture())
        previewTexture = Source()->TakePicture(true);
    try {
        const auto& targets = multiTargetDetection->DetectMultiTarget(previewTexture, circleTargets);
        overlays->PlaceTargets(targets, *this);
        outcome_ = PictureOutcome::Found;
        // Stays true after a later failure, whereas outcome_ describes the latest attempt.
        found_ = true;
        hint_ = nullptr;
    } catch (const BoardNotFound& failure) {
        qInfo().noquote() << QStringLiteral("The board was not located: %1").arg(QString::fromUtf8(failure.what()));
        outcome_ = PictureOutcome::Failed;
        hint_ = failure.hint;
    }
    emit pictureTaken();
}

QString MultiTargetRender::PictureHint() const
{
    if (outcome_ == PictureOutcome::Found)
        return Localisation::Text("BOARD.FOUND");
    return hint_ ? Localisation::Text(hint_) : QString();
}
