#pragma once

#include "platform/runtime/Component.h"

#include <QMetaObject>

// Base of views computed from the user's stored data: each refresh waits until the data hub says
// the persistent data has arrived, then does the view's work and tells the screen whether it
// succeeded. A view refreshes when it becomes active and whenever the hub reports a change.
class AbstractDataProcessor : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    // Stops the refresh started last and starts a new one.
    Q_INVOKABLE virtual void Refresh();

signals:
    void onLoadStart();
    void onLoadSuccess();
    void onLoadFailure();

protected:
    // The view's work; true means success.
    virtual bool TryOperation() = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine RefreshRoutine();

    RoutineHandle activeRefreshRoutine_;
    QMetaObject::Connection changeWatch_;
};
