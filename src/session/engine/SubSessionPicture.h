#pragma once

#include "data/records/HitInfo.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QVector3D>

#include <optional>
#include <vector>

// What an engine needs of its screen for the picture of a sub-session. The screen implements it
// over its camera view; the engine decides when, and where the hits go on the picture.
class SubSessionPictureSource {
public:
    virtual ~SubSessionPictureSource() = default;
    // The camera area as drawn in the last frame, top row first in memory.
    virtual QFuture<QImage> CaptureCameraArea() = 0;
    // Where a world point lies on that picture: pixels from its bottom-left corner, x unrounded.
    virtual QPointF PicturePoint(const QVector3D& world) const = 0;
    // Stores the picture of one result; the answer is its address, or none when it was not stored.
    virtual QFuture<std::optional<QString>> StorePicture(const QImage& picture, const QString& resultID) = 0;
};
#define SubSessionPictureSource_iid "Quorvalen.SubSessionPictureSource"
Q_DECLARE_INTERFACE(SubSessionPictureSource, SubSessionPictureSource_iid)

// The mark of a hit that is not on the picture: a miss the engine recorded itself.
inline constexpr QPointF OffPicture{-100, -100};
inline bool IsOffPicture(const QVector2D& location)
{
    return location.x() == float(OffPicture.x()) && location.y() == float(OffPicture.y());
}

// Places every hit on the picture (its `textureLocation`: x unrounded, y truncated) and stamps the
// marker centred there; pixels of the marker that are transparent or fall outside are left out.
// Misses keep their off-picture mark. `picture` must be 32-bit with alpha.
void StampHits(QImage& picture, const QImage& marker, const std::vector<HitInfo*>& hits,
               const SubSessionPictureSource& source, float markerDepth);
