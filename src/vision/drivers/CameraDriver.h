#pragma once

#include "platform/runtime/Component.h"
#include "vision/camera/CameraSource.h"
#include "vision/detection/DotDetector.h"
#include "vision/drivers/HitInfo.h"
#include "vision/drivers/ViewCamera.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <opencv2/core/mat.hpp>

// What the camera drivers of the single target and of the board share: starting the camera, showing
// its pictures, the mapping from picture pixels to world points, the zoom, the hit marker and the hit
// event. Every camera picture is handled once, in the first frame after it arrived.
class CameraDriver : public Component {
    Q_OBJECT
    Q_PROPERTY(QSizeF viewSize READ ViewSize WRITE SetViewSize NOTIFY layoutChanged)
    Q_PROPERTY(QRectF pictureRect READ PictureRect NOTIFY layoutChanged)
    Q_PROPERTY(double cropZoom READ CropZoom NOTIFY layoutChanged)
    Q_PROPERTY(QObject* videoSink READ VideoSink WRITE SetVideoSink NOTIFY videoSinkChanged)
    Q_PROPERTY(bool running MEMBER running NOTIFY flagsChanged)
    Q_PROPERTY(bool calibration MEMBER calibration NOTIFY flagsChanged)
    Q_PROPERTY(double shotDelay MEMBER shotDelay NOTIFY flagsChanged)
    Q_PROPERTY(double currentZoom READ CurrentZoom NOTIFY zoomChanged)
    Q_PROPERTY(bool cameraActive READ IsCameraActive NOTIFY stateChanged)
    Q_PROPERTY(bool simulated READ IsSimulated NOTIFY stateChanged)
    Q_PROPERTY(QString message READ Message NOTIFY stateChanged)
    Q_PROPERTY(QPointF shotPosition READ ShotPosition NOTIFY shotMoved)
    Q_PROPERTY(bool shotShown READ IsShotShown NOTIFY shotMoved)
    // Degrees clockwise that the view turns the camera's pictures to show them.
    Q_PROPERTY(int pictureTurn READ PictureTurn CONSTANT)
    QML_ANONYMOUS

public:
    static constexpr int Reduction = 3;

    explicit CameraDriver(QObject* parent = nullptr);
    ~CameraDriver() override;

    bool running = false;
    bool calibration = false;
    double shotDelay = 0.0;

    Q_INVOKABLE void RunCamera();
    Q_INVOKABLE void KillCamera();
    Q_INVOKABLE void SetMode(bool calibrate);
    Q_INVOKABLE void BeginSession() {}
    // A click on the view of the simulated range: a laser dot there.
    Q_INVOKABLE void FireAt(QPointF itemPoint);
    // World points and lengths in the view's own item coordinates, y down, for drawing.
    Q_INVOKABLE QPointF WorldToItem(QPointF world) const;
    Q_INVOKABLE double WorldLengthToItem(double length) const { return length * mainCamera.Unit(); }
    Q_INVOKABLE QPointF ItemToScreen(QPointF item) const { return {item.x(), viewSize_.height() - item.y()}; }

    QSizeF ViewSize() const { return viewSize_; }
    void SetViewSize(QSizeF size);
    QRectF PictureRect() const { return pictureRect_; }
    double CropZoom() const;
    QObject* VideoSink() const;
    void SetVideoSink(QObject* sink);
    double CurrentZoom() const { return currentZoom; }
    bool IsCameraActive() const { return cameraActive; }
    bool IsGranted() const { return granted; }
    bool IsSimulated() const;
    QString Message() const;
    const char* MessageTerm() const;
    QPointF ShotPosition() const { return {shotPosition_.x, shotPosition_.y}; }
    bool IsShotShown() const { return shotShown_; }

    // The pixel-to-world mapping of a dot at picture pixel (x, y), y down.
    cv::Point3d PixelToWorld(double x, double y) const;
    // A length in picture pixels, in world units.
    double PixelLengthToWorld(double pixels) const { return pixels * scaleX / mainCamera.Unit(); }
    int PictureTurn() const { return turned_ ? 90 : 0; }
    // The dot of the latest shot, in picture pixels.
    cv::Point2d LastDotPixel() const { return lastDot_; }
    CameraSource* Source() const { return source_; }
    int DetectorPicturesSeen() const { return dotDetector.PicturesSeen(); }
    const ViewCamera& MainCamera() const { return mainCamera; }

signals:
    void hitDetected(HitPointer hit);
    void layoutChanged();
    void videoSinkChanged();
    void flagsChanged();
    void zoomChanged();
    void stateChanged();
    void shotMoved();

protected:
    void Start() override;
    void OnEnable() override;
    void Update(double deltaTime) override;

    // Each driver's own work on one new picture.
    virtual void CreateDetectors() {}
    virtual void OnSourceOpened() {}
    virtual void OnPicture() = 0;

    // Moves the marker to the dot and makes the shot.
    HitPointer MakeShot(cv::Point2d dot);
    // The same at a world point.
    HitPointer MakeShotAt(const cv::Point3d& world);
    void ApplyZoom();
    void StopCamera();
    // The view shows the pictures turned a quarter clockwise: a phone held with its top to the right
    // sees a landscape scene sideways. World points follow what is shown.
    void SetTurned(bool turned) { turned_ = turned; }

    double currentZoom = 0.0;
    bool granted = false;
    bool cameraActive = false;
    float scaleX = 1, scaleY = 1;
    cv::Point3d bottomLeft{0, 0, 0};
    ViewCamera mainCamera;
    cv::Mat previewTexture;
    DotDetector dotDetector;

private:
    Routine CameraStart();
    void UpdateLayout();
    // Every picture waiting, in turn, to the detector (while locating, the newest only).
    void TakePictures();
    bool CheckPicture(const cv::Mat& picture);
    void SetOwnProblem(const char* term);
    cv::Size ShownSize() const;
    cv::Point2d ToShown(cv::Point2d pixel) const;

    QPointer<CameraSource> source_;
    QPointer<QObject> videoSink_;
    QSizeF viewSize_{390, 520};
    QRectF pictureRect_;
    cv::Size pictureSize_{720, 960};
    quint64 checked_ = 0;
    double appliedZoom_ = -1;
    const char* ownProblem_ = nullptr;
    const char* pictureProblem_ = nullptr;
    cv::Point3d shotPosition_{0, 0, 0};
    bool shotShown_ = false;
    cv::Point2d lastDot_{0, 0};
    bool turned_ = false;
};
