#include "vision/range/RangeScene.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <numbers>

namespace {

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

RangeScene::RangeScene(const RangeView& view) : view_(view)
{
    const double W = view.picture.width, H = view.picture.height;
    const bool board = view.board.has_value();
    const QSizeF paper = board ? BoardDesign::Paper : view.paper;
    // A phone zoomed in on a sheet a few metres away: a narrow field of view.
    const double focal = 2.5 * W;
    const double paperW = paper.width();
    const double distance = focal * paperW / (view.widthShare * (board ? H : W));
    const double ax = Radians(view.tiltX), ay = Radians(view.tiltY), az = Radians(view.roll);
    const cv::Matx33d rx(1, 0, 0, 0, std::cos(ax), -std::sin(ax), 0, std::sin(ax), std::cos(ax));
    const cv::Matx33d ry(std::cos(ay), 0, std::sin(ay), 0, 1, 0, -std::sin(ay), 0, std::cos(ay));
    const cv::Matx33d rz(std::cos(az), -std::sin(az), 0, std::sin(az), std::cos(az), 0, 0, 0, 1);
    const cv::Matx33d r = rz * ry * rx;
    // The plane z = 0 of the sheet, seen from `distance` away: a homography from mm to pixels.
    const cv::Matx33d k(focal, 0, W / 2 + view.offset.x, 0, focal, H / 2 + view.offset.y, 0, 0, 1);
    const cv::Matx33d rt(r(0, 0), r(0, 1), 0, r(1, 0), r(1, 1), 0, r(2, 0), r(2, 1), distance);
    // The phone's top to the right: the board's top is at the picture's left, its left at the bottom.
    const cv::Matx33d turn = board ? cv::Matx33d(0, 1, 0, -1, 0, 0, 0, 0, 1) : cv::Matx33d::eye();
    toPicture_ = k * rt * turn;

    // Sharp enough for the picture, and no finer, so the warp does not alias.
    const double pictureScale = PixelsPerMm();
    const double textureScale = std::max(2.0, 1.5 * pictureScale);
    const QImage sheet = board ? BoardDesign::RenderSheet(*view.board, textureScale, view.folded)
                               : TargetDesign::RenderSheet(view.type, view.paper, textureScale, view.folded);
    const cv::Mat texture(sheet.height(), sheet.width(), CV_8UC4, const_cast<uchar*>(sheet.constBits()),
                          size_t(sheet.bytesPerLine()));
    const double top = view.folded ? (board ? BoardDesign::FoldLine : TargetDesign::FoldLine) : 0.0;
    const cv::Matx33d fromTexture(1 / textureScale, 0, -paperW / 2, 0, 1 / textureScale, top - paper.height() / 2, 0, 0,
                                  1);
    const cv::Matx33d warp = toPicture_ * fromTexture;

    still_.create(view.picture, CV_8UC4);
    still_.setTo(cv::Scalar(view.wall[0], view.wall[1], view.wall[2], 255));
    cv::warpPerspective(texture, still_, cv::Mat(warp), view.picture, cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);

    // Uneven light: a smooth gain across the picture.
    cv::Mat gain(view.picture, CV_32F);
    for (int y = 0; y < gain.rows; ++y) {
        float* row = gain.ptr<float>(y);
        for (int x = 0; x < gain.cols; ++x)
            row[x] = float(view.light * (1.0 + view.lightSlope.x * (x / W - 0.5) + view.lightSlope.y * (y / H - 0.5)));
    }
    cv::Mat lit;
    still_.convertTo(lit, CV_32FC4);
    cv::Mat gains[] = {gain, gain, gain, cv::Mat::ones(gain.size(), CV_32F)};
    cv::Mat gain4;
    cv::merge(gains, 4, gain4);
    cv::multiply(lit, gain4, lit);
    lit.convertTo(still_, CV_8UC4);
    if (view.blur > 0)
        cv::GaussianBlur(still_, still_, cv::Size(), view.blur);
}

cv::Point2d RangeScene::ToPicture(cv::Point2d mm) const
{
    const cv::Vec3d p = toPicture_ * cv::Vec3d(mm.x, mm.y, 1);
    return {p[0] / p[2], p[1] / p[2]};
}

double RangeScene::PixelsPerMm() const
{
    const cv::Point2d c = ToPicture({0, 0});
    const double dx = cv::norm(ToPicture({1, 0}) - c), dy = cv::norm(ToPicture({0, 1}) - c);
    return (dx + dy) / 2;
}

void RangeScene::Render(cv::Mat& out, cv::RNG& rng, const std::optional<LaserDot>& dot, double gain) const
{
    if (gain == 1.0)
        still_.copyTo(out);
    else
        still_.convertTo(out, CV_8UC4, gain);
    if (view_.noise > 0) {
        // Fresh noise for every picture costs more than the picture itself: draw from a bank, kept
        // in signed bytes, which hold a sensor's few levels of noise in half the memory.
        if (noise_.empty()) {
            for (cv::Mat& n : bank_) {
                n.create(out.size(), CV_8SC4);
                rng.fill(n, cv::RNG::NORMAL, 0, view_.noise);
                std::vector<cv::Mat> channels;
                cv::split(n, channels);
                channels[3].setTo(0); // the picture stays opaque
                cv::merge(channels, n);
            }
            noise_ = bank_[0];
        }
        const cv::Mat& n = bank_[size_t(rng.uniform(0, int(bank_.size())))];
        cv::add(out, n, out, cv::noArray(), CV_8UC4);
    }
    if (dot)
        AddDot(out, *dot);
}

void RangeScene::AddDot(cv::Mat& rgba, const LaserDot& dot)
{
    // A laser is far brighter than the paper: a Gaussian spot whose red overexposes the sensor, with
    // some green and blue in its core. Its diameter is where the added red falls to 40 levels.
    constexpr double Peak[3] = {800, 300, 250};
    const double sigma = dot.diameter / 2 / std::sqrt(2 * std::log(Peak[0] / 40));
    const double reach = dot.diameter / 2 + 1;
    const int x0 = std::max(0, int(std::floor(dot.pixel.x - reach)));
    const int x1 = std::min(rgba.cols - 1, int(std::ceil(dot.pixel.x + reach)));
    const int y0 = std::max(0, int(std::floor(dot.pixel.y - reach)));
    const int y1 = std::min(rgba.rows - 1, int(std::ceil(dot.pixel.y + reach)));
    for (int y = y0; y <= y1; ++y) {
        auto* row = rgba.ptr<cv::Vec4b>(y);
        for (int x = x0; x <= x1; ++x) {
            const double d2 = (x - dot.pixel.x) * (x - dot.pixel.x) + (y - dot.pixel.y) * (y - dot.pixel.y);
            const double g = std::exp(-d2 / (2 * sigma * sigma));
            for (int c = 0; c < 3; ++c)
                row[x][c] = cv::saturate_cast<uchar>(row[x][c] + Peak[c] * g);
        }
    }
}
