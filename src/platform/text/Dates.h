#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace Dates {

// A day written out in the app's language ("March 2, 2023", "2 de marzo de 2023"), with the month
// names of `locale`.
QString Long(const QDate& date, const QLocale& locale);

} // namespace Dates
