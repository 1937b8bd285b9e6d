#pragma once

#include "platform/runtime/Component.h"

#include <QtQml/qqmlregistration.h>

// The launch decision of the splash without its route: it only raises an event, and the screen
// decides what each one opens.
class StartupLoginController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

signals:
    void onStart();
    void onNewUser();
    void onPreviousUser();

protected:
    void Start() override;

private:
    Routine Route();
};
