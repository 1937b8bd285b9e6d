pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// The texts this phone kept instead of sending, as notices over every screen, and the form that a
// password-reset link opens.
Item {
    id: host
    anchors.fill: parent

    MessageOutbox { id: outbox }

    Column {
        id: notices
        anchors.top: parent.top
        anchors.topMargin: Theme.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.spacing, 420)
        spacing: Theme.spacing
        z: 1060
        Repeater {
            model: outbox.notices
            Rectangle {
                id: notice
                required property var modelData
                required property int index
                objectName: "outboxNotice"
                width: notices.width
                height: body.implicitHeight + 2 * Theme.gap
                radius: Theme.radius
                color: Theme.raised
                border.color: Theme.warning
                Accessible.role: Accessible.AlertMessage
                Accessible.name: title.text + " " + line.text

                RowLayout {
                    id: body
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: Theme.gap
                    Icon {
                        name: notice.modelData.kind === "code" ? "sms" : "mail"
                        color: Theme.warning
                        Layout.alignment: Qt.AlignTop
                    }
                    ColumnLayout {
                        spacing: Theme.spacing / 2
                        Layout.fillWidth: true
                        Label {
                            id: title
                            text: qsTrId("OUTBOX.NOT_SENT")
                            font.weight: Font.DemiBold
                            Layout.fillWidth: true
                        }
                        Label {
                            id: line
                            objectName: "outboxLine"
                            text: notice.modelData.line
                            color: Theme.textMuted
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "outboxCode"
                            visible: notice.modelData.kind === "code"
                            text: notice.modelData.code
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.Bold
                            font.letterSpacing: 2
                            Layout.fillWidth: true
                        }
                        PrimaryButton {
                            objectName: "outboxOpenLink"
                            visible: notice.modelData.hasLink
                            text: qsTrId("OUTBOX.OPEN_LINK")
                            onClicked: outbox.OpenLink(notice.index)
                        }
                    }
                    IconButton {
                        objectName: "outboxDismiss"
                        iconName: "close"
                        label: qsTrId("OUTBOX.DISMISS")
                        Layout.alignment: Qt.AlignTop
                        onClicked: outbox.Dismiss(notice.index)
                    }
                }
            }
        }
    }

    // The form of a password-reset link.
    PopupPanel {
        id: reset
        objectName: "resetPasswordForm"
        visible: outbox.resetOpen
        title: qsTrId("OUTBOX.RESET_TITLE")
        z: 1070
        onDismissed: outbox.CloseReset()
        onVisibleChanged: if (visible) { first.text = ""; second.text = "" }
        InputField {
            id: first
            objectName: "resetNewPassword"
            label: qsTrId("OUTBOX.NEW_PASSWORD")
            placeholderText: label
            echoMode: TextInput.Password
            Layout.fillWidth: true
        }
        InputField {
            id: second
            objectName: "resetNewPasswordAgain"
            label: qsTrId("OUTBOX.NEW_PASSWORD_AGAIN")
            placeholderText: label
            echoMode: TextInput.Password
            Layout.fillWidth: true
            onAccepted: outbox.ConfirmReset(first.text, second.text)
        }
        Label {
            objectName: "resetError"
            visible: text !== ""
            text: outbox.resetError
            color: Theme.danger
            Layout.fillWidth: true
        }
        PrimaryButton {
            objectName: "resetConfirm"
            text: qsTrId("OUTBOX.RESET_CONFIRM")
            enabled: first.text !== "" && second.text !== "" && !outbox.resetBusy
            Layout.fillWidth: true
            onClicked: outbox.ConfirmReset(first.text, second.text)
        }
        SecondaryButton {
            objectName: "resetClose"
            text: qsTrId("COMMON.CANCEL")
            Layout.fillWidth: true
            onClicked: outbox.CloseReset()
        }
    }
}
