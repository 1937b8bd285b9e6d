#pragma once

#include "vision/detection/MultiTargetDetection.h"
#include "vision/drivers/CameraDriver.h"
#include "vision/overlay/MultiTargetManipulator.h"

#include <QPointer>

#include <memory>
#include <vector>

// The camera driver of a board. The phone is turned with its top to the right, so the view shows
// its pictures a quarter turned. The board is located once per press of the take-picture button,
// which says whether it was found; while shooting, every picture is looked at for a dot, and a dot
// close to a recent shot is that shot still showing.
class MultiTargetRender : public CameraDriver {
    Q_OBJECT
    Q_PROPERTY(MultiTargetManipulator* circleTargetManipulator MEMBER circleTargetManipulator NOTIFY partsChanged)
    Q_PROPERTY(MultiTargetManipulator* humanoidTargetManipulator MEMBER humanoidTargetManipulator NOTIFY partsChanged)
    Q_PROPERTY(bool circleTargets READ CircleTargets WRITE SetCircleTargets NOTIFY partsChanged)
    Q_PROPERTY(MultiTargetManipulator* currentManipulator READ CurrentManipulator NOTIFY partsChanged)
    Q_PROPERTY(PictureOutcome pictureOutcome READ Outcome NOTIFY pictureTaken)
    Q_PROPERTY(QString pictureHint READ PictureHint NOTIFY pictureTaken)
    Q_PROPERTY(bool boardFound READ BoardFound NOTIFY pictureTaken)
    Q_PROPERTY(bool takesTouchHits READ TakesTouchHits CONSTANT)
    QML_ELEMENT

public:
    enum class PictureOutcome { None, Found, Failed };
    Q_ENUM(PictureOutcome)

    struct RecentHitData {
        cv::Point2d position;
        double time;
        double radius;
    };
    // A camera shot is suppressed this many dot radii around a recent one: a pulse drifts a little
    // while it lasts, and neighbouring targets lie many radii apart.
    static constexpr double SuppressionRadii = 2.0;

    explicit MultiTargetRender(QObject* parent = nullptr);
    ~MultiTargetRender() override;

    double shotDeadzoneDebugRadius = 1.0;
    MultiTargetManipulator* circleTargetManipulator = nullptr;
    MultiTargetManipulator* humanoidTargetManipulator = nullptr;

    // Locates the board in the newest picture and places the overlays of its kind.
    Q_INVOKABLE void TakePicture();
    Q_INVOKABLE void SetCircleTargets(bool circles);
    Q_INVOKABLE void OnSliderValueChange(double percent);
    // Raises the hit unless it is close to a recent one; `radius` is in world units.
    void TryTriggerHitEvent(const HitPointer& hit, double radius);
    // Developer builds, for a board without a laser: with two fingers or more down, as one lands,
    // every finger after the first is a shot where it touches. Points are in the view's item
    // coordinates.
    Q_INVOKABLE void TouchHits(const QVariantList& itemPoints);
    bool TakesTouchHits() const;

    bool CircleTargets() const { return circleTargets; }
    MultiTargetManipulator* CurrentManipulator() const;
    PictureOutcome Outcome() const { return outcome_; }
    QString PictureHint() const;
    bool BoardFound() const { return found_; }
    const std::vector<RecentHitData>& RecentHits() const { return recentHits; }

signals:
    void partsChanged();
    void pictureTaken();

protected:
    void CreateDetectors() override;
    void OnSourceOpened() override;
    void OnPicture() override;

private:
    void DetectHits();

    bool circleTargets = true;
    std::vector<RecentHitData> recentHits;
    std::unique_ptr<MultiTargetDetection> multiTargetDetection;
    PictureOutcome outcome_ = PictureOutcome::None;
    const char* hint_ = nullptr;
    bool found_ = false;
};
