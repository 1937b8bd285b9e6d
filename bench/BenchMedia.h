#pragma once

#include <opencv2/core/mat.hpp>

#include <functional>
#include <string>

// JPEG pictures and recordings, through OpenCV's codecs. Those bring libraries of their own (raster,
// PDF and video formats, with their threads: some 45 MB resident), which the app keeps out of its
// process. So they live in a module that only the parts needing them load, and the app's own
// figures, its memory above all, are of the app's libraries alone.
namespace BenchMedia {

// `rgba` through a JPEG of `quality` and back.
void JpegRoundTrip(cv::Mat& rgba, int quality);

// Each picture of the recording at `path` as RGBA, with its time in seconds; false when the
// recording cannot be read.
using Picture = std::function<void(double seconds, const cv::Mat& rgba)>;
bool ReadRecording(const std::string& path, const Picture& picture);

// What the module gives, through the one symbol it exports.
struct Calls {
    void (*jpegRoundTrip)(cv::Mat& rgba, int quality);
    bool (*readRecording)(const std::string& path, const Picture& picture);
};

} // namespace BenchMedia

extern "C" const BenchMedia::Calls* quorvalen_bench_media();
