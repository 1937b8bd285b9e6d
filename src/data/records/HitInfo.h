#pragma once

#include "data/json/Fields.h"

#include <QString>
#include <QVector2D>
#include <QVector3D>

#include <optional>

// One shot: where it landed in the camera view, its score and time, and where its marker sits on
// the sub-session's picture.
struct HitInfo {
    QVector3D location;          // world point; zero for a miss an engine records itself
    qint32 score = 0;            // 0 to 10; 0 for a miss
    float time = 0;              // seconds, as the engine measures
    std::optional<QString> name; // the board target hit; none on a single target
    bool secondary = false;      // in a secondary zone of a humanoid target
    qint32 competePoints = 0;    // score plus time bonus in a compete run
    QVector2D textureLocation;   // pixel position on the picture; (-100, -100) for a miss

    static constexpr int MinScore = 0;
    static constexpr int MaxScore = 10;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("location", r.location);
        v("score", r.score);
        v("time", r.time);
        v("name", r.name);
        v("secondary", r.secondary);
        v("competePoints", r.competePoints);
        v("textureLocation", r.textureLocation);
    }
    static void Check(const HitInfo& hit, Json::ReadContext& c);

    // "name | score | time", the time in the locale's number format.
    QString ToString() const;
};
