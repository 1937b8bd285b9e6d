/*
 * Holds a value taken from the tree and answers questions about it without changing it. A snapshot
 * built from one JSON value works out its children on demand; one built from a list keeps the
 * list, since a JSON object sorts its members by key and would lose the query's order. A lookup
 * that finds nothing returns a snapshot holding null, so calls can be chained.
 */
#include "backend/db/Snapshot.h"

#include "backend/core/JsonTree.h"
#include "backend/db/Path.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Backend {

struct Snapshot::Data {
    QString key;
    QJsonValue value;
    bool ordered = false;
    QList<Snapshot> children; // when ordered
};

Snapshot::Snapshot() : d_(std::make_shared<Data>()) {}

Snapshot::Snapshot(QString key, QJsonValue value)
{
    auto d = std::make_shared<Data>();
    d->key = std::move(key);
    d->value = value.isUndefined() ? QJsonValue(QJsonValue::Null) : std::move(value);
    d_ = std::move(d);
}

Snapshot::Snapshot(QString key, QList<Snapshot> orderedChildren)
{
    auto d = std::make_shared<Data>();
    d->key = std::move(key);
    d->ordered = true;
    QJsonObject object;
    for (const Snapshot& child : orderedChildren)
        object.insert(child.Key(), child.Value());
    // With no children the value stays null, so an empty query result counts as absent.
    if (!object.isEmpty())
        d->value = object;
    d->children = std::move(orderedChildren);
    d_ = std::move(d);
}

QString Snapshot::Key() const
{
    return d_->key;
}

bool Snapshot::Exists() const
{
    return !d_->value.isNull() && !d_->value.isUndefined();
}

QJsonValue Snapshot::Value() const
{
    return d_->value;
}

QByteArray Snapshot::RawJson() const
{
    return Json::ToText(d_->value);
}

Snapshot Snapshot::Child(const QString& path) const
{
    const Path rel(path);
    if (!rel.IsValid())
        return Snapshot(rel.Key(), QJsonValue());
    if (rel.IsRoot())
        return *this;
    if (d_->ordered) {
        for (const Snapshot& child : d_->children) {
            // The first key is matched here and the rest is left to the child: "b/x" finds b and
            // asks it for "x".
            if (child.Key() == rel.Keys().first())
                return rel.Depth() == 1 ? child
                                        : child.Child(rel.RelativeTo(Path::FromKeys({rel.Keys().first()})).ToString());
        }
        return Snapshot(rel.Key(), QJsonValue());
    }
    QJsonValue v = d_->value;
    for (const QString& key : rel.Keys()) {
        if (!v.isObject())
            return Snapshot(rel.Key(), QJsonValue());
        // A missing key yields undefined, which ends the walk at the next key or becomes null in
        // the constructor. In {"a":{"b":1}}, "a/b" gives 1, while "a/b/c" stops because 1 is not
        // an object.
        v = v.toObject().value(key);
    }
    return Snapshot(rel.Key(), v);
}

QList<Snapshot> Snapshot::Children() const
{
    if (d_->ordered)
        return d_->children;
    QList<Snapshot> list;
    if (!d_->value.isObject())
        return list;
    const QJsonObject object = d_->value.toObject();
    list.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it)
        list.append(Snapshot(it.key(), it.value()));
    return list;
}

qsizetype Snapshot::ChildrenCount() const
{
    if (d_->ordered)
        return d_->children.size();
    return d_->value.isObject() ? d_->value.toObject().size() : 0;
}

} // namespace Backend
