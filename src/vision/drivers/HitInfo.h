#pragma once

#include <QMetaType>
#include <QVector3D>

#include <memory>

// The shot record belongs to the records; until they are linked here the drivers raise this stand-in
// of the one member they set. Swapping it for the record is a change of this file alone.
struct HitInfo {
    QVector3D location; // world point in the camera view
};

using HitPointer = std::shared_ptr<HitInfo>;

inline HitPointer MakeHit(QVector3D location)
{
    auto hit = std::make_shared<HitInfo>();
    hit->location = location;
    return hit;
}

Q_DECLARE_METATYPE(HitPointer)
