/*
 * Converts between screen and world points using one centre and one scale, both taken from the
 * rectangle in which the picture is shown.
 */
#include "vision/drivers/ViewCamera.h"

void ViewCamera::SetPicture(const QRectF& shown)
{
    // Keeps the last mapping, since a zero unit would make ScreenToWorldPoint divide by zero.
    if (shown.width() <= 0)
        return;
    centre_ = {shown.center().x(), shown.center().y()};
    // A picture 500 pixels wide gives 50 pixels per unit.
    unit_ = shown.width() / WorldWidth;
}

cv::Point3d ViewCamera::WorldToScreenPoint(const cv::Point3d& world) const
{
    return {centre_.x + world.x * unit_, centre_.y + world.y * unit_, world.z};
}

cv::Point3d ViewCamera::ScreenToWorldPoint(const cv::Point3d& screen) const
{
    return {(screen.x - centre_.x) / unit_, (screen.y - centre_.y) / unit_, screen.z};
}

cv::Point3d ViewCamera::PictureToWorld(const cv::Point3d& bottomLeft, float scaleX, float scaleY, double height,
                                       double x, double y) const
{
    const double flipped = height - y; // up, as screen points go
    const cv::Point3d s = WorldToScreenPoint(bottomLeft);
    return ScreenToWorldPoint({s.x + float(x) * scaleX, s.y + float(flipped) * scaleY, s.z});
}
