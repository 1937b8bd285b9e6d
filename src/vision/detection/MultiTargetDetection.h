#pragma once

#include "vision/detection/TargetInfo.h"

#include <opencv2/core/mat.hpp>

#include <stdexcept>
#include <vector>

// A board that could not be located, with the term of what the user may try.
class BoardNotFound : public std::runtime_error {
public:
    BoardNotFound(const char* what, const char* hintTerm) : std::runtime_error(what), hint(hintTerm) {}
    const char* hint;
};

// Locates the printed targets of a board in one picture: the square markers around them, then the
// target shapes, trimmed to the board's count and put in grid order, so that result i belongs to
// overlay i. The board is seen by a phone turned with its top to the right, so its rows run down the
// picture. Pictures are 8-bit RGBA, top row first; results are in its pixels, y down.
class MultiTargetDetection {
public:
    static constexpr int MinMarkers = 5;
    static constexpr double MinArea = 512;
    static constexpr int RowBand = 64; // markers less than this apart in y share a row

    // The targets in grid order: the detector's own list. Throws BoardNotFound when the picture
    // holds too few markers or shapes, or shapes that do not lie as the board's targets do (the
    // other board, or a phone turned the wrong way); the list then keeps what it held.
    const std::vector<TargetInfo>& DetectMultiTarget(const cv::Mat& picture, bool circles);

    // The comparers of the grid order.
    static int TopSortBox(const cv::Rect& a, const cv::Rect& b) { return a.y < b.y ? -1 : 1; }
    static int LeftSortBox(const cv::Rect& a, const cv::Rect& b);
    static int TargetLeftSort(const TargetInfo& a, const TargetInfo& b) { return a.center.x < b.center.x ? -1 : 1; }
    static int TargetTopSort(const TargetInfo& a, const TargetInfo& b) { return a.center.y > b.center.y ? -1 : 1; }

    // The steps, each on its own for the tests.
    // Markers kept by brightness: at least 0.75 of the candidates' mean count of bright pixels.
    static std::vector<cv::Rect> FilterMarkers(const std::vector<cv::Rect>& squares, const std::vector<double>& counts);
    // Row by row (rows as bands of less than RowBand in y), each from the left.
    static void SortMarkers(std::vector<cv::Rect>& markers);
    // Drops the shapes of largest radius above the mean until `count` remain.
    static void Trim(std::vector<TargetInfo>& targets, size_t count);
    // Sorted by x, then each group of four from the largest y: the board's reading order.
    static void GridOrder(std::vector<TargetInfo>& targets);
    // Whether the results lie as the targets of that board do, and are as large.
    static bool FormsBoard(const std::vector<TargetInfo>& targets, bool circles);
    // Whether the board is the right way up: each target's label below its middle. `grey` is the
    // transposed picture, as the detector works in it.
    static bool LabelsBelow(const std::vector<TargetInfo>& targets, bool circles, const cv::Mat& grey);

    const std::vector<TargetInfo>& Targets() const { return targets; }
    const std::vector<cv::Rect>& Markers() const { return squares_filtered; }

private:
    cv::Mat hierarchy;
    std::vector<std::vector<cv::Point>> contours;
    std::vector<std::vector<cv::Point>> contours_filtered;
    std::vector<cv::Rect> squares;
    std::vector<cv::Rect> squares_filtered;
    std::vector<double> squares_validation;
    std::vector<TargetInfo> targets;

    // Reused from picture to picture.
    cv::Mat transposed_, grey_, lines_, bright_;
};
