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
    // Side by side while both answers read whole, else one above the other.
    GridLayout {
        columns: noButton.implicitWidth + yesButton.implicitWidth + columnSpacing > width ? 1 : 2
        columnSpacing: Theme.spacing
        rowSpacing: Theme.spacing
        Layout.fillWidth: true
        SecondaryButton {
            id: noButton
            objectName: "popupNo"
            text: controller.falseText
            Layout.fillWidth: true
            onClicked: controller.Reject()
        }
        PrimaryButton {
            id: yesButton
            objectName: "popupYes"
            text: controller.trueText
            Layout.fillWidth: true
            onClicked: controller.Accept()
        }
    }
}
