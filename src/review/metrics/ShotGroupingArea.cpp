/*
 * Turns one share into a percent text, a fill colour and a label colour. The share is also lent to
 * the overlaid zones for their label colour; where a zone gets both its own share and a lent one,
 * the last call decides.
 */
#include "review/metrics/ShotGroupingArea.h"

#include "platform/text/Localisation.h"

#include <algorithm>
#include <cmath>

int ShotGroupingArea::Percent(float share)
{
    return int(std::nearbyint(double(share) * 100.0));
}

void ShotGroupingArea::SetValue(float value)
{
    value_ = value;
    label_ = Localisation::Format(labelFormat, {QString::number(Percent(value))});
    // Only the colour is clamped: a share of 1.2 reads 120 but is drawn in plain `maxColor`.
    const float t = std::clamp(value, 0.f, 1.f);
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    color_ = QColor::fromRgbF(mix(minColor.redF(), maxColor.redF()), mix(minColor.greenF(), maxColor.greenF()),
                              mix(minColor.blueF(), maxColor.blueF()), mix(minColor.alphaF(), maxColor.alphaF()));
    if (!overlaysOther)
        SetBackgroundValue(value);
    for (const QPointer<ShotGroupingArea>& other : overlaidAreas)
        if (other)
            other->SetBackgroundValue(value);
    emit drawn();
}

void ShotGroupingArea::SetBackgroundValue(float bgValue)
{
    labelColor_ = bgValue > labelColorThreshold ? labelUpperColor : labelLowerColor;
    emit drawn();
}
