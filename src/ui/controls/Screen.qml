import QtQuick
import Quorvalen.Ui

// The root of every screen: the ground, the content, and a footer such as the tab bar.
FocusScope {
    id: screen
    default property alias content: body.data
    property alias footer: footerHolder.data
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.ground }
    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: footerHolder.top
    }
    Item {
        id: footerHolder
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: childrenRect.height
    }
}
