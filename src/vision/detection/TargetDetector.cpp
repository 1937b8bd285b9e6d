#include "vision/detection/TargetDetector.h"

#include "vision/targets/TargetDesign.h"

#include <opencv2/imgproc.hpp>

namespace {
constexpr int WorkingRows = 720;
constexpr int Border = 100;
constexpr double RingFactor = 1.74; // from the found bull to the outer ring
// How far the 3 and 11 pixel blurs of binarising reach, and two to spare: a frame binarised only
// in part is right from this far inside its part.
constexpr int ThresholdReach = 1 + 5 + 2;
// The search matches the template at half the working size: it only has to place the rectangle in
// which the bull is then found at full size, and a quarter of the pixels costs a quarter of the time.
constexpr double SearchScale = 0.5;

// A binary picture at the search's size: averaged, so that a thin line stays as a fainter one.
void Shrink(const cv::Mat& binary, cv::Mat& out)
{
    cv::resize(binary, out, cv::Size(), SearchScale, SearchScale, cv::INTER_AREA);
}

cv::Mat Kernel(int size)
{
    return cv::getStructuringElement(cv::MORPH_RECT, cv::Size(size, size));
}
} // namespace

TargetDetector::TargetDetector() = default;

void TargetDetector::Threshold(const cv::Mat& grey, cv::Mat& out)
{
    // What an adaptive Gaussian threshold (block 11, offset 9) gives, but with the mean blurred in
    // bytes: the library's own blurs it in floats, which cost twice as much on every picture.
    thread_local cv::Mat mean;
    cv::GaussianBlur(grey, mean, cv::Size(11, 11), 0, 0, cv::BORDER_REPLICATE);
    cv::subtract(mean, grey, mean); // saturates: a pixel brighter than its surroundings is 0
    cv::threshold(mean, out, 8, 255, cv::THRESH_BINARY);
}

void TargetDetector::Binarise(const cv::Mat& grey, cv::Mat& out)
{
    cv::GaussianBlur(grey, out, cv::Size(3, 3), 0);
    Threshold(out, out);
}

void TargetDetector::LoadTargetTemplate()
{
    // The picture never changes: it is drawn once, on the main thread, and shared by every locator.
    static const QImage picture = TargetDesign::TemplatePicture();
    const cv::Mat rgba(picture.height(), picture.width(), CV_8UC4, const_cast<uchar*>(picture.constBits()),
                       size_t(picture.bytesPerLine()));
    cv::Mat grey, binary;
    cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
    Binarise(grey, binary);
    Shrink(binary, template_);
}

void TargetDetector::ResizeFrameByWidth(const cv::Mat& frame, cv::Mat& out, int width)
{
    const int height = int(double(width) / frame.cols * frame.rows);
    cv::resize(frame, out, cv::Size(width, height));
}

void TargetDetector::ResizeFrameByHeight(const cv::Mat& frame, cv::Mat& out, int height)
{
    const int width = int(double(height) / frame.rows * frame.cols);
    cv::resize(frame, out, cv::Size(width, height));
}

size_t TargetDetector::GetMaxAreaContour(const std::vector<std::vector<cv::Point>>& list)
{
    size_t best = 0;
    double bestArea = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const double area = cv::contourArea(list[i]);
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

void TargetDetector::BinariseWorking(cv::Rect region)
{
    // Within the region, this is what binarising the whole working frame gives: the blur and the
    // threshold read the frame's own pixels beyond it, and the threshold's reach is kept inside.
    region &= cv::Rect(0, 0, grey_.cols, grey_.rows);
    binary_.create(grey_.size(), CV_8UC1);
    if (region.empty())
        return;
    cv::Mat grey = grey_(region), binary = binary_(region);
    cv::GaussianBlur(grey, grey, cv::Size(3, 3), 0);
    Threshold(grey, binary);
}

TargetInfo TargetDetector::DetectTargetGrey(const cv::Mat& input)
{
    if (template_.empty())
        LoadTargetTemplate();
    ResizeFrameByHeight(input, working_, WorkingRows);
    cv::cvtColor(working_, grey_, cv::COLOR_RGBA2GRAY);
    const double c = double(input.rows) / WorkingRows;

    if (reset || zoomChanged) {
        BinariseWorking(cv::Rect(0, 0, grey_.cols, grey_.rows));
        radiusDelta = 0;
        initialROI = DetectInitialROI(grey_);
        circle = FindTarget(binary_, initialROI, false);
        // Nothing found: search again next time rather than track from nothing.
        if (circle.IsEmpty())
            reset = true;
    } else {
        const double r = prevCircle.radius * 1.05 + radiusDelta;
        if (r < 0) {
            reset = true;
            return TargetInfo(prevCircle.center * c, int(c * prevCircle.radius * RingFactor));
        }
        const cv::Point centre(cvRound(prevCircle.center.x), cvRound(prevCircle.center.y));
        // Only the printing near the last bull can be the bull now.
        const int reach = int(r) + ThresholdReach;
        BinariseWorking(cv::Rect(centre.x - reach, centre.y - reach, 2 * reach + 1, 2 * reach + 1));
        circle = FindTarget(binary_, centre, int(r));
        radiusDelta = circle.radius - prevCircle.radius;
    }
    prevCircle = circle;
    zoomChanged = false;
    return TargetInfo(circle.center * c, int(c * circle.radius * RingFactor));
}

cv::Rect TargetDetector::DetectInitialROI(const cv::Mat& frame)
{
    bool tried = false;
    double best = 0;
    cv::Point bestLoc;
    float s = 1;
    for (int step = 5; step >= 1; --step) {
        const double f = step * 0.2;
        if (step == 5 && frame.data == grey_.data) {
            // At full width the thresholded frame is the binary frame made already.
            Shrink(binary_, scaledBinary_);
        } else {
            ResizeFrameByWidth(frame, scaled_, int(f * frame.cols));
            Threshold(scaled_, scaled_);
            Shrink(scaled_, scaledBinary_);
        }
        if (scaledBinary_.rows < template_.rows || scaledBinary_.cols < template_.cols)
            break;
        cv::matchTemplate(scaledBinary_, template_, match_, cv::TM_CCOEFF_NORMED);
        double maxVal = 0;
        cv::Point maxLoc;
        cv::minMaxLoc(match_, nullptr, &maxVal, nullptr, &maxLoc);
        if (!tried || maxVal > best) {
            tried = true;
            best = maxVal;
            bestLoc = maxLoc;
            s = float(frame.cols) / float(scaledBinary_.cols);
        }
    }
    if (!tried)
        return {0, 0, 0, 0};
    const int x = int(s * bestLoc.x);
    const int y = int(s * bestLoc.y);
    return {x, y, int(s * (bestLoc.x + template_.cols)) - x, int(s * (bestLoc.y + template_.rows)) - y};
}

TargetInfo TargetDetector::FindTarget(const cv::Mat& thresh, cv::Rect region, bool tracking)
{
    // Only the printing inside the region counts, so only the region is worked on: the border
    // below is wider than the reach of the largest kernel, so the result is that of the whole frame.
    region &= cv::Rect(0, 0, thresh.cols, thresh.rows);
    if (region.empty())
        return {};
    if (tracking) {
        cv::bitwise_and(thresh(region), mask_, masked_);
    } else {
        masked_ = thresh(region);
    }
    cv::copyMakeBorder(masked_, bordered_, Border, Border, Border, Border, cv::BORDER_CONSTANT | cv::BORDER_ISOLATED,
                       0);
    if (tracking) {
        static const cv::Mat large = Kernel(51), small = Kernel(21);
        cv::dilate(bordered_, bordered_, large);
        cv::erode(bordered_, bordered_, large);
        cv::erode(bordered_, bordered_, small);
        cv::dilate(bordered_, bordered_, small);
    } else {
        static const cv::Mat tiny = Kernel(3);
        cv::dilate(bordered_, bordered_, tiny);
    }
    contours.clear();
    hierarchy = cv::Mat();
    cv::findContours(bordered_, contours, hierarchy, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (contours.empty())
        return {};
    cv::Point2f centre;
    float radius = 0;
    cv::minEnclosingCircle(contours[GetMaxAreaContour(contours)], centre, radius);
    const int r = int(radius);
    if (r <= int(0.1 * thresh.cols))
        return {};
    if (!tracking)
        reset = false;
    else if (r > int(0.75 * thresh.cols))
        reset = true;
    return TargetInfo(cv::Point2d(centre.x - Border + region.x, centre.y - Border + region.y), r);
}

TargetInfo TargetDetector::FindTarget(const cv::Mat& thresh, cv::Point centre, int radius)
{
    const cv::Rect region = cv::Rect(centre.x - radius, centre.y - radius, 2 * radius + 1, 2 * radius + 1) &
                            cv::Rect(0, 0, thresh.cols, thresh.rows);
    if (region.empty())
        return {};
    mask_.create(region.size(), CV_8UC1);
    mask_.setTo(0);
    cv::circle(mask_, centre - region.tl(), radius, 255, cv::FILLED);
    return FindTarget(thresh, region, true);
}

namespace {
// The line of each half with the fewest non-zero pixels: from the start the first of equal counts,
// from the end the last. The frame is binary, so a line's sum is 255 times its count.
std::pair<int, int> FewestInHalves(const cv::Mat& sums, int n)
{
    int first = 0, last = n - 1;
    int best = 9999;
    for (int i = 0; i < n / 2; ++i) {
        const int count = sums.at<int>(i) / 255;
        if (count < best) {
            best = count;
            first = i;
        }
    }
    best = 9999;
    for (int i = n - 1; i >= n - n / 2; --i) {
        const int count = sums.at<int>(i) / 255;
        if (count < best) {
            best = count;
            last = i;
        }
    }
    return {first, last};
}
} // namespace

std::pair<int, int> TargetDetector::CropTops(const cv::Mat& frame) const
{
    cv::reduce(frame, counts_, 1, cv::REDUCE_SUM, CV_32S);
    return FewestInHalves(counts_, frame.rows);
}

std::pair<int, int> TargetDetector::CropSides(const cv::Mat& frame) const
{
    cv::reduce(frame, counts_, 0, cv::REDUCE_SUM, CV_32S);
    return FewestInHalves(counts_, frame.cols);
}

std::optional<TargetInfo> TargetDetector::DetectTargetWhite(const cv::Mat& input)
{
    cv::cvtColor(input, grey_, cv::COLOR_RGBA2GRAY);
    Binarise(grey_, binary_);
    const auto [top, bottom] = CropTops(binary_);
    const auto [left, right] = CropSides(binary_);
    if (bottom <= top || right <= left)
        return std::nullopt;
    // A sub-picture: the border below takes the picture's own pixels where it reaches that far.
    const cv::Mat cropped = binary_(cv::Range(top, bottom), cv::Range(left, right));
    cv::copyMakeBorder(cropped, bordered_, Border, Border, Border, Border, cv::BORDER_CONSTANT, 0);
    static const cv::Mat closing = Kernel(7);
    cv::dilate(bordered_, bordered_, closing);
    cv::erode(bordered_, bordered_, closing);
    contours.clear();
    cv::findContours(bordered_, contours, hierarchy, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (contours.empty())
        return std::nullopt;
    cv::Point2f centre;
    float radius = 0;
    cv::minEnclosingCircle(contours[GetMaxAreaContour(contours)], centre, radius);
    return TargetInfo(cv::Point2d(centre.x - Border + left, centre.y - Border + top), int(radius * 0.98));
}
