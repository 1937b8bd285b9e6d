import QtQuick
import QtQuick.Controls.Basic as Basic
import Quorvalen.Ui

// A slider whose value rides above its handle.
Item {
    id: root
    property alias from: slider.from
    property alias to: slider.to
    property alias value: slider.value
    property alias stepSize: slider.stepSize
    property alias slider: slider
    property string label
    property string valueText: Math.round(slider.value).toString()
    implicitHeight: bubble.height + Theme.touch
    implicitWidth: Theme.touch * 4

    Label {
        id: bubble
        text: root.valueText
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        width: Theme.touch
    }
    Basic.Slider {
        id: slider
        y: bubble.height
        width: root.width
        implicitHeight: Theme.touch
        focusPolicy: Qt.StrongFocus
        Accessible.name: root.label
        background: Rectangle {
            x: slider.leftPadding; y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth; height: 4; radius: 2
            color: Theme.raisedPressed
            Rectangle { width: slider.visualPosition * parent.width; height: parent.height; radius: 2; color: slider.enabled ? Theme.accent : Theme.textDisabled }
        }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: Theme.iconSize; height: Theme.iconSize; radius: Theme.iconSize / 2
            color: slider.pressed ? Theme.raisedHover : Theme.text
            border.width: slider.visualFocus ? 3 : 0
            border.color: Theme.focus
        }
        SliderLabelController {
            labelTransform: bubble
            lowerPos: Qt.point(slider.leftPadding + (Theme.iconSize - bubble.width) / 2, 0)
            upperPos: Qt.point(slider.width - slider.rightPadding - (Theme.iconSize + bubble.width) / 2, 0)
        }
    }
}
