#pragma once

#include "platform/runtime/Component.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Marks a part of a screen that was made at run time inside an EnableFirstOnly container: it is
// destroyed rather than kept when the container closes.
class TemporaryScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
};

// Shows one part of a screen at a time: on opening, only the first child.
class EnableFirstOnly : public Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* targetParent MEMBER targetParent)
    Q_PROPERTY(bool clearTemporaryScreensWhenHidden MEMBER clearTemporaryScreensWhenHidden)
    QML_ELEMENT

public:
    using Component::Component;
    QPointer<QQuickItem> targetParent;
    bool clearTemporaryScreensWhenHidden = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QQuickItem* Container() const { return targetParent ? targetParent.data() : Item(); }
};
