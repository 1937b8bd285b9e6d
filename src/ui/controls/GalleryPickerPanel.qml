import QtQuick
import QtQuick.Dialogs
import Quorvalen.Platform

// The desktop's gallery: a file dialog over the Pictures folder while a screen asks for a picture.
Item {
    id: panel
    readonly property var gallery: Device.gallery

    FileDialog {
        id: dialog
        title: panel.gallery.pickTitle
        currentFolder: panel.gallery.folder
        nameFilters: panel.gallery.pickFilters
        fileMode: FileDialog.OpenFile
        onAccepted: panel.gallery.Picked(selectedFile)
        onRejected: panel.gallery.Picked("")
    }
    Component.onCompleted: dialog.open()
}
