import QtQuick
import QtQuick.Layouts
import Quorvalen.Session
import Quorvalen.Setup
import Quorvalen.Ui

// Train: the training templates, their details and edit menu, and the template editor.
TabScreen {
    id: train
    title: qsTrId("TAB.TRAIN")
    trailing: [
        IconButton {
            objectName: "trainingPreferences"
            iconName: "tune"
            label: qsTrId("PREFS.TITLE")
            onClicked: preferences.controller.Activate()
        },
        IconButton {
            objectName: "newTemplate"
            visible: folder.count > 0
            iconName: "add"
            label: qsTrId("SETUP.NEW_TEMPLATE")
            onClicked: folder.CreateNewTemplate()
        }
    ]

    TemplatePopupContainer {
        id: hub
        stringPrompt: strings.controller
        boolPrompt: question.controller
        templateEdit: menu.controller
        templateView: details.controller
        templateDetailEdit: editorPanel.controller
    }
    TemplateFolderController { id: folder; mode: 0; popups: hub }
    CalibrationStarter { id: starter }
    Connections {
        target: editorPanel.controller
        // Back from the run, the shooter finds the library.
        function onCalibrate(session) {
            starter.StartFromTemplate(session)
            editorPanel.controller.Close()
        }
    }
    Connections {
        target: details.controller
        function onCalibrate(session) { starter.StartFromTemplate(session) }
    }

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
    // Only the tiles in view are made, so a long library opens as fast as a short one.
    GridView {
        id: grid
        visible: folder.count > 0
        anchors.fill: parent
        anchors.leftMargin: Theme.margin - Theme.spacing / 2
        anchors.rightMargin: Theme.margin - Theme.spacing / 2
        clip: true
        cellWidth: width / 2
        cellHeight: Theme.touch * 4
        model: folder.templateIds
        // The header and the tiles read the grid, the folder and the hub by id.
        // qmllint disable unqualified
        header: Label {
            width: grid.width
            leftPadding: Theme.spacing / 2
            topPadding: Theme.spacing
            bottomPadding: Theme.spacing
            text: qsTrId("SETUP.TEMPLATES") + " " + folder.countText
            font.weight: Font.DemiBold
            color: Theme.textMuted
        }
        delegate: Item {
            id: cell
            required property string modelData
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            TemplateTile {
                modelData: cell.modelData
                index: cell.index
                folderView: folder
                popups: hub
                anchors.fill: parent
                anchors.margins: Theme.spacing / 2
            }
        }
        // qmllint enable unqualified
    }

    TemplateEditorPanel {
        id: editorPanel
        parent: train
        stringPrompt: strings.controller
        quitPrompt: question.controller
        unfinishedPrompt: notice.controller
    }
    TrainingSettingsPanel { id: preferences; parent: train }
    TemplateDetailsPopup { id: details; parent: train }
    TemplateEditMenu { id: menu; parent: train }
    StringPopup { id: strings; parent: train; z: 200 }
    BoolPopup { id: question; parent: train; z: 200 }
    ConfirmationPopup { id: notice; parent: train; z: 200 }
    // Shooting starts here, so this is where the safety agreement is asked.
    WarningPopup { id: warning; parent: train; z: 300; visible: true }
}
