/*
 * Checks a hit's score range and formats a hit as text.
 */
#include "data/records/HitInfo.h"

#include <QLocale>

// A bad score is reported but left unchanged, since the hit is const.
void HitInfo::Check(const HitInfo& hit, Json::ReadContext& c)
{
    if (hit.score < MinScore || hit.score > MaxScore)
        c.Error("score", QStringLiteral("%1 lies outside 0 to 10").arg(hit.score));
}

QString HitInfo::ToString() const
{
    return name.value_or(QString()) + QStringLiteral(" | ") + QString::number(score) + QStringLiteral(" | ") +
           QLocale().toString(double(time), 'g', 7);
}
