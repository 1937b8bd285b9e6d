pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// Over every screen: a quiet line while the shared server cannot be reached, and a notice for
// each change that the server refused and that was taken back.
Item {
    id: host
    anchors.fill: parent
    // How much of the window's top the quiet line takes: the screens stand below it.
    readonly property real lineHeight: offlineLine.visible ? offlineLine.height : 0

    ServerLine { id: server }

    Rectangle {
        id: offlineLine
        objectName: "offlineLine"
        visible: server.offline
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: offlineRow.implicitHeight + Theme.spacing / 2
        color: Theme.surface
        z: 1055
        Accessible.role: Accessible.StatusBar
        Accessible.name: offlineText.text

        Row {
            id: offlineRow
            anchors.centerIn: parent
            spacing: Theme.spacing / 2
            Icon {
                name: "cloud_off"
                size: Theme.fontLabel
                color: Theme.textMuted
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                id: offlineText
                text: qsTrId("SERVER.OFFLINE")
                font.pixelSize: Theme.fontCaption
                color: Theme.textMuted
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                width: Math.min(implicitWidth, host.width - 2 * Theme.margin)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Column {
        id: refusals
        anchors.top: parent.top
        anchors.topMargin: Theme.touch + Theme.gap + Theme.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.spacing, 420)
        spacing: Theme.spacing
        z: 1060
        Repeater {
            model: server.refusals
            Rectangle {
                id: notice
                required property int index
                objectName: "refusedNotice"
                width: refusals.width
                height: body.implicitHeight + 2 * Theme.gap
                radius: Theme.radius
                color: Theme.raised
                border.color: Theme.danger
                Accessible.role: Accessible.AlertMessage
                Accessible.name: title.text + " " + line.text

                RowLayout {
                    id: body
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: Theme.gap
                    Icon {
                        name: "sync_problem"
                        color: Theme.danger
                        Layout.alignment: Qt.AlignTop
                    }
                    ColumnLayout {
                        spacing: Theme.spacing / 2
                        Layout.fillWidth: true
                        Label {
                            id: title
                            text: qsTrId("SERVER.REFUSED_TITLE")
                            font.weight: Font.DemiBold
                            Layout.fillWidth: true
                        }
                        Label {
                            id: line
                            text: qsTrId("SERVER.REFUSED_LINE")
                            color: Theme.textMuted
                            Layout.fillWidth: true
                        }
                    }
                    IconButton {
                        objectName: "refusedDismiss"
                        iconName: "close"
                        label: qsTrId("OUTBOX.DISMISS")
                        Layout.alignment: Qt.AlignTop
                        onClicked: server.Dismiss(notice.index)
                    }
                }
            }
        }
    }
}
