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
    // The desktop's share sheet, made when first needed: its file dialog is costly to load at start.
    readonly property var desktopShareSheet: Device.shareSheet
    Loader {
        anchors.fill: parent
        z: 1050
        active: window.desktopShareSheet.open
        sourceComponent: ShareSheetPanel {}
    }
    // The desktop's gallery picker, made only while a screen asks for a picture.
    readonly property var desktopGallery: Device.gallery
    Loader {
        anchors.fill: parent
        active: window.desktopGallery.pickOpen
        sourceComponent: GalleryPickerPanel {}
    }
    OutboxNotices {}
    ServerNotices { id: serverNotices }
    LoadingOverlay {}
    ToastHost {}
}
