import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Vision

// The paper button and its popup: the choice is kept on the device and raised as targetSelected.
Item {
    id: choice
    property alias button: paperButton
    signal targetSelected(int type)
    implicitWidth: openButton.implicitWidth
    implicitHeight: openButton.implicitHeight

    SingleTargetSelectionButton {
        id: paperButton
        popup: popupController
        onTargetSelected: type => choice.targetSelected(type)
    }
    SingleTargetSelectionPopupController {
        id: popupController
        item: popupPanel
        onClose: Hide()
    }
    SecondaryButton {
        id: openButton
        objectName: "paperChoice"
        iconName: "description"
        text: paperButton.label
        onClicked: paperButton.HandleClick()
    }
    Component.onCompleted: {
        // The popup covers the whole window, not only this button.
        popupPanel.parent = Window.window ? Window.window.contentItem : choice
    }

    PopupPanel {
        id: popupPanel
        title: qsTrId("CAMERA.PAPER_TITLE")
        onDismissed: popupController.Hide()
        Label {
            text: qsTrId("CAMERA.PAPER_QUESTION")
            color: Theme.textMuted
            Layout.fillWidth: true
        }
        CheckRow {
            objectName: "paperWhite"
            text: qsTrId("CAMERA.PAPER_WHITE")
            checked: popupController.whiteSelected
            onToggled: popupController.Toggle(0, checked)
            Layout.fillWidth: true
        }
        CheckRow {
            objectName: "paperGrey"
            text: qsTrId("CAMERA.PAPER_GREY")
            checked: popupController.greySelected
            onToggled: popupController.Toggle(1, checked)
            Layout.fillWidth: true
        }
        PrimaryButton {
            objectName: "paperConfirm"
            text: qsTrId("COMMON.CONFIRM")
            enabled: popupController.confirmEnabled
            onClicked: popupController.Confirm()
            Layout.fillWidth: true
        }
    }
}
