#pragma once

#include <QRectF>

#include <opencv2/core/types.hpp>

// The main view's camera. Screen points are pixels of the camera view with y up from its bottom edge,
// and a depth; world points have y up, the origin in the middle of the shown picture and WorldWidth
// units across it. Tied to the picture, so no window size moves a shot against the zones.
class ViewCamera {
public:
    static constexpr double WorldWidth = 10.0;

    // Where the picture is shown, in screen points.
    void SetPicture(const QRectF& shown);

    cv::Point3d WorldToScreenPoint(const cv::Point3d& world) const;
    cv::Point3d ScreenToWorldPoint(const cv::Point3d& screen) const;
    // Screen pixels per world unit.
    double Unit() const { return unit_; }
    // The world point of pixel (x, y), y down, of a picture `height` pixels high whose bottom-left
    // corner lies at `bottomLeft`, with `scaleX` and `scaleY` screen pixels per picture pixel. Shots
    // and overlays are both placed through it, so a shot lands where the overlay shows its target.
    cv::Point3d PictureToWorld(const cv::Point3d& bottomLeft, float scaleX, float scaleY, double height, double x,
                               double y) const;

private:
    cv::Point2d centre_{0, 0};
    double unit_ = 1.0;
};
