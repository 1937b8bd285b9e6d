#pragma once

#include "platform/runtime/Component.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

class DraggableObject;

// A list whose items the user drags into a new order or onto a delete area. The list holds its
// items in order; while one floats, its own slot is the placeholder that moves to wherever the
// pointer passes over another item, so the order on screen is always the list's order.
class DragList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ Items NOTIFY itemsChanged)
    Q_PROPERTY(int count READ Count NOTIFY itemsChanged)
    QML_ELEMENT
    QML_UNCREATABLE("an owner makes its list")

public:
    using QObject::QObject;
    void Append(DraggableObject* item);
    void Clear();
    int IndexOf(const DraggableObject* item) const;
    int Count() const { return int(items_.size()); }
    DraggableObject* At(int index) const;
    const std::vector<QPointer<DraggableObject>>& Children() const { return items_; }
    QVariantList Items() const;

signals:
    void itemsChanged();

private:
    friend class DraggableObject;
    void Move(DraggableObject* item, int to);
    void Remove(DraggableObject* item);

    std::vector<QPointer<DraggableObject>> items_;
};

// One item of a DragList. Not interactable, it starts no drag, is passed over by others, and a
// drag of it already under way ends at its next step.
class DraggableObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY stateChanged)
    Q_PROPERTY(bool floating READ IsFloating NOTIFY stateChanged)
    Q_PROPERTY(int siblingIndex READ GetSiblingIndex NOTIFY stateChanged)
    QML_ELEMENT
    QML_UNCREATABLE("made with its list item")

public:
    explicit DraggableObject(DragList* list, QObject* parent = nullptr);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsFloating() const { return floating_; }
    int GetSiblingIndex() const;

    // The pointer pressed and moved: the item floats. False when it may not.
    Q_INVOKABLE bool BeginDrag();
    // The pointer is over the list's item at `index` (-1: over none).
    Q_INVOKABLE void DragOver(int index);
    // Released: over a delete area the item goes, anywhere else (outside the window too) it
    // settles in its placeholder's slot.
    Q_INVOKABLE void EndDrag(bool overDeleteArea);
    Q_INVOKABLE void DestroySelf();

    // Raised for every item's drag: the delete areas light up.
    static DraggableObject* Any();

signals:
    void onDragStart();
    void onDragEnd();
    void onDestroyed();
    void stateChanged();
    // Raised on the shared object returned by Any().
    void onAnyDragStart();
    void onAnyDragEnd();

private:
    DraggableObject() = default;
    QPointer<DragList> list_;
    bool interactable_ = true;
    bool floating_ = false;
    bool gone_ = false;
};

// A drop-to-delete area: highlighted while any item is dragged. The item itself checks at its
// release whether it was let go over the area.
class DraggableObjectDeleter : public Component {
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ Highlighted NOTIFY highlightedChanged)
    QML_ELEMENT

public:
    using Component::Component;
    bool Highlighted() const { return highlighted_; }

signals:
    void highlightedChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetHighlighted(bool on);
    bool highlighted_ = false;
    QMetaObject::Connection start_, end_;
};
