#pragma once

#include "platform/runtime/Component.h"
#include "ui/widgets/AlphaTweener.h"

#include <QPointF>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Moves a highlight to a point and fades it in. The point counts from the bottom-left corner of
// the highlight's parent, as picture positions do; the highlight is centred on it, and stays on it
// when the parent grows or shrinks (a picture arriving, the window turning).
class SpotlightController : public Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* spotlight MEMBER spotlight)
    Q_PROPERTY(AlphaTweener* tweener MEMBER tweener)
    Q_PROPERTY(QPointF position READ Position NOTIFY positionChanged)
    QML_ELEMENT

public:
    using Component::Component;

    QPointer<QQuickItem> spotlight;
    QPointer<AlphaTweener> tweener;

    QPointF Position() const { return position_; }
    Q_INVOKABLE void Activate(QPointF position);
    Q_INVOKABLE void Deactivate();

signals:
    void positionChanged();

protected:
    void OnEnable() override;

private:
    void Place();

    QPointF position_;
    QMetaObject::Connection areaWatch_;
    QPointer<QQuickItem> watchedArea_;
};
