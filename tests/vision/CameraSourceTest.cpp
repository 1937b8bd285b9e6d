#include "vision/camera/CameraSource.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Hands the source frames as a camera or a player would.
class FrameFeed final : public CameraSource {
public:
    using CameraSource::CameraSource;
    using CameraSource::SetOutputSize;
    Kind GetKind() const override { return Kind::Device; }
    void Start() override {}
    void Stop() override {}
    void Give(const QVideoFrame& frame) { Deliver(frame); }
};

// A frame of `format` whose left half is one colour and right half another, made through OpenCV's
// own conversion from RGB so that the test does not restate the code under test.
QVideoFrame TwoColourFrame(QVideoFrameFormat::PixelFormat format, cv::Scalar left, cv::Scalar right)
{
    const int w = 64, h = 48;
    cv::Mat rgb(h, w, CV_8UC3, left);
    rgb(cv::Rect(w / 2, 0, w / 2, h)).setTo(right);
    QVideoFrame frame(QVideoFrameFormat(QSize(w, h), format));
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    const auto copyPlane = [&](int plane, const cv::Mat& from) {
        for (int y = 0; y < from.rows; ++y)
            std::memcpy(frame.bits(plane) + qsizetype(y) * frame.bytesPerLine(plane), from.ptr(y),
                        from.cols * from.elemSize());
    };
    cv::Mat out;
    switch (format) {
    case QVideoFrameFormat::Format_RGBA8888:
        cv::cvtColor(rgb, out, cv::COLOR_RGB2RGBA);
        copyPlane(0, out);
        break;
    case QVideoFrameFormat::Format_BGRA8888:
        cv::cvtColor(rgb, out, cv::COLOR_RGB2BGRA);
        copyPlane(0, out);
        break;
    case QVideoFrameFormat::Format_XRGB8888: {
        cv::Mat rgba;
        cv::cvtColor(rgb, rgba, cv::COLOR_RGB2RGBA);
        out.create(h, w, CV_8UC4);
        const int order[] = {3, 0, 0, 1, 1, 2, 2, 3}; // bytes X, R, G, B
        cv::mixChannels(&rgba, 1, &out, 1, order, 4);
        copyPlane(0, out);
        break;
    }
    case QVideoFrameFormat::Format_YUV420P: {
        cv::cvtColor(rgb, out, cv::COLOR_RGB2YUV_I420); // planes Y, U, V one after the other
        copyPlane(0, out.rowRange(0, h));
        const cv::Mat chroma = out.rowRange(h, h * 3 / 2).clone().reshape(1, h); // w/2 wide rows
        copyPlane(1, chroma.rowRange(0, h / 2));
        copyPlane(2, chroma.rowRange(h / 2, h));
        break;
    }
    case QVideoFrameFormat::Format_NV12: {
        cv::Mat i420;
        cv::cvtColor(rgb, i420, cv::COLOR_RGB2YUV_I420);
        copyPlane(0, i420.rowRange(0, h));
        const cv::Mat chroma = i420.rowRange(h, h * 3 / 2).clone().reshape(1, h);
        cv::Mat uv(h / 2, w / 2, CV_8UC2);
        const cv::Mat planes[] = {chroma.rowRange(0, h / 2), chroma.rowRange(h / 2, h)};
        cv::merge(planes, 2, uv);
        copyPlane(1, uv);
        break;
    }
    default: ADD_FAILURE() << "no maker for this format";
    }
    frame.unmap();
    return frame;
}

} // namespace

TEST(CameraSource, ConvertsTheCamerasPixelFormatsToRgba)
{
    const cv::Scalar left(200, 40, 30), right(20, 90, 220);
    for (const auto format :
         {QVideoFrameFormat::Format_RGBA8888, QVideoFrameFormat::Format_BGRA8888, QVideoFrameFormat::Format_XRGB8888,
          QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_NV12}) {
        FrameFeed feed;
        feed.Give(TwoColourFrame(format, left, right));
        const cv::Mat& picture = feed.Picture();
        ASSERT_EQ(picture.size(), cv::Size(64, 48)) << format;
        ASSERT_EQ(picture.type(), CV_8UC4) << format;
        const cv::Vec4b l = picture.at<cv::Vec4b>(24, 8), r = picture.at<cv::Vec4b>(24, 56);
        const double tolerance =
            format == QVideoFrameFormat::Format_YUV420P || format == QVideoFrameFormat::Format_NV12 ? 6 : 0;
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(l[c], left[c], tolerance) << format << " channel " << c;
            EXPECT_NEAR(r[c], right[c], tolerance) << format << " channel " << c;
        }
        EXPECT_EQ(feed.Sequence(), 1u);
    }
}

TEST(CameraSource, CropsToTheUprightShapeAndZoomsByCropping)
{
    FrameFeed feed;
    feed.SetOutputSize({48, 64}); // an upright picture from a wide frame
    feed.Give(TwoColourFrame(QVideoFrameFormat::Format_RGBA8888, cv::Scalar(250, 0, 0), cv::Scalar(0, 0, 250)));
    cv::Mat picture = feed.Picture().clone();
    ASSERT_EQ(picture.size(), cv::Size(48, 64));
    EXPECT_GT(picture.at<cv::Vec4b>(32, 2)[0], 200); // the middle of the frame: both halves still there
    EXPECT_GT(picture.at<cv::Vec4b>(32, 45)[2], 200);

    feed.SetZoomRatio(3.0); // the middle third: a narrow band around the boundary
    feed.Give(TwoColourFrame(QVideoFrameFormat::Format_RGBA8888, cv::Scalar(250, 0, 0), cv::Scalar(0, 0, 250)));
    picture = feed.Picture();
    ASSERT_EQ(picture.size(), cv::Size(48, 64));
    EXPECT_DOUBLE_EQ(feed.CropZoom(), 3.0);
    EXPECT_GT(picture.at<cv::Vec4b>(32, 2)[0], 200);
    EXPECT_GT(picture.at<cv::Vec4b>(32, 45)[2], 200);
    feed.SetZoomRatio(10); // no further than the crop allows
    EXPECT_DOUBLE_EQ(feed.CropZoom(), CameraSource::MaxCropZoom);
}
