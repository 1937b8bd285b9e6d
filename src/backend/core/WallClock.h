#pragma once

#include <QDateTime>

#include <functional>

namespace Backend {

// Milliseconds since the epoch. Expiries and back-offs of the backend read it; a test injects its
// own and steps it.
using WallClock = std::function<qint64()>;

inline WallClock SystemClock()
{
    return [] { return QDateTime::currentMSecsSinceEpoch(); };
}

} // namespace Backend
