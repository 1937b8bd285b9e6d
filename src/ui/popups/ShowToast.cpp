/*
 * Builds a toast text from the stored format and value and hands it to the device; a format or
 * value passed in stays for later toasts.
 */
#include "ui/popups/ShowToast.h"

#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

void ShowToast::ShowToastWithFormat(const QString& format)
{
    ToastFormat = format;
    ShowConfiguredToast();
}

void ShowToast::ShowToastWithVariable(const QString& variable)
{
    ToastVariable = variable;
    ShowConfiguredToast();
}

void ShowToast::ShowConfiguredToast()
{
    // Replaces in a copy, so the format keeps its "{0}": "Saved {0}" with "map" gives "Saved map".
    toastString = QString(ToastFormat).replace(QStringLiteral("{0}"), ToastVariable);
    qInfo().noquote() << toastString;
    Runtime::Current().GetDevice().GetToasts()->Show(toastString, longerToast);
}
