import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Ui

// A labelled slider that shows its value.
ColumnLayout {
    id: row
    property alias from: slider.from
    property alias to: slider.to
    property alias value: slider.value
    property alias stepSize: slider.stepSize
    property alias slider: slider
    property string label
    property string valueText: Math.round(slider.value).toString()
    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Label { text: row.label; color: Theme.textMuted; Layout.fillWidth: true; wrapMode: Text.NoWrap }
        Label { text: row.valueText; wrapMode: Text.NoWrap }
    }
    Basic.Slider {
        id: slider
        Layout.fillWidth: true
        implicitHeight: Theme.touch
        focusPolicy: Qt.StrongFocus
        Accessible.name: row.label
        background: Rectangle {
            x: slider.leftPadding; y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth; height: 4; radius: 2
            color: Theme.raisedPressed
            Rectangle { width: slider.visualPosition * parent.width; height: parent.height; radius: 2; color: slider.enabled ? Theme.accent : Theme.textDisabled }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 24; height: 24; radius: 12
            color: slider.pressed ? Theme.raisedHover : Theme.text
            border.width: slider.visualFocus ? 3 : 0
            border.color: Theme.focus
        }
    }
}
