pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// Every folder of the library with its templates, a menu for each folder, and a new folder.
// Positioners rather than layouts: a rebuild replaces every folder at once.
Column {
    id: list
    required property TemplatePopupContainer popups
    required property StringPopupController stringPrompt
    // The scroll view whose place a rebuild keeps.
    required property Item scroll
    spacing: Theme.gap

    TemplateFolderListController { id: folders; item: list; popups: list.popups; scrollObj: list.scroll }

    Repeater {
        model: folders.folderIds
        delegate: Column {
            id: folderBox
            required property string modelData
            required property int index
            width: list.width
            spacing: Theme.spacing
            TemplateFolderController { id: view; item: folderBox; folderId: folderBox.modelData; popups: list.popups }
            Item {
                width: parent.width
                height: menuButton.height
                Label {
                    objectName: "folderName_" + folderBox.index
                    anchors.left: parent.left
                    anchors.right: menuButton.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.folderName + " " + view.countText
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                IconButton {
                    id: menuButton
                    objectName: "folderMenu_" + folderBox.index
                    anchors.right: parent.right
                    iconName: "more_vert"
                    label: qsTrId("SETUP.MORE")
                    onClicked: view.ShowEditPopup()
                }
            }
            Grid {
                columns: 2
                spacing: Theme.spacing
                Repeater {
                    model: view.templateIds
                    delegate: TemplateTile {
                        objectName: "folderTile_" + folderBox.index + "_" + index
                        width: (folderBox.width - Theme.spacing) / 2
                        folderView: view
                        popups: list.popups
                    }
                }
            }
            Label {
                visible: view.count === 0
                width: parent.width
                text: qsTrId("DEV.FOLDER_EMPTY")
                color: Theme.textMuted
                font.pixelSize: Theme.fontLabel
                wrapMode: Text.Wrap
            }
        }
    }

    Item {
        id: newFolderBox
        width: list.width
        height: newFolder.implicitHeight
        CreateTemplateFolderButton { item: newFolderBox; nameEntry: list.stringPrompt }
        ButtonBase {
            id: newFolder
            objectName: "newFolder"
            text: qsTrId("SETUP.FOLDER_NEW")
            iconName: "create_new_folder"
            width: parent.width
        }
    }
}
