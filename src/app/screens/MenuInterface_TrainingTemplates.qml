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
    TemplateGrid {
        visible: folder.count > 0
        anchors.fill: parent
        anchors.leftMargin: Theme.margin - Theme.spacing / 2
        anchors.rightMargin: Theme.margin - Theme.spacing / 2
        folderView: folder
        popups: hub
        headerText: qsTrId("SETUP.TEMPLATES")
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
