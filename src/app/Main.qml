import QtQuick
import Quorvalen.Platform
import Quorvalen.Accounts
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
        anchors.topMargin: serverNotices.lineHeight
    }
    // The desktop's share sheet and gallery picker, made only while a screen asks for them, and named
    // by address: their file dialogs' libraries are costly to load, and a panel named as a type
    // here would load them with the window.
    readonly property var desktopShareSheet: Device.shareSheet
    Loader {
        anchors.fill: parent
        z: 1050
        active: window.desktopShareSheet.open
        source: "qrc:/qt/qml/Quorvalen/Ui/controls/ShareSheetPanel.qml"
    }
    readonly property var desktopGallery: Device.gallery
    Loader {
        anchors.fill: parent
        active: window.desktopGallery.pickOpen
        source: "qrc:/qt/qml/Quorvalen/Ui/controls/GalleryPickerPanel.qml"
    }
    OutboxNotices {}
    ServerNotices { id: serverNotices }
    LoadingOverlay {}
    ToastHost {}
}
