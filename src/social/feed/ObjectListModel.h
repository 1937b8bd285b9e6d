#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The rows of a social list, one QObject each, for a ListView: rows come and go one at a time, so
// the view keeps its place and makes only the delegates near the screen. The model owns its rows.
class ObjectListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    QML_ELEMENT
    QML_UNCREATABLE("Made by the social lists")

public:
    enum Role { EntryRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;
    ~ObjectListModel() override { qDeleteAll(rows_); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{EntryRole, "entry"}}; }

    int Count() const { return int(rows_.size()); }
    QObject* At(int index) const { return index >= 0 && index < Count() ? rows_[index] : nullptr; }
    const QList<QObject*>& Rows() const { return rows_; }
    // Places the row before the first one that `before` says comes after it: a list in order
    // stays in order.
    int InsertOrdered(QObject* row, const std::function<bool(QObject* a, QObject* b)>& before);
    void Remove(int index);
    void Clear();

signals:
    void countChanged();

private:
    QList<QObject*> rows_;
};
