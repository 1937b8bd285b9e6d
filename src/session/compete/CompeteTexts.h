#pragma once

#include <QString>
#include <QStringList>

// The number and format texts of the compete displays.
namespace CompeteTexts {

// A term's text filled with the values.
QString FillTerm(const QString& term, const QStringList& values);
// Exactly two decimals, and digits before the point only when the whole part is not zero: .50.
QString TwoDecimalsShort(double value);
// Exactly two decimals with at least one digit before the point: 0.50.
QString TwoDecimals(double value);
// A whole number in the locale's form.
QString Whole(int value);
// An empty name, or the stored default, reads as the guest in the app's language.
QString PlayerName(const QString& name);

} // namespace CompeteTexts
