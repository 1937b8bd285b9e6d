#pragma once

#include "platform/runtime/Component.h"

#include <QtQml/qqmlregistration.h>

// The back key: of all the handlers that are active, only the one activated last hears a press.
class BackButtonHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    ~BackButtonHandler() override;

    Q_INVOKABLE void TriggerBackEvent() { emit back(); }
    // A release of the back key, from the window's key handling. False when no handler took it.
    static bool DispatchBackKey();
    static const QList<BackButtonHandler*>& ActiveHandlers();

signals:
    void back();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
