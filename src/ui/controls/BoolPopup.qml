import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// A yes/no question.
PopupPanel {
    id: popup
    property alias controller: controller
    function activate(config, accept, reject) { controller.activate(config, accept, reject) }
    title: controller.title
    onDismissed: controller.Reject()

    BoolPopupController { id: controller; item: popup }
    Label {
        text: controller.message
        visible: text !== ""
        color: Theme.textMuted
        Layout.fillWidth: true
    }
    PairRow {
        Layout.fillWidth: true
        SecondaryButton {
            objectName: "popupNo"
            text: controller.falseText
            Layout.fillWidth: true
            onClicked: controller.Reject()
        }
        PrimaryButton {
            objectName: "popupYes"
            text: controller.trueText
            Layout.fillWidth: true
            onClicked: controller.Accept()
        }
    }
}
