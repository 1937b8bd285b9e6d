import QtQuick
import Quorvalen.Platform
import Quorvalen.Ui

// Draws the device's toasts where the platform has none of its own: under the screen's header,
// clear of the tab bar, bottom sheets and the buttons of popups.
Rectangle {
    id: toast
    objectName: "toast"
    property alias message: label.text
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.top: parent.top
    anchors.topMargin: Theme.touch + Theme.gap + Theme.spacing
    width: Math.min(label.implicitWidth + 2 * Theme.margin, parent.width - 2 * Theme.margin)
    height: label.implicitHeight + Theme.gap
    radius: height / 2
    color: Theme.text
    opacity: 0
    visible: opacity > 0
    z: 1100
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Label {
        id: label
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        color: Theme.ground
        font.weight: Font.Medium
    }
    Timer { id: life; onTriggered: toast.opacity = 0 }
    Behavior on opacity { NumberAnimation { duration: Theme.normal } }
    Connections {
        target: Device.toasts
        function onShown(message, milliseconds) {
            label.text = message
            toast.opacity = 1
            life.interval = milliseconds
            life.restart()
        }
    }
}
