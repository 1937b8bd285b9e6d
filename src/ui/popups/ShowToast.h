/*
 * Declares a QML type that keeps a format and a value between calls, so a screen can replace one
 * of them and show the toast in one step.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A device toast of a format text with one value put in for "{0}".
class ShowToast : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString toastFormat MEMBER ToastFormat)
    Q_PROPERTY(QString toastVariable MEMBER ToastVariable)
    Q_PROPERTY(bool longerToast MEMBER longerToast)
    QML_ELEMENT

public:
    using QObject::QObject;

    // With both defaults the toast reads "Toast Message".
    QString ToastFormat = QStringLiteral("{0}");
    QString ToastVariable = QStringLiteral("Toast Message");
    bool longerToast = true;
    // The last text built, overwritten by each ShowConfiguredToast.
    QString toastString;

    Q_INVOKABLE void ShowToastWithFormat(const QString& format);
    Q_INVOKABLE void ShowToastWithVariable(const QString& variable);
    Q_INVOKABLE void ShowConfiguredToast();
};
