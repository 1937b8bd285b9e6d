import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// Once per phone: how to set up the target and the phone, and which kit the shooter has.
Screen {
    id: screen
    property bool boardKit: false

    FirstLoginController { id: firstLogin; nextScene: "MenuInterface_TrainingTemplates" }

    ScreenHeader { id: header; title: qsTrId("FIRST.TITLE"); anchors.left: parent.left; anchors.right: parent.right }
    Basic.ScrollView {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: start.top
        anchors.bottomMargin: Theme.gap
        contentWidth: availableWidth
        ColumnLayout {
            width: parent.width
            spacing: Theme.gap
            Repeater {
                model: [
                    { icon: "print", title: qsTrId("FIRST.PRINT_TITLE"), text: qsTrId("FIRST.PRINT_TEXT") },
                    { icon: "wallpaper", title: qsTrId("FIRST.HANG_TITLE"), text: qsTrId("FIRST.HANG_TEXT") },
                    { icon: "smartphone", title: qsTrId("FIRST.PHONE_TITLE"), text: qsTrId("FIRST.PHONE_TEXT") },
                    { icon: "zoom_in", title: qsTrId("FIRST.FILL_TITLE"), text: qsTrId("FIRST.FILL_TEXT") }
                ]
                RowLayout {
                    id: step
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    spacing: Theme.gap
                    Rectangle {
                        width: 44; height: 44; radius: 22
                        color: Theme.raised
                        Layout.alignment: Qt.AlignTop
                        Icon { anchors.centerIn: parent; name: step.modelData.icon; color: Theme.accent }
                    }
                    ColumnLayout {
                        spacing: 2
                        Layout.fillWidth: true
                        Label { text: (step.index + 1) + ". " + step.modelData.title; font.weight: Font.DemiBold; Layout.fillWidth: true }
                        Label { text: step.modelData.text; color: Theme.textMuted; Layout.fillWidth: true }
                    }
                }
            }
            ColumnLayout {
                visible: firstLogin.needsKitChoice
                spacing: Theme.spacing
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.topMargin: Theme.gap
                Label { text: qsTrId("FIRST.KIT_QUESTION"); font.pixelSize: Theme.fontTitle; font.weight: Font.Bold; Layout.fillWidth: true }
                ButtonBase {
                    objectName: "kitTargetsOnly"
                    text: qsTrId("FIRST.KIT_TARGETS")
                    iconName: !screen.boardKit ? "radio_button_checked" : "radio_button_unchecked"
                    outline: !screen.boardKit ? Theme.accent : Theme.line
                    Layout.fillWidth: true
                    onClicked: screen.boardKit = false
                }
                ButtonBase {
                    objectName: "kitBoard"
                    text: qsTrId("FIRST.KIT_BOARD")
                    iconName: screen.boardKit ? "radio_button_checked" : "radio_button_unchecked"
                    outline: screen.boardKit ? Theme.accent : Theme.line
                    Layout.fillWidth: true
                    onClicked: screen.boardKit = true
                }
                Label { text: qsTrId("FIRST.KIT_NOTE"); color: Theme.textMuted; font.pixelSize: Theme.fontCaption; Layout.fillWidth: true }
            }
        }
    }
    PrimaryButton {
        id: start
        objectName: "firstLoginStart"
        text: qsTrId("FIRST.START")
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        onClicked: firstLogin.Finish(screen.boardKit)
    }
}
