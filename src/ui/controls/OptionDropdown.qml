import QtQuick
import QtQuick.Controls.Basic as Basic
import Quorvalen.Ui

// The look of a typed dropdown: its options, selection and locks are those of the widget's
// control. Option 0 is tinted as the widget says; every option is plain text.
Basic.ComboBox {
    id: combo
    required property DropdownControl control
    property string label
    implicitHeight: Theme.touch
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    focusPolicy: Qt.StrongFocus
    Accessible.name: label
    leftPadding: Theme.gap
    rightPadding: Theme.gap + Theme.iconSize
    model: control.options
    currentIndex: control.currentIndex
    // New options reset the box's own index; the control's stays, so it is bound again.
    onModelChanged: combo.currentIndex = Qt.binding(() => combo.control.currentIndex)
    enabled: control.interactable
    onActivated: index => {
        combo.control.Choose(index);
        combo.currentIndex = Qt.binding(() => combo.control.currentIndex);
    }

    contentItem: Label {
        text: combo.displayText
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        color: !combo.enabled ? Theme.textDisabled : combo.currentIndex === 0 ? combo.control.firstOptionColor : Theme.text
    }
    indicator: Icon {
        name: combo.popup.visible ? "expand_less" : "expand_more"
        x: combo.width - width - Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        color: combo.enabled ? Theme.textMuted : Theme.textDisabled
    }
    background: Rectangle {
        radius: Theme.radius
        color: combo.enabled ? (combo.hovered ? Theme.raisedHover : Theme.raised) : Theme.surface
        border.width: combo.visualFocus ? 2 : 1
        border.color: combo.visualFocus ? Theme.focus : Theme.line
    }
    // The delegate reads its combo box by id, which the linter cannot follow into a component.
    // qmllint disable unqualified
    delegate: Basic.ItemDelegate {
        id: option
        required property int index
        objectName: "option_" + option.index
        required property string modelData
        width: combo.width - Theme.spacing
        implicitHeight: Theme.touch
        highlighted: combo.highlightedIndex === option.index
        enabled: combo.control.disabledOptions.indexOf(option.index) < 0
        Accessible.name: option.modelData
        contentItem: Label {
            text: option.modelData
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            color: !option.enabled ? Theme.textDisabled
                 : combo.currentIndex === option.index ? Theme.accent
                 : option.index === 0 ? combo.control.firstOptionColor : Theme.text
        }
        background: Rectangle { color: option.highlighted ? Theme.raisedHover : "transparent" }
    }
    // qmllint enable unqualified
    popup: Basic.Popup {
        y: combo.height + Theme.spacing / 2
        width: combo.width
        padding: Theme.spacing / 2
        contentItem: DropdownList { combo: combo }
        background: Rectangle { radius: Theme.radius; color: Theme.raised; border.color: Theme.line }
    }
}
