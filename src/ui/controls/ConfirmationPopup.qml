import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// A notice with one button.
PopupPanel {
    id: popup
    property alias controller: controller
    function activate(config, accept) { controller.activate(config, accept) }
    title: controller.title
    onDismissed: controller.Hide()

    ConfirmationPopupController { id: controller; item: popup }
    Label {
        text: controller.message
        visible: text !== ""
        color: Theme.textMuted
        Layout.fillWidth: true
    }
    PrimaryButton {
        objectName: "popupConfirm"
        text: controller.confirmText
        Layout.fillWidth: true
        onClicked: controller.Accept()
    }
}
