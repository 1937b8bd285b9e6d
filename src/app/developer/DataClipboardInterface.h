#pragma once

#include "platform/runtime/Component.h"
#include "ui/popups/BoolPopupController.h"
#include "ui/popups/ShowToast.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Copies all of the user's data to the clipboard as one JSON document and brings it back: the
// profile, the runs, their results, the compete history, the templates and the firearms.
class DataClipboardInterface : public Component {
    Q_OBJECT
    Q_PROPERTY(BoolPopupController* confirmationPopup MEMBER confirmationPopup)
    Q_PROPERTY(ShowToast* toaster MEMBER toaster)
    QML_ELEMENT

public:
    using Component::Component;

    QPointer<BoolPopupController> confirmationPopup;
    QPointer<ShowToast> toaster;

    // The six members of the document, in their order.
    static const QStringList& Members();

    Q_INVOKABLE void DataToClipboard();
    Q_INVOKABLE void ClipboardToData();

    // The document of the hub's current values.
    static QString Export();
    // Writes the document's six values over the user's data; nothing when it does not parse or
    // lacks a member, and then the term of the reason.
    static std::optional<QString> Import(const QString& text);

private:
    Routine ExportRoutine();
    Routine ImportRoutine();
    void Toast(const QString& text);
};
