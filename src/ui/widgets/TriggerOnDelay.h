#pragma once

#include "platform/runtime/Component.h"

// Raises `delayEnd` once, `delay` seconds after each time its item is shown; hidden before then,
// it raises nothing.
class TriggerOnDelay : public Component {
    Q_OBJECT
    Q_PROPERTY(double delay MEMBER delay)
    QML_ELEMENT

public:
    using Component::Component;

    double delay = 1;

signals:
    void delayEnd();

protected:
    void OnEnable() override;

private:
    Routine Wait();
};
