#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

namespace Backend {

class Path;

// An immutable picture of one node's value at one moment: a one-shot read, a listener event or a
// transaction's outcome. Cheap to copy (shared); build it on one thread and read it on one.
//
// A node holds null (it does not exist), a bool, a number, a text, an array or an object. Objects
// are never empty and hold no null members: writing null or {} somewhere removes that node, and a
// parent left empty disappears with it. Arrays are kept as given and are leaves: paths do not
// reach into them.
class Snapshot {
public:
    Snapshot(); // absent, with the root's (empty) key
    Snapshot(QString key, QJsonValue value);
    // A query's result: the given children, in the query's order.
    Snapshot(QString key, QList<Snapshot> orderedChildren);

    QString Key() const;
    bool Exists() const;
    // The value as JSON; Null when absent. A query result gives the object of its children.
    QJsonValue Value() const;
    // The value as compact JSON text ("null" when absent), as stored: what a record parser reads.
    QByteArray RawJson() const;

    // The node below this one (`path` relative, such as "meta/likeCount"); absent when missing.
    Snapshot Child(const QString& path) const;
    bool HasChild(const QString& path) const { return Child(path).Exists(); }
    // The direct children: in key order, or in the query's order for a query's result. A value
    // that is not an object has none.
    QList<Snapshot> Children() const;
    qsizetype ChildrenCount() const;

private:
    struct Data;
    std::shared_ptr<const Data> d_;
};

} // namespace Backend
