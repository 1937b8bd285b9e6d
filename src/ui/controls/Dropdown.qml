import QtQuick
import QtQuick.Controls.Basic as Basic
import Quorvalen.Ui

// A choice among a few options, with a label above it.
Basic.ComboBox {
    id: control
    property string label
    implicitHeight: Theme.touch
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    focusPolicy: Qt.StrongFocus
    Accessible.name: label
    leftPadding: Theme.gap
    rightPadding: Theme.gap + Theme.iconSize

    contentItem: Label {
        text: control.displayText
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        color: control.enabled ? Theme.text : Theme.textDisabled
    }
    indicator: Icon {
        name: control.popup.visible ? "expand_less" : "expand_more"
        x: control.width - width - Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        color: control.enabled ? Theme.textMuted : Theme.textDisabled
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.enabled ? (control.hovered ? Theme.raisedHover : Theme.raised) : Theme.surface
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Theme.focus : Theme.line
    }
    // The delegate reads its combo box by id, which the linter cannot follow into a component.
    // qmllint disable unqualified
    delegate: Basic.ItemDelegate {
        id: option
        required property int index
        required property var modelData
        width: control.width - 8
        implicitHeight: Theme.touch
        highlighted: control.highlightedIndex === option.index
        contentItem: Label {
            text: control.textRole ? option.modelData[control.textRole] : option.modelData
            color: control.currentIndex === option.index ? Theme.accent : Theme.text
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
        }
        background: Rectangle { color: option.highlighted ? Theme.raisedHover : "transparent" }
    }
    // qmllint enable unqualified
    popup: Basic.Popup {
        y: control.height + 4
        width: control.width
        padding: 4
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 320)
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
        }
        background: Rectangle { radius: Theme.radius; color: Theme.raised; border.color: Theme.line }
    }
}
