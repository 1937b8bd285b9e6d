/*
 * Formats numbers by the default locale and fills localised terms for the compete displays.
 */
#include "session/compete/CompeteTexts.h"

#include "data/records/UserProfile.h"
#include "platform/text/Localisation.h"

#include <QLocale>

#include <cmath>

namespace CompeteTexts {

QString FillTerm(const QString& term, const QStringList& values)
{
    return Localisation::Format(Localisation::Text(term), values);
}

QString TwoDecimals(double value)
{
    return QLocale().toString(value, 'f', 2);
}

QString TwoDecimalsShort(double value)
{
    const double rounded = std::round(value * 100.0) / 100.0;
    QString text = QLocale().toString(std::fabs(rounded), 'f', 2);
    if (text.startsWith(u'0') && text.size() > 1 && !text[1].isDigit())
        text.remove(0, 1);
    return rounded < 0 ? QLocale().negativeSign() + text : text;
}

QString Whole(int value)
{
    return QLocale().toString(value);
}

QString PlayerName(const QString& name)
{
    return UserProfile::ShownName(name);
}

} // namespace CompeteTexts
