import QtQuick
import QtQuick.Controls.Basic as Basic
import Quorvalen.Ui

// What every button shares: size, focus ring, states and an accessible name.
Basic.Button {
    id: control
    property color fill: Theme.raised
    property color fillHover: Theme.raisedHover
    property color fillPressed: Theme.raisedPressed
    property color ink: Theme.text
    property color outline: "transparent"
    property string iconName

    implicitHeight: Theme.touch
    implicitWidth: Math.max(Theme.touch * 2, contentItem.implicitWidth + leftPadding + rightPadding)
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.weight: Font.DemiBold
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    TextMetrics { id: labelMetrics; font: control.font; text: control.text }
    contentItem: Item {
        // From the label's own length, so that a button in a layout is never made narrower than its text.
        implicitWidth: (control.iconName !== "" ? Theme.iconSize + Theme.spacing : 0) + labelMetrics.advanceWidth
        implicitHeight: childrenRect.height
        Row {
            anchors.centerIn: parent
            spacing: Theme.spacing
            Icon {
                visible: control.iconName !== ""
                name: control.iconName
                color: control.enabled ? control.ink : Theme.textDisabled
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: control.text
                font: control.font
                color: control.enabled ? control.ink : Theme.textDisabled
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, control.availableWidth - (control.iconName !== "" ? Theme.iconSize + Theme.spacing : 0))
            }
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: !control.enabled ? Theme.surface : control.down ? control.fillPressed : control.hovered ? control.fillHover : control.fill
        border.width: control.visualFocus ? 2 : (control.outline.a > 0 ? 1 : 0)
        border.color: control.visualFocus ? Theme.focus : control.outline
        Behavior on color { ColorAnimation { duration: Theme.fast } }
    }
}
