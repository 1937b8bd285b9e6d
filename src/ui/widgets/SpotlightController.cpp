/*
 * Places the highlight from a stored point and leaves its fading to the tweener. Place runs on
 * each Activate and again when the parent's height changes.
 */
#include "ui/widgets/SpotlightController.h"

#include <QQuickItem>

void SpotlightController::OnEnable()
{
    if (tweener)
        tweener->SetVisible(false);
}

void SpotlightController::Activate(QPointF position)
{
    position_ = position;
    Place();
    emit positionChanged();
    if (tweener)
        tweener->FadeIn(false);
}

void SpotlightController::Deactivate()
{
    if (tweener)
        tweener->FadeOut(false);
}

void SpotlightController::Place()
{
    if (!spotlight)
        return;
    QQuickItem* area = spotlight->parentItem();
    // An unchanged parent keeps its one connection, so repeated calls do not stack up more.
    if (area != watchedArea_) {
        disconnect(areaWatch_);
        watchedArea_ = area;
        if (area)
            areaWatch_ = connect(area, &QQuickItem::heightChanged, this, &SpotlightController::Place);
    }
    const double height = area ? area->height() : 0;
    // Turns the upward y into Qt's downward one: height 400, y 100 and a highlight 40 high give
    // 400 - 100 - 20 = 280.
    spotlight->setPosition({position_.x() - spotlight->width() / 2, height - position_.y() - spotlight->height() / 2});
}
