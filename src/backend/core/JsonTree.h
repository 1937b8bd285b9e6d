#pragma once

#include "backend/db/Path.h"
#include "backend/db/Query.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The JSON tree's rules, shared by every store and by the listeners that follow it in memory, so
// that what a listener computes is what the store keeps.
namespace Backend::Json {

constexpr int kMaxNesting = 32;

// The form in which a value is stored: no null members, no empty objects (a value that ends up
// empty is null), member names that are valid keys, finite numbers, at most kMaxNesting levels.
// Returns the reason when the value cannot be stored.
QString Normalise(const QJsonValue& value, QJsonValue& out);

// Compact JSON text of any value ("null", "3", "\"a\"", "{...}"), and its inverse.
QByteArray ToText(const QJsonValue& value);
std::optional<QJsonValue> FromText(const QByteArray& text, QString* error = nullptr);

// The value at a path below `root` (null when missing; arrays are leaves).
QJsonValue ValueAt(const QJsonValue& root, const Path& relative);
// `root` with the value at `relative` replaced by the (normalised) `value`, parents left empty
// removed: exactly what a store does for a write.
QJsonValue SetAt(const QJsonValue& root, const Path& relative, const QJsonValue& value);

// The position of one child in a query's order.
struct SortValue {
    int rank = 0; // 0 missing or null, 1 false, 2 true, 3 number, 4 text, 5 object or array
    double number = 0;
    QByteArray text; // UTF-8

    static SortValue Of(const QJsonValue& value);
};
int Compare(const SortValue& a, const SortValue& b);
int CompareKeys(const QString& a, const QString& b);

using Child = QPair<QString, QJsonValue>;
// The children of `node` (an object, else none) that the query selects, in its order.
QList<Child> Evaluate(const Query& query, const QJsonValue& node);
// Whether one child lies in the query's range (before the limit is applied).
bool InRange(const Query& query, const QString& key, const QJsonValue& value);
// The query's order of two children.
int CompareChildren(const Query& query, const Child& a, const Child& b);

} // namespace Backend::Json
