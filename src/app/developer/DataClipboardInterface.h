#pragma once

#include "platform/runtime/Component.h"
#include "ui/popups/BoolPopupController.h"
#include "ui/popups/ShowToast.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Copies all of the user's data to the clipboard as one document (data/hub/UserDocument.h) and
// brings it back, once the user has confirmed.
class DataClipboardInterface : public Component {
    Q_OBJECT
    Q_PROPERTY(BoolPopupController* confirmationPopup MEMBER confirmationPopup)
    Q_PROPERTY(ShowToast* toaster MEMBER toaster)
    QML_ELEMENT

public:
    using Component::Component;

    QPointer<BoolPopupController> confirmationPopup;
    QPointer<ShowToast> toaster;

    Q_INVOKABLE void DataToClipboard();
    Q_INVOKABLE void ClipboardToData();

private:
    Routine ExportRoutine();
    Routine ImportRoutine();
    void Toast(const QString& text);
};
