#pragma once

#include "vision/targets/SingleTargetType.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVideoFrame>

#include <opencv2/core/mat.hpp>

#include <array>
#include <utility>

#include <QVideoSink>

struct CameraLocks {
    bool exposure = false;
    bool focus = false;
    bool whiteBalance = false;
};

// Where the camera pictures come from: a device, a video file or the simulated range, behind one
// interface. Pictures are 8-bit RGBA, top row first; each is converted once, when first asked for.
class CameraSource : public QObject {
    Q_OBJECT

public:
    enum class Kind { Device, File, Range };
    static constexpr double MaxCropZoom = 4.0;

    explicit CameraSource(QObject* parent = nullptr);
    ~CameraSource() override;

    virtual Kind GetKind() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    bool IsStarted() const { return started_; }

    // The pictures that have arrived, counted; and the latest, as the detectors see it.
    quint64 Sequence() const { return sequence_; }
    const cv::Mat& Picture();

    // Zoom: the device's own where it has one, otherwise by cropping the middle of the picture.
    virtual bool HasNativeZoom() const { return false; }
    virtual std::pair<double, double> ZoomRange() const { return {1.0, MaxCropZoom}; }
    virtual void SetZoomRatio(double ratio);
    double CropZoom() const { return cropZoom_; } // how much the display enlarges the middle

    virtual CameraLocks SupportedLocks() const { return {}; }
    virtual void SetLocks(bool locked) { Q_UNUSED(locked) }

    // The simulated range only: the sheet on its wall, and a laser dot for 100 ms.
    virtual void SetPaper(SingleTargetType type) { Q_UNUSED(type) }
    virtual bool CanFire() const { return false; }
    virtual void Fire(cv::Point2d pixel) { Q_UNUSED(pixel) }

    // The display gets every picture as it arrives.
    void SetDisplay(QVideoSink* sink) { display_ = sink; }
    // The term of what went wrong, or none.
    const char* Problem() const { return problem_; }

signals:
    void pictureArrived();
    void problemChanged();

protected:
    // From a device or a file: shown as it is, converted only when a detector asks.
    void Deliver(const QVideoFrame& frame);
    // Made here: copied into one of a few display frames that are used in turn.
    void DeliverPicture(const cv::Mat& rgba);
    void SetProblem(const char* term);
    void SetStarted(bool started) { started_ = started; }
    // Pictures of this size, the middle of the frame cropped to its shape; empty: as they come.
    void SetOutputSize(cv::Size size) { output_ = size; }

private:
    bool Convert(const QVideoFrame& frame, cv::Mat& rgba);
    void CropAndScale(const cv::Mat& in);

    QPointer<QVideoSink> display_;
    QVideoFrame frame_;
    quint64 sequence_ = 0;
    quint64 converted_ = 0;
    cv::Mat rgba_, picture_, packed_;
    cv::Size output_;
    double cropZoom_ = 1.0;
    std::array<QVideoFrame, 3> pool_;
    size_t poolNext_ = 0;
    const char* problem_ = nullptr;
    bool started_ = false;
    bool warnedFormat_ = false;
};
