import QtQuick
import Quorvalen.Ui

// The window: screens are loaded into the host; overlay, share sheet and toasts lie above them.
Window {
    id: window
    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    title: "Quorvalen"
    color: Theme.ground

    Item {
        id: sceneHost
        objectName: "sceneHost"
        anchors.fill: parent
    }
    ShareSheetPanel {}
    LoadingOverlay {}
    ToastHost {}
}
