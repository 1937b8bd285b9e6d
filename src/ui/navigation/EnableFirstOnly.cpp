/*
 * Resets a container on opening to its first child alone, and on closing hides its lasting parts
 * and destroys the temporary ones.
 */
#include "ui/navigation/EnableFirstOnly.h"

namespace {
// Only a marker placed directly under the item counts; one nested deeper belongs to some inner
// part and does not condemn this one.
bool IsTemporary(QQuickItem* item)
{
    return item->findChild<TemporaryScreen*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}
} // namespace

void EnableFirstOnly::OnEnable()
{
    QQuickItem* container = Container();
    if (!container)
        return;
    const auto children = container->childItems();
    if (children.isEmpty())
        return;
    for (QQuickItem* child : children)
        child->setVisible(false);
    children.first()->setVisible(true);
}

void EnableFirstOnly::OnDisable()
{
    QQuickItem* container = Container();
    if (!container || !clearTemporaryScreensWhenHidden)
        return;
    for (QQuickItem* child : container->childItems()) {
        if (IsTemporary(child))
            child->deleteLater();
        else
            child->setVisible(false);
    }
}
