import QtQuick
import QtQuick.Controls.Basic as Basic
import Quorvalen.Ui

// One choice of a toggle group: on, off or locked. While it is locked its hint says why.
Basic.AbstractButton {
    id: control
    property alias toggle: model
    property alias group: model.group
    property string hint
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(Theme.touch * 2, implicitContentWidth + leftPadding + rightPadding)
    padding: Theme.spacing
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.weight: Font.DemiBold
    focusPolicy: Qt.StrongFocus
    checkable: false
    checked: model.isOn
    enabled: model.interactable
    Accessible.role: Accessible.RadioButton
    Accessible.name: clarify.shown ? text + ". " + hint : text
    Accessible.checkable: true
    Accessible.checked: checked
    onClicked: model.Click()
    Keys.onReturnPressed: model.Click()

    Toggle { id: model }
    ClarrificationText { id: clarify; button: model }

    // The label stands in the middle of the toggle, however tall the row makes it.
    // (No id inside: the control's content is built when it is first needed.)
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight
        Column {
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Label {
                width: parent.width
                text: control.text
                font: control.font
                // Breaks between words only; a word too long for the toggle is set smaller instead.
                wrapMode: Text.WordWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontCaption
                horizontalAlignment: Text.AlignHCenter
                // A label set smaller stays in the middle of the height it asked for.
                verticalAlignment: Text.AlignVCenter
                color: !control.enabled ? Theme.textDisabled : control.checked ? Theme.accentInk : Theme.text
            }
            Label {
                width: parent.width
                visible: clarify.shown && control.hint !== ""
                text: control.hint
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontCaption
                color: Theme.textMuted
            }
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: !control.enabled ? Theme.surface : control.checked ? Theme.accent : control.down ? Theme.raisedPressed : control.hovered ? Theme.raisedHover : Theme.raised
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Theme.focus : control.checked ? Theme.accent : Theme.line
        Behavior on color { ColorAnimation { duration: Theme.fast } }
    }
}
