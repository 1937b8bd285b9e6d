#include "vision/detection/TargetDetector.h"

#include "vision/targets/TargetDesign.h"

#include <opencv2/imgproc.hpp>

namespace {
constexpr int WorkingRows = 720;
constexpr int Border = 100;
constexpr double RingFactor = 1.74; // from the found bull to the outer ring

cv::Mat Kernel(int size)
{
    return cv::getStructuringElement(cv::MORPH_RECT, cv::Size(size, size));
}
} // namespace

TargetDetector::TargetDetector() = default;

void TargetDetector::Threshold(const cv::Mat& grey, cv::Mat& out)
{
    cv::adaptiveThreshold(grey, out, 255, cv::ADAPTIVE_THRESH_GAUSSIAN_C, cv::THRESH_BINARY_INV, 11, 9);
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
    cv::Mat grey;
    cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
    Binarise(grey, template_);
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

TargetInfo TargetDetector::DetectTargetGrey(const cv::Mat& input)
{
    if (template_.empty())
        LoadTargetTemplate();
    ResizeFrameByHeight(input, working_, WorkingRows);
    cv::cvtColor(working_, grey_, cv::COLOR_RGBA2GRAY);
    cv::GaussianBlur(grey_, grey_, cv::Size(3, 3), 0);
    Threshold(grey_, binary_);
    const double c = double(input.rows) / WorkingRows;

    if (reset || zoomChanged) {
        radiusDelta = 0;
        initialROI = DetectInitialROI(grey_);
        mask_.create(grey_.size(), CV_8UC1);
        mask_.setTo(0);
        mask_(initialROI & cv::Rect(0, 0, mask_.cols, mask_.rows)).setTo(255);
        circle = FindTarget(binary_, mask_, false);
        // Nothing found: search again next time rather than track from nothing.
        if (circle.IsEmpty())
            reset = true;
    } else {
        const double r = prevCircle.radius * 1.05 + radiusDelta;
        if (r < 0) {
            reset = true;
            return TargetInfo(prevCircle.center * c, int(c * prevCircle.radius * RingFactor));
        }
        mask_.create(binary_.size(), CV_8UC1);
        mask_.setTo(0);
        cv::circle(mask_, cv::Point(cvRound(prevCircle.center.x), cvRound(prevCircle.center.y)), int(r), 255,
                   cv::FILLED);
        circle = FindTarget(binary_, mask_, true);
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
        const cv::Mat* binary = &scaledBinary_;
        if (step == 5 && frame.data == grey_.data) {
            // At full width the thresholded frame is the binary frame made already.
            if (frame.rows < template_.rows || frame.cols < template_.cols)
                break;
            binary = &binary_;
            scaled_ = frame;
        } else {
            ResizeFrameByWidth(frame, scaled_, int(f * frame.cols));
            if (scaled_.rows < template_.rows || scaled_.cols < template_.cols)
                break;
            Threshold(scaled_, scaledBinary_);
        }
        cv::matchTemplate(*binary, template_, match_, cv::TM_CCOEFF_NORMED);
        double maxVal = 0;
        cv::Point maxLoc;
        cv::minMaxLoc(match_, nullptr, &maxVal, nullptr, &maxLoc);
        if (!tried || maxVal > best) {
            tried = true;
            best = maxVal;
            bestLoc = maxLoc;
            s = float(frame.cols) / float(scaled_.cols);
        }
    }
    if (!tried)
        return {0, 0, 0, 0};
    const int x = int(s * bestLoc.x);
    const int y = int(s * bestLoc.y);
    return {x, y, int(s * (bestLoc.x + template_.cols)) - x, int(s * (bestLoc.y + template_.rows)) - y};
}

TargetInfo TargetDetector::FindTarget(const cv::Mat& thresh, const cv::Mat& mask, bool tracking)
{
    cv::bitwise_and(thresh, mask, masked_);
    cv::copyMakeBorder(masked_, bordered_, Border, Border, Border, Border, cv::BORDER_CONSTANT, 0);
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
    return TargetInfo(cv::Point2d(centre.x - Border, centre.y - Border), r);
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
    cv::cvtColor(input, grey_, cv::COLOR_RGB2GRAY);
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
