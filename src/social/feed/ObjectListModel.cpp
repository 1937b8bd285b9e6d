/*
 * Wraps each change to the rows in the model's begin and end calls, then announces the count;
 * removed rows go through deleteLater, so a delegate still bound to one can let go first.
 */
#include "social/feed/ObjectListModel.h"

#include <algorithm>

QVariant ObjectListModel::data(const QModelIndex& index, int role) const
{
    if (role != EntryRole || !index.isValid() || index.row() >= Count())
        return {};
    return QVariant::fromValue(rows_[index.row()]);
}

int ObjectListModel::InsertOrdered(QObject* row, const std::function<bool(QObject*, QObject*)>& before)
{
    // upper_bound puts a row that ties with others after them: adding 5 to 3, 5, 7 gives index 2.
    const auto at = std::upper_bound(rows_.begin(), rows_.end(), row, before);
    const int index = int(at - rows_.begin());
    row->setParent(this);
    beginInsertRows({}, index, index);
    rows_.insert(index, row);
    endInsertRows();
    emit countChanged();
    return index;
}

void ObjectListModel::Remove(int index)
{
    if (index < 0 || index >= Count())
        return;
    beginRemoveRows({}, index, index);
    QObject* row = rows_.takeAt(index);
    endRemoveRows();
    emit countChanged();
    row->deleteLater();
}

void ObjectListModel::Clear()
{
    if (rows_.isEmpty())
        return;
    beginResetModel();
    const QList<QObject*> old = std::exchange(rows_, {});
    endResetModel();
    emit countChanged();
    for (QObject* row : old)
        row->deleteLater();
}
