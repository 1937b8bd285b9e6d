/*
 * Holds arriving pictures until a detector takes one, then turns that one into RGBA of the wanted
 * size. Device and file frames queue up through Deliver, while DeliverPicture keeps a single
 * picture and empties the queue. TakePicture converts where needed, then crops and scales into
 * picture_; it returns a reference to that member, so the next take replaces what the caller sees.
 * The display is fed on arrival, whether or not a detector takes the picture.
 */
#include "vision/camera/CameraSource.h"

#include <QVideoSink>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>

CameraSource::CameraSource(QObject* parent) : QObject(parent) {}

CameraSource::~CameraSource() = default;

void CameraSource::SetZoomRatio(double ratio)
{
    cropZoom_ = std::clamp(ratio, 1.0, MaxCropZoom);
}

// Keeps the pointer itself, so the term must outlive the source, as a string literal does. The
// test compares addresses, not text.
void CameraSource::SetProblem(const char* term)
{
    if (problem_ == term)
        return;
    problem_ = term;
    emit problemChanged();
}

void CameraSource::Deliver(const QVideoFrame& frame)
{
    if (!frame.isValid())
        return;
    waiting_.push_back(frame);
    // A fourth frame pushes out the oldest of the three waiting; it still counts in sequence_.
    if (waiting_.size() > MaxWaiting) {
        waiting_.pop_front();
        ++dropped_;
    }
    ++sequence_;
    if (display_)
        display_->setVideoFrame(frame);
    emit pictureArrived();
}

void CameraSource::DeliverPicture(const cv::Mat& rgba)
{
    // A picture nobody took before the next one came is lost, and counted so.
    if (ownWaiting_)
        ++dropped_;
    dropped_ += waiting_.size();
    waiting_.clear();
    // Shares the caller's pixels instead of copying them: writing into the same matrix again
    // changes the waiting picture too.
    rgba_ = rgba;
    ownWaiting_ = true;
    ++sequence_;
    if (display_) {
        // A frame of its own each time: the video view keeps what it was given, and a frame written
        // again after it was shown is not shown again, which froze the picture.
        QVideoFrame shown(QVideoFrameFormat(QSize(rgba.cols, rgba.rows), QVideoFrameFormat::Format_RGBA8888));
        if (shown.map(QVideoFrame::WriteOnly)) {
            // Copied row by row, because the frame's rows may be padded beyond the four bytes per
            // pixel.
            for (int y = 0; y < rgba.rows; ++y)
                std::memcpy(shown.bits(0) + qsizetype(y) * shown.bytesPerLine(0), rgba.ptr(y), rgba.cols * 4);
            shown.unmap();
            display_->setVideoFrame(shown);
        }
    }
    emit pictureArrived();
}

const cv::Mat& CameraSource::TakePicture(bool latestOnly)
{
    if (ownWaiting_) {
        ownWaiting_ = false;
        CropAndScale(rgba_);
        return picture_;
    }
    if (waiting_.empty()) {
        picture_ = cv::Mat();
        return picture_;
    }
    // The queue is not empty here, so there is a last frame to keep. The ones passed over do not
    // count in dropped_.
    if (latestOnly)
        waiting_.erase(waiting_.begin(), waiting_.end() - 1);
    const QVideoFrame frame = waiting_.front();
    waiting_.pop_front();
    if (!Convert(frame, rgba_)) {
        picture_ = cv::Mat();
        return picture_;
    }
    CropAndScale(rgba_);
    return picture_;
}

void CameraSource::CropAndScale(const cv::Mat& in)
{
    if (in.empty()) {
        picture_ = cv::Mat();
        return;
    }
    const cv::Size out = output_.empty() ? in.size() : output_;
    // The middle of the frame in the output's shape, made smaller by the zoom.
    double w = in.cols, h = in.rows;
    // Compares the two shapes without dividing. A 1280 by 720 frame for a 720 by 960 output is too
    // wide, so w becomes 540 and h stays 720; zoom 2 then leaves 270 by 360, starting at (505,
    // 180).
    if (w * out.height > h * out.width)
        w = h * out.width / out.height;
    else
        h = w * out.height / out.width;
    w /= cropZoom_;
    h /= cropZoom_;
    // Rounding down keeps the rectangle inside the frame, and the minimum of 1 keeps it from being
    // empty.
    const cv::Rect middle(int((in.cols - w) / 2), int((in.rows - h) / 2), std::max(1, int(w)), std::max(1, int(h)));
    // With nothing to crop or scale, picture_ shares its pixels with the input.
    if (middle.size() == out && middle.size() == in.size())
        picture_ = in;
    else
        cv::resize(in(middle), picture_, out, 0, 0, cv::INTER_LINEAR);
}

bool CameraSource::Convert(const QVideoFrame& source, cv::Mat& rgba)
{
    QVideoFrame frame = source;
    if (!frame.map(QVideoFrame::ReadOnly))
        return false;
    const int w = frame.width(), h = frame.height();
    // Wraps the mapped bytes with their own row length and copies nothing, so these matrices are
    // good only until unmap.
    const auto plane = [&](int i, int rows, int cols, int type) {
        return cv::Mat(rows, cols, type, frame.bits(i), size_t(frame.bytesPerLine(i)));
    };
    // Byte orders with alpha first: each pair names a byte of the frame and its place in RGBA.
    const auto reorder = [&](std::array<int, 8> pairs) {
        rgba.create(h, w, CV_8UC4);
        const cv::Mat in = plane(0, h, w, CV_8UC4);
        cv::mixChannels(&in, 1, &rgba, 1, pairs.data(), 4);
    };
    bool ok = true;
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_RGBA8888:
    case QVideoFrameFormat::Format_RGBX8888: plane(0, h, w, CV_8UC4).copyTo(rgba); break;
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRX8888: cv::cvtColor(plane(0, h, w, CV_8UC4), rgba, cv::COLOR_BGRA2RGBA); break;
    case QVideoFrameFormat::Format_ARGB8888:
    // Byte 1, red, goes to place 0, and byte 0, alpha, to place 3.
    case QVideoFrameFormat::Format_XRGB8888: reorder({1, 0, 2, 1, 3, 2, 0, 3}); break;
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_XBGR8888: reorder({3, 0, 2, 1, 1, 2, 0, 3}); break;
    case QVideoFrameFormat::Format_NV12:
        // The second plane has one two-byte colour pair for each 2 by 2 block of pixels, hence
        // half the rows and columns.
        cv::cvtColorTwoPlane(plane(0, h, w, CV_8UC1), plane(1, h / 2, w / 2, CV_8UC2), rgba, cv::COLOR_YUV2RGBA_NV12);
        break;
    case QVideoFrameFormat::Format_NV21:
        cv::cvtColorTwoPlane(plane(0, h, w, CV_8UC1), plane(1, h / 2, w / 2, CV_8UC2), rgba, cv::COLOR_YUV2RGBA_NV21);
        break;
    case QVideoFrameFormat::Format_YUV420P: {
        // The three planes packed one after the other, as the converter expects.
        packed_.create(h * 3 / 2, w, CV_8UC1);
        plane(0, h, w, CV_8UC1).copyTo(packed_.rowRange(0, h));
        // The bytes in one colour plane. At 640 by 480 that is 76800, or 120 full rows, so the
        // planes start at rows 480 and 600 of packed_.
        const int quarter = (w / 2) * (h / 2);
        for (int p = 1; p <= 2; ++p) {
            uchar* to = packed_.ptr(h) + (p - 1) * quarter;
            for (int y = 0; y < h / 2; ++y)
                std::memcpy(to + y * (w / 2), frame.bits(p) + qsizetype(y) * frame.bytesPerLine(p), w / 2);
        }
        cv::cvtColor(packed_, rgba, cv::COLOR_YUV2RGBA_I420);
        break;
    }
    case QVideoFrameFormat::Format_YUYV: cv::cvtColor(plane(0, h, w, CV_8UC2), rgba, cv::COLOR_YUV2RGBA_YUY2); break;
    case QVideoFrameFormat::Format_UYVY: cv::cvtColor(plane(0, h, w, CV_8UC2), rgba, cv::COLOR_YUV2RGBA_UYVY); break;
    default: ok = false; break;
    }
    frame.unmap();
    if (!ok) {
        // A rare format: Qt's own conversion, which makes a new picture each time.
        if (!warnedFormat_) {
            warnedFormat_ = true;
            qWarning() << "Camera pictures in" << frame.pixelFormat() << "are converted the slow way";
        }
        const QImage image = frame.toImage().convertToFormat(QImage::Format_RGBA8888);
        if (image.isNull())
            return false;
        // The matrix only borrows the image's bytes, which go when this block ends, so they are
        // copied out.
        cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                size_t(image.bytesPerLine()))
            .copyTo(rgba);
    }
    return true;
}
