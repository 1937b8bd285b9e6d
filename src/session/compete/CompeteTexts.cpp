#include "session/compete/CompeteTexts.h"

#include "data/records/UserProfile.h"
#include "platform/text/Localisation.h"

#include <QLocale>

#include <cmath>

namespace CompeteTexts {

QString Fill(const QString& format, const QStringList& values)
{
    QString out;
    out.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'{') {
            const qsizetype close = format.indexOf(u'}', i + 1);
            bool ok = false;
            const int index = close > i ? format.mid(i + 1, close - i - 1).toInt(&ok) : -1;
            if (ok && index >= 0 && index < values.size()) {
                out += values[index];
                i = close;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

QString FillTerm(const QString& term, const QStringList& values)
{
    return Fill(Localisation::Text(term.toUtf8().constData()), values);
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
