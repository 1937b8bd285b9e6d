// The module behind BenchMedia.h: the only code of the benchmark that links OpenCV's codecs.
#include "BenchMedia.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <vector>

namespace {

void JpegRoundTrip(cv::Mat& rgba, int quality)
{
    std::vector<uchar> bytes;
    cv::Mat bgr;
    cv::cvtColor(rgba, bgr, cv::COLOR_RGBA2BGR);
    cv::imencode(".jpg", bgr, bytes, {cv::IMWRITE_JPEG_QUALITY, quality});
    cv::cvtColor(cv::imdecode(bytes, cv::IMREAD_COLOR), rgba, cv::COLOR_BGR2RGBA);
}

bool ReadRecording(const std::string& path, const BenchMedia::Picture& picture)
{
    cv::VideoCapture video(path);
    if (!video.isOpened())
        return false;
    const double fps = video.get(cv::CAP_PROP_FPS);
    cv::Mat frame, rgba;
    for (long index = 0; video.read(frame); ++index) {
        if (frame.empty())
            continue;
        // The recording's own clock: its time stamps, or the frame count at its rate.
        double seconds = video.get(cv::CAP_PROP_POS_MSEC) / 1000.0;
        if (!(seconds > 0) && fps > 0)
            seconds = double(index) / fps;
        cv::cvtColor(frame, rgba, frame.channels() == 1 ? cv::COLOR_GRAY2RGBA : cv::COLOR_BGR2RGBA);
        picture(seconds, rgba);
    }
    return true;
}

const BenchMedia::Calls calls{JpegRoundTrip, ReadRecording};

} // namespace

extern "C" __attribute__((visibility("default"))) const BenchMedia::Calls* quorvalen_bench_media()
{
    return &calls;
}
