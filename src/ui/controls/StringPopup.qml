import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// Asks for one line of text.
PopupPanel {
    id: popup
    property alias controller: controller
    property alias maximumLength: field.maximumLength
    function activate(config, callback, initValue, allowEmpty) { controller.activate(config, callback, initValue || "", allowEmpty || false); field.forceActiveFocus() }
    title: controller.title
    onDismissed: controller.Hide()

    StringPopupController { id: controller; item: popup }
    InputField {
        id: field
        objectName: "popupEntry"
        Layout.fillWidth: true
        text: controller.entry
        placeholderText: controller.placeholder
        onTextEdited: controller.entry = text
        onAccepted: controller.ConfirmEntry()
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        SecondaryButton {
            objectName: "popupCancel"
            text: qsTrId("COMMON.CANCEL")
            Layout.fillWidth: true
            onClicked: controller.Hide()
        }
        PrimaryButton {
            objectName: "popupApply"
            text: controller.buttonText
            enabled: controller.canApply
            Layout.fillWidth: true
            onClicked: controller.ConfirmEntry()
        }
    }
}
