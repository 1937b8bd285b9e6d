/*
 * Reorders or deletes list items by dragging. A drag runs from BeginDrag through DragOver, which
 * moves the item's own slot in the DragList, to EndDrag, which can remove it; floating_ guards the
 * later steps. Each drag's start and end are also raised on the shared object from Any(), where
 * the delete areas listen without knowing the items.
 */
#include "ui/widgets/DraggableObject.h"

#include <algorithm>

void DragList::Append(DraggableObject* item)
{
    items_.emplace_back(item);
    emit itemsChanged();
}

void DragList::Clear()
{
    for (const auto& item : items_)
        if (item)
            item->deleteLater();
    items_.clear();
    emit itemsChanged();
}

int DragList::IndexOf(const DraggableObject* item) const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == item)
            return int(i);
    // Also the answer for an item already removed; Move and Remove then do nothing.
    return -1;
}

DraggableObject* DragList::At(int index) const
{
    return index >= 0 && index < Count() ? items_[size_t(index)].data() : nullptr;
}

QVariantList DragList::Items() const
{
    QVariantList list;
    // An entry whose object has been deleted reads as null and is skipped, so this list can be
    // shorter than Count(). The parent stands for the item where there is one.
    for (const auto& item : items_)
        if (item)
            list << QVariant::fromValue(item->parent() ? item->parent() : static_cast<QObject*>(item.data()));
    return list;
}

void DragList::Move(DraggableObject* item, int to)
{
    const int from = IndexOf(item);
    if (from < 0 || to < 0 || to >= Count() || from == to)
        return;
    auto moved = items_[size_t(from)];
    // The target is the final index, counted after the erase: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, moved);
    emit itemsChanged();
}

void DragList::Remove(DraggableObject* item)
{
    const int at = IndexOf(item);
    if (at < 0)
        return;
    items_.erase(items_.begin() + at);
    emit itemsChanged();
}

DraggableObject::DraggableObject(DragList* list, QObject* parent) : QObject(parent), list_(list) {}

DraggableObject* DraggableObject::Any()
{
    // It has no list, so BeginDrag refuses it; it serves to carry the shared signals.
    static DraggableObject shared;
    return &shared;
}

void DraggableObject::SetInteractable(bool interactable)
{
    if (interactable_ == interactable)
        return;
    interactable_ = interactable;
    emit stateChanged();
}

int DraggableObject::GetSiblingIndex() const
{
    return list_ ? list_->IndexOf(this) : -1;
}

bool DraggableObject::BeginDrag()
{
    if (!interactable_ || floating_ || gone_ || !list_)
        return false;
    // Set before the signals, so that listeners already see the item floating.
    floating_ = true;
    emit stateChanged();
    emit onDragStart();
    emit Any()->onAnyDragStart();
    return true;
}

void DraggableObject::DragOver(int index)
{
    if (!floating_)
        return;
    if (!interactable_) { // made fixed while it floats: the drag ends where it is
        EndDrag(false);
        return;
    }
    // An index of -1, or one past the end, gives null and leaves the order as it is.
    DraggableObject* other = list_ ? list_->At(index) : nullptr;
    if (!other || other == this || !other->interactable_)
        return;
    list_->Move(this, index);
    emit stateChanged();
}

void DraggableObject::EndDrag(bool overDeleteArea)
{
    // A release after a drag that was refused or has ended does nothing more.
    if (!floating_)
        return;
    floating_ = false;
    emit stateChanged();
    // Removal comes before onDragEnd, so its listeners find the list without the item. Deletion is
    // deferred, so this object can still emit the signals below.
    if (overDeleteArea)
        DestroySelf();
    emit onDragEnd();
    emit Any()->onAnyDragEnd();
}

void DraggableObject::DestroySelf()
{
    if (gone_)
        return;
    // Set before the signal, so a listener that calls DestroySelf again gets no second removal.
    gone_ = true;
    emit onDestroyed(); // the owner still reads the item's place
    if (list_)
        list_->Remove(this);
    (parent() ? parent() : this)->deleteLater();
}

void DraggableObjectDeleter::OnEnable()
{
    // A drag may have ended while this area was not listening, so no old highlight is kept.
    SetHighlighted(false);
    start_ = connect(DraggableObject::Any(), &DraggableObject::onAnyDragStart, this, [this] { SetHighlighted(true); });
    end_ = connect(DraggableObject::Any(), &DraggableObject::onAnyDragEnd, this, [this] { SetHighlighted(false); });
}

void DraggableObjectDeleter::OnDisable()
{
    disconnect(start_);
    disconnect(end_);
}

void DraggableObjectDeleter::SetHighlighted(bool on)
{
    if (highlighted_ == on)
        return;
    highlighted_ = on;
    emit highlightedChanged();
}
