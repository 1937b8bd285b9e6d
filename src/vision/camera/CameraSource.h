#pragma once

#include "vision/targets/BoardDesign.h"
#include "vision/targets/SingleTargetType.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QVideoFrame>

#include <opencv2/core/mat.hpp>

#include <array>
#include <deque>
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

    // Frames a camera or player delivers between two app frames wait here, up to this many.
    static constexpr size_t MaxWaiting = 3;

    // The pictures that have arrived, counted, and those dropped because too many were waiting.
    quint64 Sequence() const { return sequence_; }
    quint64 Dropped() const { return dropped_; }
    // Whether a picture has arrived that nobody has taken yet.
    bool HasPicture() const { return ownWaiting_ || !waiting_.empty(); }
    // The oldest picture not yet taken, as the detectors see it; with `latestOnly` the newest, and
    // the older ones are passed over. Empty when none is waiting or it cannot be converted.
    const cv::Mat& TakePicture(bool latestOnly);
    // The newest picture, taken if it is waiting.
    const cv::Mat& Picture() { return HasPicture() ? TakePicture(true) : picture_; }

    // Zoom: the device's own where it has one, otherwise by cropping the middle of the picture.
    virtual bool HasNativeZoom() const { return false; }
    virtual std::pair<double, double> ZoomRange() const { return {1.0, MaxCropZoom}; }
    virtual void SetZoomRatio(double ratio);
    double CropZoom() const { return cropZoom_; } // how much the display enlarges the middle

    virtual CameraLocks SupportedLocks() const { return {}; }
    virtual void SetLocks(bool locked) { Q_UNUSED(locked) }

    // The simulated range only: the sheet on its wall, and a laser dot for 100 ms.
    virtual void SetPaper(SingleTargetType type) { Q_UNUSED(type) }
    virtual void SetBoard(BoardDesign::Kind kind) { Q_UNUSED(kind) }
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
    // Made here: shown in a display frame of its own, and converted only when a detector asks.
    void DeliverPicture(const cv::Mat& rgba);
    void SetProblem(const char* term);
    void SetStarted(bool started) { started_ = started; }
    // Pictures of this size, the middle of the frame cropped to its shape; empty: as they come.
    void SetOutputSize(cv::Size size) { output_ = size; }

private:
    bool Convert(const QVideoFrame& frame, cv::Mat& rgba);
    void CropAndScale(const cv::Mat& in);

    QPointer<QVideoSink> display_;
    std::deque<QVideoFrame> waiting_;
    bool ownWaiting_ = false;
    quint64 sequence_ = 0;
    quint64 dropped_ = 0;
    cv::Mat rgba_, picture_, packed_;
    cv::Size output_;
    double cropZoom_ = 1.0;
    const char* problem_ = nullptr;
    bool started_ = false;
    bool warnedFormat_ = false;
};
