/*
 * Shrinks each picture, compares it with a learned background and reports the middle of the
 * largest changed region, if its size fits and it has become brighter. Pictures must come in
 * order, since the model, the count and the previous picture carry over between calls.
 */
#include "vision/detection/DotDetector.h"

#include <opencv2/imgproc.hpp>

std::optional<cv::Point2d> DotDetector::onCameraFrame(const cv::Mat& picture, int reduction)
{
    double maxArea = 0;
    return onCameraFrame(picture, reduction, maxArea);
}

const cv::Mat& DotDetector::BackgroundSubtraction(cv::Mat& frame)
{
    cv::GaussianBlur(frame, frame, cv::Size(3, 3), 0, 0);
    if (!backSub)
        backSub = cv::createBackgroundSubtractorKNN(500, 500.0, true);
    backSub->apply(frame, mask_, 0.01);
    // The model marks shadows as 127 and foreground as 255; only foreground passes.
    cv::threshold(mask_, mask_, 200, 255, cv::THRESH_BINARY);
    if (kernel_.empty())
        kernel_ = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5));
    // Growing and then shrinking closes small gaps, so that one dot is less likely to split into
    // several regions.
    cv::dilate(mask_, mask_, kernel_);
    cv::erode(mask_, mask_, kernel_);
    return mask_;
}

std::optional<cv::Point2d> DotDetector::onCameraFrame(const cv::Mat& picture, int reduction, double& maxArea)
{
    maxArea = 0;
    // Made smaller first, then without alpha: the same pixels, as each channel is scaled on its
    // own, but the colour conversion is of a ninth of the picture.
    cv::resize(picture, rgba_, cv::Size(picture.cols / reduction, picture.rows / reduction));
    cv::cvtColor(rgba_, small_, cv::COLOR_RGBA2RGB);
    const cv::Mat& mask = BackgroundSubtraction(small_);
    ++seen_;
    const bool teaching = seen_ <= TeachingPictures;

    std::optional<cv::Point2d> dot;
    contours.clear();
    cv::findContours(mask, contours, hierarchy, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (!teaching && !contours.empty() && contours.size() <= 10) {
        size_t chosen = 0;
        for (size_t i = 0; i < contours.size(); ++i) {
            const double area = cv::contourArea(contours[i]);
            if (i == 0 || area > maxArea) {
                maxArea = area;
                chosen = i;
            }
        }
        const double pictureArea = double(small_.cols) * small_.rows;
        // Areas are in reduced pixels: 720 by 960 at reduction 3 is 76800, so up to 3840 passes.
        // The lower limit also keeps m00 from being zero below.
        if (maxArea > 25 && maxArea <= MaxRegionShare * pictureArea && HasBrightened(contours[chosen])) {
            const cv::Moments m = cv::moments(contours[chosen]);
            dot = cv::Point2d(m.m10 / m.m00 * reduction, m.m01 / m.m00 * reduction);
        }
    }
    // Done while teaching and without a dot too, so that HasBrightened compares with the picture
    // just before.
    small_.copyTo(previous_);
    return dot;
}

bool DotDetector::HasBrightened(const std::vector<cv::Point>& contour) const
{
    // The first picture, or one of a new size, has nothing to be compared with.
    if (previous_.size() != small_.size())
        return false;
    const cv::Rect box = cv::boundingRect(contour) & cv::Rect(0, 0, small_.cols, small_.rows);
    const cv::Scalar now = cv::mean(small_(box), mask_(box));
    const cv::Scalar before = cv::mean(previous_(box), mask_(box));
    for (int c = 0; c < 3; ++c) {
        if (now[c] - before[c] >= MinBrightening)
            return true;
    }
    return false;
}
