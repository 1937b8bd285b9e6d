#pragma once

#include "platform/runtime/Component.h"

#include <QtQml/qqmlregistration.h>

// Silences every sound when its item is shown (stopOnEnable) or hidden (stopOnDisable). QML takes
// a property named "on..." for a signal handler, hence the names the screens see.
class AudioStopper : public Component {
    Q_OBJECT
    Q_PROPERTY(bool stopOnEnable MEMBER onEnable NOTIFY flagsChanged)
    Q_PROPERTY(bool stopOnDisable MEMBER onDisable NOTIFY flagsChanged)
    QML_ELEMENT

public:
    using Component::Component;

    bool onEnable = false;
    bool onDisable = false;

signals:
    void flagsChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
