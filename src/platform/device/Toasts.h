#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Short notices that show for a moment and need no answer.
class Toasts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;
    virtual void Show(const QString& message, bool longer) = 0;

signals:
    // Where the platform draws no toast of its own, the window draws this one.
    void shown(const QString& message, int milliseconds);
};
