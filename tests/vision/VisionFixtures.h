#pragma once

#include "vision/range/RangeScene.h"

#include <opencv2/core.hpp>

// A still sheet on a pale wall with some sensor noise, as a phone on a stand sees it.
inline RangeView StillView(SingleTargetType type, double widthShare = 0.9)
{
    RangeView view;
    view.type = type;
    view.widthShare = widthShare;
    view.tiltX = 3;
    view.tiltY = -2;
    view.roll = 2;
    view.noise = 2.0;
    return view;
}
