#pragma once

#include "vision/drivers/ViewCamera.h"
#include "vision/overlay/MultiTargetManipulator.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Tries the humanoid zones with a mouse: each press of the primary button is one shot at the
// pointer, scored on every silhouette of the board. The board lies in a view of its own, as it
// would before it is located.
class Clicker : public QObject {
    Q_OBJECT
    Q_PROPERTY(MultiTargetManipulator* hums READ Hums WRITE SetHums NOTIFY viewChanged)
    Q_PROPERTY(QSizeF viewSize READ ViewSize WRITE SetViewSize NOTIFY viewChanged)
    // Rows of {name, score, secondary} of the last shot, one per silhouette.
    Q_PROPERTY(QVariantList scores READ Scores NOTIFY scored)
    QML_ELEMENT

public:
    using QObject::QObject;

    MultiTargetManipulator* Hums() const { return hums_; }
    void SetHums(MultiTargetManipulator* hums);
    QSizeF ViewSize() const { return viewSize_; }
    void SetViewSize(const QSizeF& size);
    QVariantList Scores() const { return scores_; }

    // A press at a point of the view (y down).
    Q_INVOKABLE void Press(QPointF item);
    Q_INVOKABLE QPointF WorldToItem(QPointF world) const;
    Q_INVOKABLE double WorldLengthToItem(double length) const { return length * camera_.Unit(); }

signals:
    void viewChanged();
    void scored();

private:
    QPointer<MultiTargetManipulator> hums_;
    QSizeF viewSize_;
    ViewCamera camera_;
    QVariantList scores_;
};
