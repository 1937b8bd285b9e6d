#include "vision/drivers/ViewCamera.h"

void ViewCamera::SetPicture(const QRectF& shown)
{
    if (shown.width() <= 0)
        return;
    centre_ = {shown.center().x(), shown.center().y()};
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
