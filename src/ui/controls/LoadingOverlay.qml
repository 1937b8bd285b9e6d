import QtQuick
import Quorvalen.Ui

// Covers the window and takes every touch while a long operation runs.
Rectangle {
    id: overlay
    objectName: "loadingOverlay"
    anchors.fill: parent
    color: Theme.scrim
    visible: OverlayManager.loadingOverlay
    z: 1000
    MouseArea { anchors.fill: parent; hoverEnabled: true; onClicked: {} }
    Spinner { anchors.centerIn: parent; size: 56 }
}
