#pragma once

#include "vision/detection/TargetInfo.h"

#include <opencv2/core/mat.hpp>

#include <optional>
#include <utility>
#include <vector>

// Finds the single printed target so that the overlay can be laid over it. Grey paper is found by
// template matching and then tracked from picture to picture; white paper is found afresh in every
// picture by cropping away the empty margins. Pictures are 8-bit RGBA, top row first.
class TargetDetector {
public:
    TargetDetector();

    TargetInfo DetectTargetGrey(const cv::Mat& input);
    std::optional<TargetInfo> DetectTargetWhite(const cv::Mat& input);
    void OnZoomChange() { zoomChanged = true; }

    void LoadTargetTemplate();
    cv::Rect DetectInitialROI(const cv::Mat& frame);

    bool IsSearching() const { return reset || zoomChanged; }
    const cv::Mat& Template() const { return template_; }

    // Dark printing becomes white on black.
    static void Binarise(const cv::Mat& grey, cv::Mat& out);
    static void Threshold(const cv::Mat& grey, cv::Mat& out);

private:
    static void ResizeFrameByWidth(const cv::Mat& frame, cv::Mat& out, int width);
    static void ResizeFrameByHeight(const cv::Mat& frame, cv::Mat& out, int height);
    // The bull among the printing inside `region` (searching), or inside a circle (tracking).
    TargetInfo FindTarget(const cv::Mat& thresh, cv::Rect region, bool tracking);
    TargetInfo FindTarget(const cv::Mat& thresh, cv::Point centre, int radius);
    // Blurs and thresholds the working frame within `region` into the binary frame.
    void BinariseWorking(cv::Rect region);
    static size_t GetMaxAreaContour(const std::vector<std::vector<cv::Point>>& contours);
    std::pair<int, int> CropTops(const cv::Mat& frame) const;
    std::pair<int, int> CropSides(const cv::Mat& frame) const;

    std::vector<std::vector<cv::Point>> contours;
    cv::Mat hierarchy;
    cv::Mat template_;
    TargetInfo circle;
    TargetInfo prevCircle;
    cv::Rect initialROI;
    double radiusDelta = 0;
    bool reset = true;
    bool zoomChanged = false;

    // Reused from picture to picture.
    cv::Mat working_, grey_, binary_, mask_, masked_, bordered_, scaled_, scaledBinary_, match_;
    mutable cv::Mat counts_;
};
