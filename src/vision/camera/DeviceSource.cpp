/*
 * Feeds one camera's frames into the base class's queue, and maps zoom and locks onto what the
 * camera supports. The constructor joins camera, session and sink, so that frames reach Deliver
 * once Start has run. A failure or an unplugged camera is reported as a problem term and leaves
 * the started state as it was. Zoom goes to the device if it has a range of its own, otherwise to
 * the base class's crop.
 */
#include "vision/camera/DeviceSource.h"

#include <QMediaDevices>

#include <cstdlib>

namespace {

// The format nearest to 960 by 720, at a frame rate of at least 24 where there is one.
QCameraFormat PreviewFormat(const QCameraDevice& device)
{
    QCameraFormat best;
    long bestCost = 0;
    for (const QCameraFormat& format : device.videoFormats()) {
        const QSize size = format.resolution();
        // 1280 by 720 costs 320 and 640 by 480 costs 560, so the first wins. The penalty for a low
        // frame rate outweighs ordinary size differences, so a slow format is chosen only when the
        // others are slow too.
        long cost = std::labs(size.width() - 960) + std::labs(size.height() - 720);
        if (format.maxFrameRate() < 24)
            cost += 100000;
        // On equal cost the earlier format stays. With no formats listed the result is null, and
        // the constructor then leaves the camera's format alone.
        if (best.isNull() || cost < bestCost) {
            best = format;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace

DeviceSource::DeviceSource(const QCameraDevice& device, QObject* parent)
    : CameraSource(parent),
      device_(device),
      camera_(device)
{
    // A 960 by 720 frame is cut to its middle 540 by 720, then scaled up to this size.
    SetOutputSize({720, 960});
    const QCameraFormat format = PreviewFormat(device);
    if (!format.isNull())
        camera_.setCameraFormat(format);
    session_.setCamera(&camera_);
    session_.setVideoSink(&sink_);
    connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) { Deliver(frame); });
    connect(&camera_, &QCamera::errorOccurred, this, [this](QCamera::Error error, const QString& text) {
        if (error == QCamera::NoError)
            return;
        qWarning().noquote() << "Camera failed:" << text;
        SetProblem("CAMERA.FAILED");
    });
    auto* devices = new QMediaDevices(this);
    connect(devices, &QMediaDevices::videoInputsChanged, this, [this] {
        // The signal tells of a change to the list, not which camera changed, so this one is
        // looked up.
        if (!QMediaDevices::videoInputs().contains(device_)) {
            qWarning().noquote() << "Camera unplugged:" << device_.description();
            SetProblem("CAMERA.UNPLUGGED");
        }
    });
}

void DeviceSource::Start()
{
    camera_.start();
    SetStarted(true);
}

void DeviceSource::Stop()
{
    camera_.stop();
    SetStarted(false);
}

std::pair<double, double> DeviceSource::ZoomRange() const
{
    if (!HasNativeZoom())
        return CameraSource::ZoomRange();
    return {camera_.minimumZoomFactor(), camera_.maximumZoomFactor()};
}

void DeviceSource::SetZoomRatio(double ratio)
{
    if (HasNativeZoom())
        camera_.setZoomFactor(float(ratio));
    else
        CameraSource::SetZoomRatio(ratio);
}

CameraLocks DeviceSource::SupportedLocks() const
{
    return {camera_.isExposureModeSupported(QCamera::ExposureManual),
            camera_.isFocusModeSupported(QCamera::FocusModeManual),
            camera_.isWhiteBalanceModeSupported(QCamera::WhiteBalanceManual)};
}

void DeviceSource::SetLocks(bool locked)
{
    const CameraLocks supported = SupportedLocks();
    if (supported.exposure) {
        if (locked) {
            // The value the camera is using now is set as the manual one before the mode changes,
            // so that the lock holds the present picture. Focus and white balance below follow the
            // same order.
            camera_.setManualExposureTime(camera_.exposureTime());
            camera_.setExposureMode(QCamera::ExposureManual);
        } else {
            // Some drivers keep a manual exposure whatever the mode: ask for automatic time as well.
            camera_.setExposureMode(QCamera::ExposureAuto);
            camera_.setAutoExposureTime();
        }
    }
    if (supported.focus) {
        if (locked) {
            camera_.setFocusDistance(camera_.focusDistance());
            camera_.setFocusMode(QCamera::FocusModeManual);
        } else {
            camera_.setFocusMode(QCamera::FocusModeAuto);
        }
    }
    if (supported.whiteBalance) {
        if (locked) {
            camera_.setColorTemperature(camera_.colorTemperature());
            camera_.setWhiteBalanceMode(QCamera::WhiteBalanceManual);
        } else {
            camera_.setWhiteBalanceMode(QCamera::WhiteBalanceAuto);
        }
    }
}
