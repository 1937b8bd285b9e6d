import QtQuick
import Quorvalen.Ui

// The frame of one social overlay: the ground, a title bar whose back button closes it, and the
// content below.
Item {
    id: overlay
    property var overlays
    property alias title: header.title
    property alias trailing: header.trailing
    default property alias body: holder.data
    function close() { overlays.close(overlay) }

    Rectangle { anchors.fill: parent; color: Theme.ground }
    ScreenHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        showBack: true
        onBack: overlay.close()
    }
    Item {
        id: holder
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
