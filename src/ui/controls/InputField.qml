import QtQuick
import QtQuick.Controls.Basic as Basic
import Quorvalen.Ui

Basic.TextField {
    id: control
    property string label
    implicitHeight: Theme.touch
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    color: Theme.text
    placeholderTextColor: Theme.textMuted
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentInk
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    Accessible.name: label !== "" ? label : placeholderText
    background: Rectangle {
        radius: Theme.radius
        color: control.enabled ? Theme.raised : Theme.surface
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.focus : Theme.line
    }
}
