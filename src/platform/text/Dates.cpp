/*
 * Writes out dates by a pattern looked up as a localised term.
 */
#include "platform/text/Dates.h"

#include "platform/text/Localisation.h"

namespace Dates {

QString Long(const QDate& date, const QLocale& locale)
{
    return locale.toString(date, Localisation::Text("COMMON.LONG_DATE"));
}

} // namespace Dates
