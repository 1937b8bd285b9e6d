#pragma once

#include <opencv2/core/mat.hpp>
#include <opencv2/video/background_segm.hpp>

#include <optional>
#include <vector>

// Finds a newly appearing laser dot in one camera picture: a learned model of the unchanging picture,
// and the one small region that suddenly differs from it and has become brighter. Knows nothing of
// targets, screens or time; each driver owns one, and the model learns only from what it is given.
class DotDetector {
public:
    // The first pictures of a fresh model only teach it.
    static constexpr int TeachingPictures = 20;
    // A changed region larger than this share of the picture is the light changing, not a dot.
    static constexpr double MaxRegionShare = 0.05;
    // A laser adds light: the region's mean must have risen by this much in some colour channel.
    static constexpr double MinBrightening = 10.0;

    // `picture` is 8-bit RGBA, top row first. The dot is in its pixels, y downwards.
    std::optional<cv::Point2d> onCameraFrame(const cv::Mat& picture, int reduction);
    std::optional<cv::Point2d> onCameraFrame(const cv::Mat& picture, int reduction, double& maxArea);

    // Steps 4 to 7 on a converted and downscaled picture: the cleaned foreground mask (0 or 255).
    const cv::Mat& BackgroundSubtraction(cv::Mat& frame);

    int PicturesSeen() const { return seen_; }

private:
    bool HasBrightened(const std::vector<cv::Point>& contour) const;

    cv::Mat hierarchy;
    cv::Ptr<cv::BackgroundSubtractorKNN> backSub;
    std::vector<std::vector<cv::Point>> contours;

    // Reused from picture to picture, so that a frame allocates nothing once the sizes are known.
    cv::Mat rgba_, small_, previous_, mask_, kernel_;
    int seen_ = 0;
};
