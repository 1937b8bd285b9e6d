import QtQuick
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// A new template in one folder, a new name for it, or its removal.
PopupPanel {
    id: popup
    property alias controller: controller
    objectName: "folderEditMenu"
    title: controller.folderName
    onDismissed: controller.Hide()

    FolderEditPopupController {
        id: controller
        item: popup
    }
    ButtonBase {
        objectName: "folderAddTemplate"
        iconName: "add"
        text: qsTrId("SETUP.FOLDER_ADD")
        Layout.fillWidth: true
        onClicked: controller.AddTemplate()
    }
    ButtonBase {
        objectName: "folderRename"
        iconName: "edit"
        text: qsTrId("SETUP.RENAME")
        Layout.fillWidth: true
        onClicked: controller.RenameFolder()
    }
    ButtonBase {
        objectName: "folderDelete"
        iconName: "delete"
        text: qsTrId("SETUP.DELETE")
        ink: Theme.danger
        Layout.fillWidth: true
        onClicked: controller.DeleteFolder()
    }
    SecondaryButton {
        objectName: "folderCancel"
        text: qsTrId("COMMON.CANCEL")
        Layout.fillWidth: true
        onClicked: controller.Hide()
    }
}
