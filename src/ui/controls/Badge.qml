import QtQuick
import Quorvalen.Ui

// A small count over an icon. It hides at once when its text empties and fades in when it gets one.
Rectangle {
    id: badge
    property string text
    readonly property bool shown: text !== ""
    visible: shown
    implicitHeight: Theme.badge
    implicitWidth: Math.max(implicitHeight, count.implicitWidth + Theme.spacing)
    radius: height / 2
    color: Theme.accent
    border.width: 2
    border.color: Theme.surface
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    onShownChanged: if (shown) fade.restart()
    Component.onCompleted: if (shown) fade.restart()
    NumberAnimation { id: fade; target: badge; property: "opacity"; from: 0; to: 1; duration: Theme.normal }

    Text {
        id: count
        anchors.centerIn: parent
        text: badge.text
        color: Theme.accentInk
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontCaption
        font.weight: Font.Bold
    }
}
