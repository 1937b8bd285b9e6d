#pragma once

#include <QString>

#include <opencv2/core/types.hpp>

// A located target: centre and radius in pixels of the picture it was found in, x to the right and y
// downwards from the top row.
class TargetInfo {
public:
    // A centre that is not a number becomes (150, 150); a radius of 0 or less, or not a number, 0.025.
    TargetInfo(cv::Point2d centre, double radius);
    TargetInfo() : TargetInfo({0, 0}, 0) {}

    cv::Point2d center;
    double radius;

    void setCenter(cv::Point2d c) { center = c; }
    cv::Point2d getCenter() const { return center; }
    void setRadius(double r) { radius = r; }

    // The empty result of a search that found nothing: no located radius reaches one pixel.
    bool IsEmpty() const { return radius < 1.0; }

    QString ToString() const;
};
