/*
 * Maps hits from world coordinates to picture pixels, records that place in the hit and paints the
 * marker there. Null hits and those carrying the off-picture mark are skipped.
 */
#include "session/engine/SubSessionPicture.h"

#include <cmath>

namespace {

// Counts from the bottom left, as the stored positions do; the picture's rows run from the top.
void Stamp(QImage& picture, const QImage& marker, QPointF at)
{
    // The half size is an integer division: a marker 5 wide at x 10.7 gives 10.7 - 2 = 8.7, so its
    // left column is 8.
    const int left = int(std::trunc(at.x() - double(marker.width() / 2)));
    const int bottom = int(std::trunc(at.y() - double(marker.height() / 2)));
    for (int my = 0; my < marker.height(); ++my) {
        const int py = bottom + my;
        if (py < 0 || py >= picture.height())
            continue;
        const auto* source = reinterpret_cast<const QRgb*>(marker.constScanLine(marker.height() - 1 - my));
        auto* target = reinterpret_cast<QRgb*>(picture.scanLine(picture.height() - 1 - py));
        for (int mx = 0; mx < marker.width(); ++mx) {
            const int px = left + mx;
            if (px < 0 || px >= picture.width() || qAlpha(source[mx]) == 0)
                continue;
            // The pixel is replaced, not blended, so a half-transparent marker pixel brings its
            // own alpha into the picture.
            target[px] = source[mx];
        }
    }
}

} // namespace

void StampHits(QImage& picture, const QImage& marker, const std::vector<HitInfo*>& hits,
               const SubSessionPictureSource& source, float markerDepth)
{
    // Stamp reads pixels as QRgb, which needs this format. With a null marker the hits still get
    // their places.
    const QImage stamp = marker.convertToFormat(QImage::Format_ARGB32);
    for (HitInfo* hit : hits) {
        if (!hit || IsOffPicture(hit->textureLocation))
            continue;
        const QPointF point = source.PicturePoint(QVector3D(hit->location.x(), hit->location.y(), markerDepth));
        hit->textureLocation = QVector2D(float(point.x()), float(std::trunc(point.y())));
        if (!stamp.isNull())
            Stamp(picture, stamp, point);
    }
}
