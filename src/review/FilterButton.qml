import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Ui

// A filter field: what it filters by, its current value, and a tap that opens its picker.
Basic.AbstractButton {
    id: control
    property string title
    property string value
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + 2 * Theme.spacing)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: title + " " + value
    background: Rectangle {
        radius: Theme.radius
        color: control.pressed ? Theme.raisedPressed : control.hovered ? Theme.raisedHover : Theme.raised
        border.color: control.visualFocus ? Theme.focus : Theme.line
    }
    contentItem: RowLayout {
        spacing: Theme.spacing
        ColumnLayout {
            spacing: 0
            Layout.leftMargin: Theme.gap - control.leftPadding
            Layout.fillWidth: true
            Label {
                text: control.title
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                text: control.value
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        Icon {
            name: "expand_more"
            color: Theme.textMuted
        }
    }
}
