import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Accounts

// The code sent by SMS: its boxes, the time it may still be used (or a way to have it sent
// again), what went wrong, and the button that sends it on.
ColumnLayout {
    id: page
    required property PhoneCodeFlow flow
    property string nextText: qsTrId("COMMON.NEXT")
    property bool showPrevious: false
    property bool active: true
    signal next()
    signal previous()
    spacing: Theme.gap

    Label { text: qsTrId("PHONE.CODE_TITLE"); font.pixelSize: Theme.fontTitle; font.weight: Font.DemiBold; Layout.fillWidth: true }
    Label {
        objectName: "codeSentTo"
        text: qsTrId("PHONE.CODE_SENT_TO").arg(page.flow.codePhoneNumber)
        color: Theme.textMuted
        Layout.fillWidth: true
    }
    CodeEntry {
        id: entry
        objectName: "codeEntry"
        Layout.alignment: Qt.AlignHCenter
        Component.onCompleted: page.flow.codeInputField = entry.code
    }
    Label {
        objectName: "codeError"
        text: page.flow.errorText
        visible: text !== ""
        color: Theme.danger
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    Label {
        objectName: "codeCountdown"
        visible: page.active && !page.flow.verificationTimedOut
        text: countdown.countdownLabel
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        TimeoutCountdown {
            id: countdown
            countdownLabelFormat: "PHONE.CODE_VALID_FOR"
            onCountdownEnd: page.flow.TimeOutVerification()
        }
    }
    ColumnLayout {
        visible: page.flow.verificationTimedOut
        spacing: Theme.spacing
        Layout.fillWidth: true
        Label {
            objectName: "codeExpired"
            text: qsTrId("PHONE.CODE_EXPIRED")
            color: Theme.warning
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        SecondaryButton {
            objectName: "codeResend"
            text: qsTrId("PHONE.SEND_AGAIN")
            iconName: "refresh"
            Layout.fillWidth: true
            onClicked: page.flow.StartPhoneVerification()
        }
    }
    RowLayout {
        spacing: Theme.spacing
        Layout.fillWidth: true
        SecondaryButton {
            objectName: "codePrevious"
            visible: page.showPrevious
            text: qsTrId("COMMON.BACK")
            Layout.fillWidth: true
            onClicked: page.previous()
        }
        PrimaryButton {
            objectName: "codeNext"
            text: page.nextText
            enabled: page.flow.verificationReady
            Layout.fillWidth: true
            onClicked: page.next()
        }
    }
}
