import QtQuick
import QtQuick.Controls.Basic as Basic
import Quorvalen.Ui

// A round button of one icon; `label` names it for screen readers.
Basic.AbstractButton {
    id: control
    property string iconName
    property string label
    property color ink: Theme.text
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: label
    Keys.onReturnPressed: clicked()
    contentItem: Icon { name: control.iconName; color: control.enabled ? control.ink : Theme.textDisabled }
    background: Rectangle {
        radius: width / 2
        color: control.down ? Theme.raisedPressed : control.hovered ? Theme.raisedHover : "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.focus
    }
}
