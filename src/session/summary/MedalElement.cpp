#include "session/summary/MedalElement.h"

#include "platform/text/Localisation.h"

#include <cmath>

void MedalElement::SetHeader(const QString& header)
{
    if (header_ == header)
        return;
    header_ = header;
    emit headerChanged();
}

void MedalElement::SetDrillHeader(const QString& text)
{
    SetHeader(Localisation::Format(Localisation::Text(drillHeaderFormat), {text}));
}

void MedalElement::SetMedal(const QString& value, int place, const QString& chaser, const QString& preDash)
{
    static const char* const placeTerms[] = {"MEDALS.PR", "MEDALS.SECOND", "MEDALS.THIRD"};
    const QUrl pictures[] = {PR, second, third};
    place_ = place;
    if (Shown()) {
        icon_ = pictures[place];
        // The place's term ends in a space for the words after it; without any, that space goes.
        description_ =
            (Localisation::Text(placeTerms[place]) + preDash).trimmed() + QStringLiteral(" - ") + value + chaser;
    } else {
        icon_.clear();
        description_.clear();
    }
    emit medalChanged();
}

void MedalElement::SetMedal(float value, int place, const QString& chaser, const QString& preDash)
{
    SetMedal(FormatDecimal(value), place, chaser, preDash);
}

void MedalElement::SetMedal(float value, int place, const QString& chaser)
{
    SetMedal(FormatDecimal(value), place, chaser, QString());
}

void MedalElement::SetMedal(int value, int place, const QString& chaser)
{
    SetMedal(QString::number(value), place, chaser, QString());
}

QString MedalElement::FormatDecimal(float value)
{
    // Halves of the last digit round away from zero; a value that rounds to zero has no sign.
    const double hundredths = std::round(double(value) * 100.0);
    QString text = QString::number(hundredths == 0.0 ? 0.0 : hundredths / 100.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}
