#pragma once

#include "platform/runtime/Component.h"

#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

// Raises the app's frame rate while its screen object is active, and sets it as asked when it goes.
class FramerateController : public Component {
    Q_OBJECT
    Q_PROPERTY(FrameRateTarget onEnableTarget MEMBER onEnableTarget NOTIFY changed)
    Q_PROPERTY(FrameRateTarget onDisableTarget MEMBER onDisableTarget NOTIFY changed)
    QML_ELEMENT

public:
    enum class FrameRateTarget { Normal = 0, High = 1 };
    Q_ENUM(FrameRateTarget)
    static constexpr int lowFramerate = 30;

    using Component::Component;
    FrameRateTarget onEnableTarget = FrameRateTarget::High;
    FrameRateTarget onDisableTarget = FrameRateTarget::High;

    static void SetFrameRate(FrameRateTarget target);

signals:
    void changed();

protected:
    void OnEnable() override { SetFrameRate(onEnableTarget); }
    void OnDisable() override { SetFrameRate(onDisableTarget); }
};

// Turns the screen sideways while its screen object is active.
class LandscapeController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Shows its objects only while the board features are switched on, and says which it is.
class MultitargetSystemEnabledCheck : public Component {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QQuickItem> setTargets READ SetTargets)
    QML_ELEMENT

public:
    using Component::Component;
    QQmlListProperty<QQuickItem> SetTargets() { return {this, &setTargets}; }
    QList<QQuickItem*> setTargets;

signals:
    void getState(bool enabled);

protected:
    void OnEnable() override;
};
