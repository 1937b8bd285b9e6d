import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// Train: the training templates, their details and edit menu, and the template editor.
TabScreen {
    id: train
    title: qsTrId("TAB.TRAIN")
    trailing: IconButton {
        objectName: "newTemplate"
        visible: folder.count > 0
        iconName: "add"
        label: qsTrId("SETUP.NEW_TEMPLATE")
        onClicked: folder.CreateNewTemplate()
    }

    TemplatePopupContainer {
        id: hub
        stringPrompt: strings.controller
        boolPrompt: question.controller
        templateEdit: menu.controller
        templateView: details.controller
        templateDetailEdit: editorPanel.controller
    }
    TemplateFolderController { id: folder; mode: 0; popups: hub }

    ColumnLayout {
        objectName: "emptyState"
        visible: folder.loaded && folder.count === 0
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 360)
        spacing: Theme.gap
        ListState {
            iconName: "gps_fixed"
            title: qsTrId("SETUP.EMPTY_TITLE")
            message: qsTrId("SETUP.EMPTY_MESSAGE")
            Layout.fillWidth: true
        }
        PrimaryButton {
            objectName: "newTemplateFirst"
            text: qsTrId("SETUP.NEW_TEMPLATE")
            iconName: "add"
            Layout.fillWidth: true
            onClicked: folder.CreateNewTemplate()
        }
    }
    Basic.ScrollView {
        visible: folder.count > 0
        anchors.fill: parent
        contentWidth: availableWidth
        GridLayout {
            id: grid
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            columns: 2
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing
            Label {
                text: qsTrId("SETUP.TEMPLATES") + " " + folder.countText
                font.weight: Font.DemiBold
                color: Theme.textMuted
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
            }
            // The tiles read the folder, the hub and the grid by id.
            // qmllint disable unqualified
            Repeater {
                model: folder.templateIds
                TemplateTile {
                    folderView: folder
                    popups: hub
                    Layout.fillWidth: true
                    Layout.preferredWidth: grid.width / 2
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                }
            }
            // qmllint enable unqualified
        }
    }

    TemplateEditorPanel {
        id: editorPanel
        parent: train
        stringPrompt: strings.controller
        quitPrompt: question.controller
        unfinishedPrompt: notice.controller
    }
    TemplateDetailsPopup { id: details; parent: train }
    TemplateEditMenu { id: menu; parent: train }
    StringPopup { id: strings; parent: train; z: 200 }
    BoolPopup { id: question; parent: train; z: 200 }
    ConfirmationPopup { id: notice; parent: train; z: 200 }
    // Shooting starts here, so this is where the safety agreement is asked.
    WarningPopup { id: warning; parent: train; z: 300; visible: true }
}
