import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Quorvalen.Platform
import Quorvalen.Ui

// The desktop's share sheet: copy, save or mail what a screen shares.
Item {
    id: sheet
    objectName: "shareSheet"
    readonly property var request: Device.shareSheet
    anchors.fill: parent
    visible: request.open
    z: 1050

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: sheet.request.Close() }
    }
    BackButtonHandler { onBack: sheet.request.Close() }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: column.implicitHeight + 2 * Theme.margin
        radius: Theme.radius
        color: Theme.raised
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.spacing
            Label {
                text: sheet.request.subject !== "" ? sheet.request.subject : qsTrId("SHARE.TITLE")
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                Layout.fillWidth: true
            }
            SecondaryButton { objectName: "shareCopy"; iconName: "content_copy"; text: qsTrId("SHARE.COPY"); Layout.fillWidth: true; onClicked: sheet.request.Copy() }
            SecondaryButton { objectName: "shareSave"; iconName: "save_alt"; text: qsTrId("SHARE.SAVE"); Layout.fillWidth: true; onClicked: saveDialog.open() }
            SecondaryButton { objectName: "shareMail"; iconName: "mail_outline"; text: qsTrId("SHARE.MAIL"); Layout.fillWidth: true; onClicked: sheet.request.Mail() }
            ButtonBase { objectName: "shareCancel"; fill: "transparent"; text: qsTrId("COMMON.CANCEL"); Layout.fillWidth: true; onClicked: sheet.request.Close() }
        }
    }
    FileDialog {
        id: saveDialog
        fileMode: FileDialog.SaveFile
        currentFile: sheet.request.suggestedName !== "" ? sheet.request.suggestedName : "shared.txt"
        onAccepted: sheet.request.SaveTo(selectedFile)
    }
}
