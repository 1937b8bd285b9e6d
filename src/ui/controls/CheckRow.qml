import QtQuick
import QtQuick.Controls.Basic as Basic
import Quorvalen.Ui

Basic.CheckBox {
    id: control
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    spacing: Theme.gap
    indicator: Rectangle {
        x: control.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 24; implicitHeight: 24
        radius: 6
        color: control.checked ? (control.enabled ? Theme.accent : Theme.textDisabled) : "transparent"
        border.width: control.visualFocus ? 2 : 1.5
        border.color: control.visualFocus ? Theme.focus : (control.enabled ? Theme.textMuted : Theme.textDisabled)
        Icon { anchors.centerIn: parent; name: "check"; size: 18; visible: control.checked; color: Theme.accentInk }
    }
    contentItem: Label {
        text: control.text
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        color: control.enabled ? Theme.text : Theme.textDisabled
    }
}
