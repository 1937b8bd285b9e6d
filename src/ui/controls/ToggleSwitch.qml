import QtQuick
import QtQuick.Controls.Basic as Basic
import Quorvalen.Ui

Basic.Switch {
    id: control
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    spacing: Theme.gap
    indicator: Rectangle {
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 48
        implicitHeight: 28
        radius: height / 2
        color: !control.enabled ? Theme.surface : control.checked ? Theme.accent : Theme.raisedPressed
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.focus
        Rectangle {
            width: 22; height: 22; radius: 11
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? parent.width - width - 3 : 3
            color: control.enabled ? Theme.text : Theme.textDisabled
            Behavior on x { NumberAnimation { duration: Theme.fast } }
        }
    }
    contentItem: Label {
        text: control.text
        color: control.enabled ? Theme.text : Theme.textDisabled
        verticalAlignment: Text.AlignVCenter
        rightPadding: control.indicator.width + control.spacing
    }
}
