import QtQuick
import Quorvalen.Ui

// A ring that marks one hit on a picture; its controller moves it and fades it in and out.
Item {
    id: root
    readonly property SpotlightController controller: controller
    width: Theme.touch
    height: Theme.touch
    opacity: 0

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: Theme.accent
        border.width: 3
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width + Theme.spacing
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.text
        border.width: 1
        opacity: 0.6
    }
    AlphaTweener { id: tweener; duration: Theme.normal / 1000 }
    SpotlightController { id: controller; spotlight: root; tweener: tweener }
}
