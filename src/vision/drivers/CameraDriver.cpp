/*
 * Runs the camera from opening to picture handling, and maps positions between picture, item and
 * world. A start routine opens the source, settles permission and waits for a first picture.
 * Pictures are pulled on each update and, outside calibration, also as they arrive; each is
 * checked before it goes to OnPicture. A new view or picture size recomputes one layout, which the
 * mapping methods and the shots depend on.
 */
#include "vision/drivers/CameraDriver.h"

#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"
#include "vision/camera/CameraService.h"
#include "vision/camera/CameraSource.h"

#include <QVideoSink>

#include <opencv2/core.hpp>

#include <algorithm>

namespace {
// Pictures smaller than this on a side cannot hold a target worth finding.
constexpr int MinPictureSide = 48;
// A picture whose brightest channel averages less than this is taken for a covered lens.
constexpr double DarkLevel = 12.0;
constexpr quint64 DarkCheckEvery = 15;
} // namespace

CameraDriver::CameraDriver(QObject* parent) : Component(parent)
{
    // Lets a HitPointer travel in queued signals, which need its type registered.
    qRegisterMetaType<HitPointer>();
}

CameraDriver::~CameraDriver() = default;

void CameraDriver::OnEnable()
{
    SetReceivesUpdates(true);
}

void CameraDriver::Start()
{
    StartRoutine(CameraStart());
}

Routine CameraDriver::CameraStart()
{
    CreateDetectors();
    source_ = CameraService::Get().Open(this);
    if (!source_) {
        qWarning() << "No camera: the driver stays idle";
        SetOwnProblem("CAMERA.NONE");
        co_return;
    }
    connect(source_, &CameraSource::problemChanged, this, &CameraDriver::stateChanged);
    // While shooting, a picture goes to the detector as it arrives, so that a shot is heard
    // without waiting for the next frame of the screen. Locating needs only the newest, each frame.
    connect(source_, &CameraSource::pictureArrived, this, [this] {
        if (!calibration)
            TakePictures();
    });
    source_->SetDisplay(qobject_cast<QVideoSink*>(videoSink_.data()));
    OnSourceOpened();
    UpdateLayout();
    emit stateChanged();

    // Only a real camera asks the user; a file or the range shows nothing of theirs.
    if (source_->GetKind() == CameraSource::Kind::Device) {
        // Shared with the callback, so the answer still has somewhere to go if it comes after this
        // routine has ended.
        auto answer = std::make_shared<std::optional<bool>>();
        Runtime::Current().GetDevice().GetPermissions().Request(
            QStringLiteral("android.permission.CAMERA"),
            [answer](Permissions::Outcome outcome) { *answer = outcome == Permissions::Outcome::Granted; });
        co_await WaitUntil{[answer] { return answer->has_value(); }};
        granted = **answer;
    } else {
        granted = true;
    }
    if (!granted) {
        // With the permission refused the camera stays off.
        SetOwnProblem("CAMERA.PERMISSION_REFUSED");
        co_return;
    }
    source_->Start();
    // A problem or a vanished source also ends the wait, so the source is tested again before the
    // camera counts as active.
    co_await WaitUntil{[this] { return !source_ || source_->Sequence() > 0 || source_->Problem(); }};
    if (source_ && source_->Sequence() > 0) {
        cameraActive = true;
        emit stateChanged();
    }
}

void CameraDriver::Update(double)
{
    TakePictures();
    ApplyZoom();
}

void CameraDriver::TakePictures()
{
    if (!granted || !running || !source_)
        return;
    // Locating needs only the newest picture; every picture that arrived is looked at for dots.
    const bool latestOnly = calibration;
    // Every condition is tested again after each picture, because code run by stateChanged or
    // OnPicture may stop the camera in the middle of the queue.
    while (source_ && running && source_->HasPicture()) {
        previewTexture = source_->TakePicture(latestOnly);
        if (!cameraActive && !previewTexture.empty()) {
            cameraActive = true;
            emit stateChanged();
        }
        if (CheckPicture(previewTexture))
            OnPicture();
    }
}

bool CameraDriver::CheckPicture(const cv::Mat& picture)
{
    const char* problem = pictureProblem_;
    const bool usable = !picture.empty() && picture.rows >= MinPictureSide && picture.cols >= MinPictureSide;
    if (!usable) {
        problem = "CAMERA.ODD_PICTURE";
    } else {
        // The layout follows the new size before OnPicture runs, so dots found in this very
        // picture are mapped with the right scale.
        if (picture.size() != pictureSize_) {
            pictureSize_ = picture.size();
            UpdateLayout();
        }
        // Without a problem, usable pictures 0, 15, 30 and so on are measured, which spares the
        // cost of a mean on the rest. While a problem stands, each one is measured, so the message
        // clears with the first bright picture.
        if (problem || checked_++ % DarkCheckEvery == 0) {
            const cv::Scalar mean = cv::mean(picture);
            problem = std::max({mean[0], mean[1], mean[2]}) < DarkLevel ? "CAMERA.DARK" : nullptr;
        }
    }
    // Compares addresses, not text, so a term must keep coming from the same literal or
    // stateChanged would fire needlessly.
    if (problem != pictureProblem_) {
        pictureProblem_ = problem;
        emit stateChanged();
    }
    // A dark picture raises the message but still counts as usable and is searched.
    return usable;
}

void CameraDriver::ApplyZoom()
{
    if (!source_)
        return;
    // With a range of 1 to 8, a currentZoom of 0.5 gives 2.5; with a range of 1 to 3, a
    // currentZoom of 1 gives 4, cut to 2.9. The inner max keeps the upper bound from falling below
    // the lower, which std::clamp does not allow.
    const auto [zmin, zmax] = source_->ZoomRange();
    // A range narrower than the margin leaves the ratio at its minimum.
    const double ratio = std::clamp(zmin + 3.0 * currentZoom, zmin, std::max(zmin, zmax - 0.1));
    if (ratio == appliedZoom_)
        return;
    appliedZoom_ = ratio;
    source_->SetZoomRatio(ratio);
    emit layoutChanged();
}

void CameraDriver::RunCamera()
{
    running = true;
    emit flagsChanged();
}

void CameraDriver::StopCamera()
{
    running = false;
    if (source_ && cameraActive) {
        source_->Stop();
        cameraActive = false;
        emit stateChanged();
    }
    emit flagsChanged();
}

void CameraDriver::KillCamera()
{
    StopCamera();
}

void CameraDriver::SetMode(bool calibrate)
{
    calibration = calibrate;
    emit flagsChanged();
}

void CameraDriver::SetViewSize(QSizeF size)
{
    // An empty size is ignored, since it would bring the scale to 0.
    if (size == viewSize_ || size.isEmpty())
        return;
    viewSize_ = size;
    UpdateLayout();
}

void CameraDriver::UpdateLayout()
{
    // Screen pixels per picture pixel, the same both ways; the whole picture is shown.
    const double W = viewSize_.width(), H = viewSize_.height();
    const double R1 = ShownSize().height, R2 = ShownSize().width;
    // The tighter side decides: a 1000 x 2000 view and a 500 x 800 picture give min(2, 2.5) = 2,
    // so the picture covers 1000 x 1600 with a 200 pixel band above and below.
    const double s = std::min(W / R2, H / R1);
    scaleX = scaleY = float(s);
    const double w = R2 * s, h = R1 * s;
    pictureRect_ = QRectF((W - w) / 2, (H - h) / 2, w, h);
    // The item's y runs down and the camera's runs up, so the rectangle's bottom edge becomes its
    // origin.
    mainCamera.SetPicture(QRectF(pictureRect_.x(), H - pictureRect_.bottom(), w, h));
    bottomLeft = mainCamera.ScreenToWorldPoint({pictureRect_.x(), H - pictureRect_.bottom(), 0});
    emit layoutChanged();
}

cv::Size CameraDriver::ShownSize() const
{
    return turned_ ? cv::Size(pictureSize_.height, pictureSize_.width) : pictureSize_;
}

cv::Point2d CameraDriver::ToShown(cv::Point2d pixel) const
{
    // A quarter turn clockwise: in a picture 480 high, pixel (100, 50) is shown at (430, 100).
    return turned_ ? cv::Point2d(pictureSize_.height - pixel.y, pixel.x) : pixel;
}

cv::Point3d CameraDriver::PixelToWorld(double x, double y) const
{
    const cv::Point2d shown = ToShown({x, y});
    return mainCamera.PictureToWorld(bottomLeft, scaleX, scaleY, ShownSize().height, shown.x, shown.y);
}

HitPointer CameraDriver::MakeShot(cv::Point2d dot)
{
    lastDot_ = dot;
    return MakeShotAt(PixelToWorld(dot.x, dot.y));
}

HitPointer CameraDriver::MakeShotAt(const cv::Point3d& world)
{
    shotPosition_ = {world.x, world.y, shotPosition_.z};
    shotShown_ = true;
    emit shotMoved();
    return MakeHit(QVector3D(float(world.x), float(world.y), float(shotPosition_.z)));
}

void CameraDriver::FireAt(QPointF item)
{
    // The width is checked because the scale below divides by it in effect: a zero width would
    // make s zero.
    if (!source_ || !source_->CanFire() || pictureRect_.width() <= 0)
        return;
    const double s = pictureRect_.width() / ShownSize().width;
    const cv::Point2d shown((item.x() - pictureRect_.x()) / s, (item.y() - pictureRect_.y()) / s);
    // Undoes ToShown: with a height of 480, shown (430, 100) goes back to pixel (100, 50). The two
    // must change together.
    source_->Fire(turned_ ? cv::Point2d(shown.y, pictureSize_.height - shown.x) : shown);
}

QPointF CameraDriver::WorldToItem(QPointF world) const
{
    const cv::Point3d s = mainCamera.WorldToScreenPoint({world.x(), world.y(), 0});
    return {s.x, viewSize_.height() - s.y};
}

double CameraDriver::CropZoom() const
{
    return source_ ? source_->CropZoom() : 1.0;
}

QObject* CameraDriver::VideoSink() const
{
    return videoSink_;
}

void CameraDriver::SetVideoSink(QObject* sink)
{
    // Kept even without a source; CameraStart hands it over once one is open.
    videoSink_ = sink;
    if (source_)
        source_->SetDisplay(qobject_cast<QVideoSink*>(sink));
    emit videoSinkChanged();
}

bool CameraDriver::IsSimulated() const
{
    return source_ && source_->GetKind() == CameraSource::Kind::Range;
}

void CameraDriver::SetOwnProblem(const char* term)
{
    ownProblem_ = term;
    emit stateChanged();
}

const char* CameraDriver::MessageTerm() const
{
    // The source's problem comes first, then the driver's own, and last what the pictures
    // themselves show.
    if (source_ && source_->Problem())
        return source_->Problem();
    if (ownProblem_)
        return ownProblem_;
    return pictureProblem_;
}

QString CameraDriver::Message() const
{
    const char* term = MessageTerm();
    return term ? Localisation::Text(term) : QString();
}
