import QtQuick
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// The full settings of one template, with edit and start.
PopupPanel {
    id: popup
    property alias controller: controller
    readonly property DisplayTemplateDetails details: controller.display
    objectName: "templateDetails"
    title: details.name
    onDismissed: controller.Hide()

    TemplateDetailsPopupController { id: controller; item: popup; display.createdFormatText: "SETUP.CREATED" }
    Label { text: popup.details.created; color: Theme.textMuted; font.pixelSize: Theme.fontCaption; Layout.fillWidth: true }
    Repeater {
        model: [
            { name: qsTrId("SETUP.FIREARM"), value: popup.details.fireArm },
            { name: qsTrId("SETUP.DRILL"), value: popup.details.drill },
            { name: qsTrId("SETUP.TARGET"), value: popup.details.target },
            { name: qsTrId("SETUP.GAME_MODE"), value: popup.details.game },
            { name: qsTrId("SETUP.SHOT_TIMER"), value: popup.details.timer },
            { name: qsTrId("SETUP.DISTANCE"), value: popup.details.range },
            { name: qsTrId("SETUP.LIGHTING"), value: popup.details.lighting }
        ]
        DetailRow {
            required property var modelData
            name: modelData.name
            value: modelData.value
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        SecondaryButton { objectName: "detailsEdit"; text: qsTrId("SETUP.EDIT"); Layout.fillWidth: true; onClicked: controller.Edit() }
        PrimaryButton { objectName: "detailsStart"; text: qsTrId("SETUP.START"); Layout.fillWidth: true; onClicked: controller.Calibrate() }
    }
}
