#pragma once

#include "data/records/HitInfo.h"

#include <QMetaType>
#include <QVector3D>

#include <memory>

// A detected shot: a new record in which the driver sets only the world position.
using HitPointer = std::shared_ptr<HitInfo>;

inline HitPointer MakeHit(QVector3D location)
{
    auto hit = std::make_shared<HitInfo>();
    hit->location = location;
    return hit;
}

Q_DECLARE_METATYPE(HitPointer)
