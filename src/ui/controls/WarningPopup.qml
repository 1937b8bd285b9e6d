import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// The safety agreement, asked before shooting.
PopupPanel {
    id: popup
    objectName: "safetyWarning"
    title: qsTrId("WARNING.TITLE")
    property alias controller: controller

    WarningPopupController { id: controller; item: popup }
    Repeater {
        model: [qsTrId("WARNING.UNLOADED"), qsTrId("WARNING.NO_AMMUNITION"), qsTrId("WARNING.SAFE_DIRECTION"), qsTrId("WARNING.EYES")]
        RowLayout {
            id: rule
            required property string modelData
            Layout.fillWidth: true
            spacing: Theme.spacing
            Icon { name: "shield"; color: Theme.warning; Layout.alignment: Qt.AlignTop }
            Label { text: rule.modelData; Layout.fillWidth: true }
        }
    }
    CheckRow {
        objectName: "warningConfirm"
        text: qsTrId("WARNING.CONFIRM")
        checked: controller.confirmed
        onToggled: controller.confirmed = checked
        Layout.fillWidth: true
    }
    CheckRow {
        objectName: "warningDontShow"
        text: qsTrId("WARNING.DONT_SHOW")
        enabled: controller.confirmed
        checked: controller.dontShowAgain
        onToggled: controller.dontShowAgain = checked
        Layout.fillWidth: true
    }
    PrimaryButton {
        objectName: "warningAgree"
        text: qsTrId("WARNING.AGREE")
        enabled: controller.confirmed
        Layout.fillWidth: true
        onClicked: controller.Agree()
    }
}
