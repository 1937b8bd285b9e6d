#pragma once

#include "platform/runtime/Services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The full-screen loading overlay. Callers show it before a long operation and hide it in that
// operation's completion callback.
class OverlayManager : public QObject, public SingletonComponent<OverlayManager> {
    Q_OBJECT
    Q_PROPERTY(bool loadingOverlay READ IsLoadingOverlayShown NOTIFY loadingOverlayChanged)
    QML_ELEMENT
    QML_SINGLETON
    QUORVALEN_QML_SERVICE(OverlayManager)

public:
    explicit OverlayManager(QObject* parent) : QObject(parent) {}

    Q_INVOKABLE void ShowLoadingOverlay() { SetLoadingOverlay(true); }
    Q_INVOKABLE void HideLoadingOverlay() { SetLoadingOverlay(false); }
    Q_INVOKABLE void SetLoadingOverlay(bool enabled)
    {
        if (shown_ == enabled)
            return;
        shown_ = enabled;
        emit loadingOverlayChanged();
    }
    bool IsLoadingOverlayShown() const { return shown_; }

signals:
    void loadingOverlayChanged();

private:
    bool shown_ = false; // hidden when made
};
