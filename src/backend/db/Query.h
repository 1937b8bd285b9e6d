#pragma once

#include "backend/db/Path.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace Backend {

// The children of one node, ordered and optionally bounded and limited, as a realtime database
// query. Built fluently and kept by value:
//
//     Query(Path("v2/Feed/Public/" + uid)).OrderByChild("_createdAt").StartAt(last + 1).LimitToFirst(10)
//
// Order of children (the same in every form of the backend):
// - by key: keys compared as UTF-8 bytes;
// - by child (a relative path such as "_createdAt" or "meta/likeCount") or by value: first the
//   children that lack it or hold null, then false, true, numbers (ascending), texts (UTF-8
//   bytes), then objects and arrays; ties are broken by key.
// Bounds: StartAt(v, key) keeps the children that sort at or after (v, key), EndAt at or before;
// without a key the bound takes every key of that value; EqualTo is StartAt and EndAt together.
// Under OrderByKey the bound value is the key itself (a text). A bound value may only be null, a
// bool, a number or a text. LimitToFirst(n) keeps the first n of the range, LimitToLast(n) the
// last n (still delivered in ascending order).
// A query that breaks these rules (two orderings, two starts, an object as a bound, a limit below
// 1, both limits) is invalid: IsValid() is false and reads and listeners answer Error::InvalidQuery.
class Query {
public:
    enum class Order { Key, Child, Value };

    Query() = default; // the root, ordered by key
    explicit Query(Path path) : path_(std::move(path)) {}

    Query OrderByKey() const;
    Query OrderByChild(const QString& childPath) const;
    Query OrderByValue() const;
    Query StartAt(const QJsonValue& value, const std::optional<QString>& key = std::nullopt) const;
    Query EndAt(const QJsonValue& value, const std::optional<QString>& key = std::nullopt) const;
    Query EqualTo(const QJsonValue& value, const std::optional<QString>& key = std::nullopt) const;
    Query LimitToFirst(int count) const;
    Query LimitToLast(int count) const;

    struct Bound {
        QJsonValue value;
        std::optional<QString> key;
        bool operator==(const Bound& o) const { return value == o.value && key == o.key; }
    };

    const Path& GetPath() const { return path_; }
    Order GetOrder() const { return order_; }
    // The relative child path of OrderByChild; the root path otherwise.
    const Path& OrderPath() const { return orderPath_; }
    const std::optional<Bound>& Start() const { return start_; }
    const std::optional<Bound>& End() const { return end_; }
    // 0 means no limit.
    int Limit() const { return limit_; }
    bool LimitFromLast() const { return fromLast_; }
    // True when nothing but the path was set: the query is then the node's whole value.
    bool IsPlain() const;
    // True when an ordering was chosen, even the default one (which makes the query a list).
    bool HasOrder() const { return orderSet_; }
    // A query that is invalid for `why`, such as one that arrived malformed.
    Query Invalid(const QString& why) const { return Fail(why); }

    bool IsValid() const { return error_.isEmpty() && path_.IsValid(); }
    QString Error() const { return path_.IsValid() ? error_ : path_.Error(); }
    // A readable form for logs, such as "v2/Feed/Public/u1 by child _createdAt from 12 first 10".
    QString Describe() const;

    bool operator==(const Query& o) const;

private:
    Query Fail(const QString& error) const;

    Path path_;
    Order order_ = Order::Key;
    bool orderSet_ = false;
    Path orderPath_;
    std::optional<Bound> start_;
    std::optional<Bound> end_;
    int limit_ = 0;
    bool fromLast_ = false;
    QString error_;
};

} // namespace Backend
