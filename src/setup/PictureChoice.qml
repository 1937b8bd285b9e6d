import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// One choice with a small picture and a line that says what it is. While locked its hint says why
// and where to unlock it.
Basic.AbstractButton {
    id: control
    property alias toggle: model
    property alias group: model.group
    property string iconName
    property string line
    property string hint
    implicitWidth: Theme.touch * 4
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + 2 * Theme.spacing)
    focusPolicy: Qt.StrongFocus
    enabled: model.interactable
    Accessible.role: Accessible.RadioButton
    Accessible.name: clarify.shown ? text + ". " + hint : text + ". " + line
    Accessible.checkable: true
    Accessible.checked: model.isOn
    onClicked: model.Click()
    Keys.onReturnPressed: model.Click()

    Toggle { id: model }
    ClarrificationText { id: clarify; button: model }

    contentItem: RowLayout {
        spacing: Theme.gap
        Rectangle {
            Layout.preferredWidth: Theme.touch
            Layout.preferredHeight: Theme.touch
            radius: Theme.radiusSmall
            color: model.isOn ? Theme.accent : Theme.surface
            Icon { anchors.centerIn: parent; name: control.iconName; color: !control.enabled ? Theme.textDisabled : model.isOn ? Theme.accentInk : Theme.text }
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Label {
                text: control.text
                font.weight: Font.DemiBold
                color: control.enabled ? Theme.text : Theme.textDisabled
                Layout.fillWidth: true
            }
            Label {
                text: clarify.shown && control.hint !== "" ? control.hint : control.line
                font.pixelSize: Theme.fontCaption
                color: clarify.shown ? Theme.warning : Theme.textMuted
                Layout.fillWidth: true
            }
        }
        Icon {
            name: clarify.shown ? "lock" : model.isOn ? "radio_button_checked" : "radio_button_unchecked"
            color: clarify.shown ? Theme.warning : model.isOn ? Theme.accent : Theme.textMuted
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.raisedPressed : Theme.raised
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Theme.focus : model.isOn ? Theme.accent : Theme.line
    }
}
