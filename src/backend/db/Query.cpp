/*
 * Builds queries step by step, where each step leaves its object unchanged and returns a copy with
 * one more setting. A step that breaks a rule returns a copy carrying an error instead, so a chain
 * runs to its end and the caller checks IsValid() once. The order of steps matters for bounds,
 * which are checked against the ordering chosen so far.
 */
#include "backend/db/Query.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Backend {

namespace {
// An undefined value is refused along with arrays and objects, as it matches none of these.
bool IsBoundValue(const QJsonValue& v)
{
    return v.isNull() || v.isBool() || v.isDouble() || v.isString();
}
} // namespace

Query Query::Fail(const QString& error) const
{
    // The first error wins, so the message names the step that went wrong first and not one that
    // failed in its wake.
    Query q = *this;
    if (q.error_.isEmpty())
        q.error_ = error;
    return q;
}

Query Query::OrderByKey() const
{
    // The flag is needed because order_ already reads Key by default and can't tell a chosen
    // ordering from none.
    if (orderSet_)
        return Fail(QStringLiteral("ordered twice"));
    Query q = *this;
    q.orderSet_ = true;
    q.order_ = Order::Key;
    return q;
}

Query Query::OrderByChild(const QString& childPath) const
{
    if (orderSet_)
        return Fail(QStringLiteral("ordered twice"));
    Path child(childPath);
    // An empty text parses to the root, a valid path that names no child, so it needs its own
    // test.
    if (!child.IsValid() || child.IsRoot())
        return Fail(QStringLiteral("bad child path \"%1\" to order by").arg(childPath.left(80)));
    Query q = *this;
    q.orderSet_ = true;
    q.order_ = Order::Child;
    q.orderPath_ = child;
    return q;
}

Query Query::OrderByValue() const
{
    if (orderSet_)
        return Fail(QStringLiteral("ordered twice"));
    Query q = *this;
    q.orderSet_ = true;
    q.order_ = Order::Value;
    return q;
}

Query Query::StartAt(const QJsonValue& value, const std::optional<QString>& key) const
{
    if (start_)
        return Fail(QStringLiteral("two starts"));
    if (!IsBoundValue(value))
        return Fail(QStringLiteral("a bound must be null, a bool, a number or a text"));
    // Key is also the order before any is chosen, so a bound that is not a text must come after
    // OrderByChild or OrderByValue: StartAt(5) on a fresh query fails here.
    if (order_ == Order::Key && !value.isString())
        return Fail(QStringLiteral("a key bound must be a text"));
    Query q = *this;
    q.start_ = Bound{value, key};
    return q;
}

Query Query::EndAt(const QJsonValue& value, const std::optional<QString>& key) const
{
    if (end_)
        return Fail(QStringLiteral("two ends"));
    if (!IsBoundValue(value))
        return Fail(QStringLiteral("a bound must be null, a bool, a number or a text"));
    if (order_ == Order::Key && !value.isString())
        return Fail(QStringLiteral("a key bound must be a text"));
    Query q = *this;
    q.end_ = Bound{value, key};
    return q;
}

Query Query::EqualTo(const QJsonValue& value, const std::optional<QString>& key) const
{
    // Tested up front because the call to StartAt below sets a start of its own. If the value is
    // refused, both calls fail and the error from StartAt stays.
    if (start_ || end_)
        return Fail(QStringLiteral("equal-to with another bound"));
    return StartAt(value, key).EndAt(value, key);
}

Query Query::LimitToFirst(int count) const
{
    // Zero stands for no limit, which is why a count below 1 is refused below. This test also
    // catches a first and a last limit used together.
    if (limit_ > 0)
        return Fail(QStringLiteral("two limits"));
    if (count < 1)
        return Fail(QStringLiteral("a limit must be at least 1"));
    Query q = *this;
    q.limit_ = count;
    q.fromLast_ = false;
    return q;
}

Query Query::LimitToLast(int count) const
{
    // Borrows the checks and the count from LimitToFirst, then flips the end it counts from,
    // unless the query is invalid.
    Query q = LimitToFirst(count);
    if (q.error_.isEmpty())
        q.fromLast_ = true;
    return q;
}

bool Query::IsPlain() const
{
    // An explicit OrderByKey makes a query not plain, though the order is the default one. Errors
    // are not looked at: a fresh query given LimitToFirst(0) is plain yet invalid.
    return !orderSet_ && !start_ && !end_ && limit_ == 0;
}

QString Query::Describe() const
{
    QString text = path_.ToString();
    if (text.isEmpty())
        text = QStringLiteral("<root>");
    auto bound = [](const Bound& b) {
        // The value is wrapped in an array because a QJsonDocument holds only an array or an
        // object at its top; the brackets are then cut off, so [12] gives 12 and a text keeps its
        // quotes.
        QString s = QString::fromUtf8(QJsonDocument(QJsonArray{b.value}).toJson(QJsonDocument::Compact));
        s = s.mid(1, s.size() - 2);
        if (b.key)
            s += QStringLiteral(" key ") + *b.key;
        return s;
    };
    if (orderSet_) {
        switch (order_) {
        case Order::Key: text += QStringLiteral(" by key"); break;
        case Order::Child: text += QStringLiteral(" by child ") + orderPath_.ToString(); break;
        case Order::Value: text += QStringLiteral(" by value"); break;
        }
    }
    if (start_)
        text += QStringLiteral(" from ") + bound(*start_);
    if (end_)
        text += QStringLiteral(" to ") + bound(*end_);
    if (limit_ > 0)
        text += (fromLast_ ? QStringLiteral(" last ") : QStringLiteral(" first ")) + QString::number(limit_);
    if (!error_.isEmpty())
        text += QStringLiteral(" (invalid: ") + error_ + QLatin1Char(')');
    return text;
}

bool Query::operator==(const Query& o) const
{
    // The ordering flag counts too, so a query by default order differs from the same one after
    // OrderByKey().
    return path_ == o.path_ && order_ == o.order_ && orderSet_ == o.orderSet_ && orderPath_ == o.orderPath_ &&
           start_ == o.start_ && end_ == o.end_ && limit_ == o.limit_ && fromLast_ == o.fromLast_ && error_ == o.error_;
}

} // namespace Backend
