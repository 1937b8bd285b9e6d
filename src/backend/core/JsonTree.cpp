#include "backend/core/JsonTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Backend::Json {

namespace {

QString NormaliseAt(const QJsonValue& value, int depth, QJsonValue& out)
{
    if (depth > kMaxNesting)
        return QStringLiteral("nested deeper than %1 levels").arg(kMaxNesting);
    switch (value.type()) {
    case QJsonValue::Undefined:
    case QJsonValue::Null: out = QJsonValue::Null; return {};
    case QJsonValue::Bool:
    case QJsonValue::String: out = value; return {};
    case QJsonValue::Double:
        if (!std::isfinite(value.toDouble()))
            return QStringLiteral("a number that is not finite");
        out = value;
        return {};
    case QJsonValue::Array: {
        // Arrays are kept as given; only their nesting and member names are checked.
        const QJsonArray array = value.toArray();
        for (const QJsonValue& element : array) {
            QJsonValue ignored;
            if (QString error = NormaliseAt(element, depth + 1, ignored); !error.isEmpty())
                return error;
        }
        out = value;
        return {};
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        QJsonObject result;
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!Path::IsValidKey(it.key()))
                return QStringLiteral("bad member name \"%1\"").arg(it.key().left(80));
            QJsonValue member;
            if (QString error = NormaliseAt(it.value(), depth + 1, member); !error.isEmpty())
                return error;
            if (!member.isNull())
                result.insert(it.key(), member);
        }
        out = result.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(result);
        return {};
    }
    }
    return QStringLiteral("unknown JSON type");
}

QJsonValue SetAtFrom(const QJsonValue& root, const QStringList& keys, qsizetype index, const QJsonValue& value)
{
    if (index == keys.size())
        return value;
    if (!root.isObject()) {
        if (value.isNull())
            return root; // removing below a leaf changes nothing
        QJsonObject object;
        object.insert(keys[index], SetAtFrom(QJsonValue(), keys, index + 1, value));
        return object;
    }
    QJsonObject object = root.toObject();
    const QString& key = keys[index];
    auto it = object.find(key);
    if (it == object.end() && value.isNull())
        return root;
    QJsonValue child = SetAtFrom(it == object.end() ? QJsonValue() : it.value(), keys, index + 1, value);
    if (child.isNull())
        object.remove(key);
    else
        object.insert(key, child);
    return object.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(object);
}

int CompareBytes(const QByteArray& a, const QByteArray& b)
{
    const int n = int(std::min(a.size(), b.size()));
    const int c = n ? std::memcmp(a.constData(), b.constData(), size_t(n)) : 0;
    if (c != 0)
        return c < 0 ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

SortValue SortOf(const Query& query, const QString& key, const QJsonValue& value)
{
    switch (query.GetOrder()) {
    case Query::Order::Key: return SortValue::Of(key);
    case Query::Order::Child: return SortValue::Of(ValueAt(value, query.OrderPath()));
    case Query::Order::Value: return SortValue::Of(value);
    }
    return {};
}

// <0, 0, >0: the child against a bound. A bound without a key takes every key of its value.
int CompareToBound(const Query& query, const QString& key, const QJsonValue& value, const Query::Bound& bound)
{
    if (query.GetOrder() == Query::Order::Key)
        return CompareKeys(key, bound.value.toString());
    const int c = Compare(SortOf(query, key, value), SortValue::Of(bound.value));
    if (c != 0 || !bound.key)
        return c;
    return CompareKeys(key, *bound.key);
}

} // namespace

QString Normalise(const QJsonValue& value, QJsonValue& out)
{
    return NormaliseAt(value, 0, out);
}

QByteArray ToText(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    if (value.isNull() || value.isUndefined())
        return QByteArrayLiteral("null");
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

std::optional<QJsonValue> FromText(const QByteArray& text, QString* error)
{
    const QByteArray trimmed = text.trimmed();
    const bool container = trimmed.startsWith('{') || trimmed.startsWith('[');
    QJsonParseError parseError;
    const QJsonDocument doc =
        QJsonDocument::fromJson(container ? trimmed : QByteArray('[' + trimmed + ']'), &parseError);
    if (parseError.error != QJsonParseError::NoError || doc.isNull()) {
        if (error)
            *error =
                QStringLiteral("JSON does not parse: %1 at %2").arg(parseError.errorString()).arg(parseError.offset);
        return std::nullopt;
    }
    if (doc.isObject())
        return QJsonValue(doc.object());
    if (container)
        return QJsonValue(doc.array());
    if (doc.array().size() != 1) {
        if (error)
            *error = QStringLiteral("JSON does not parse: more than one value");
        return std::nullopt;
    }
    return doc.array().first();
}

QJsonValue ValueAt(const QJsonValue& root, const Path& relative)
{
    QJsonValue v = root;
    for (const QString& key : relative.Keys()) {
        if (!v.isObject())
            return QJsonValue::Null;
        v = v.toObject().value(key);
    }
    return v.isUndefined() ? QJsonValue(QJsonValue::Null) : v;
}

QJsonValue SetAt(const QJsonValue& root, const Path& relative, const QJsonValue& value)
{
    return SetAtFrom(root, relative.Keys(), 0, value);
}

SortValue SortValue::Of(const QJsonValue& value)
{
    SortValue s;
    switch (value.type()) {
    case QJsonValue::Bool: s.rank = value.toBool() ? 2 : 1; break;
    case QJsonValue::Double:
        s.rank = 3;
        s.number = value.toDouble();
        break;
    case QJsonValue::String:
        s.rank = 4;
        s.text = value.toString().toUtf8();
        break;
    case QJsonValue::Array:
    case QJsonValue::Object: s.rank = 5; break;
    default: break;
    }
    return s;
}

int Compare(const SortValue& a, const SortValue& b)
{
    if (a.rank != b.rank)
        return a.rank < b.rank ? -1 : 1;
    if (a.rank == 3 && a.number != b.number)
        return a.number < b.number ? -1 : 1;
    if (a.rank == 4)
        return CompareBytes(a.text, b.text);
    return 0;
}

int CompareKeys(const QString& a, const QString& b)
{
    return CompareBytes(a.toUtf8(), b.toUtf8());
}

int CompareChildren(const Query& query, const Child& a, const Child& b)
{
    if (query.GetOrder() != Query::Order::Key) {
        const int c = Compare(SortOf(query, a.first, a.second), SortOf(query, b.first, b.second));
        if (c != 0)
            return c;
    }
    return CompareKeys(a.first, b.first);
}

bool InRange(const Query& query, const QString& key, const QJsonValue& value)
{
    if (query.Start() && CompareToBound(query, key, value, *query.Start()) < 0)
        return false;
    if (query.End() && CompareToBound(query, key, value, *query.End()) > 0)
        return false;
    return true;
}

QList<Child> Evaluate(const Query& query, const QJsonValue& node)
{
    QList<Child> children;
    if (!node.isObject())
        return children;
    const QJsonObject object = node.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        if (InRange(query, it.key(), it.value()))
            children.append({it.key(), it.value()});
    std::stable_sort(children.begin(), children.end(),
                     [&](const Child& a, const Child& b) { return CompareChildren(query, a, b) < 0; });
    if (query.Limit() > 0 && children.size() > query.Limit()) {
        if (query.LimitFromLast())
            children = children.mid(children.size() - query.Limit());
        else
            children.resize(query.Limit());
    }
    return children;
}

} // namespace Backend::Json
