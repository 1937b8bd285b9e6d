#pragma once

#include "platform/runtime/Component.h"

#include <QPointer>
#include <QQuickItem>

// Opens a dropdown's list by growing its height from nothing to that of its contents, at most
// `maxHeight`, in `duration` seconds on the frame clock. Each opening grows it again.
class DropdownTweener : public Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* mainDropdown MEMBER mainDropdown)
    Q_PROPERTY(QQuickItem* contents MEMBER contents)
    Q_PROPERTY(double maxHeight MEMBER maxHeight)
    Q_PROPERTY(double duration MEMBER duration)
    QML_ELEMENT

public:
    using Component::Component;

    QPointer<QQuickItem> mainDropdown;
    QPointer<QQuickItem> contents;
    double maxHeight = 600;
    double duration = 0.2;
    double startTime = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(double deltaTime) override;

private:
    void Apply();
    QMetaObject::Connection follow_;
};
