import QtQuick
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// The free folder list, and the earlier match editor over a stored match.
Card {
    id: card
    required property TemplatePopupContainer popups
    required property StringPopupController stringPrompt
    required property Item scroll
    required property CompeteEditorController matchEditor
    // The stored match templates, the slot the match editor files into.
    required property TemplateFolderController matches
    property string handedOver: ""

    Connections {
        target: card.matchEditor
        function onCalibrate(session) {
            card.handedOver = qsTrId("DEV.OLDER_EDITOR_STARTED").arg(card.matchEditor.templateName);
            card.matchEditor.Close();
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: Theme.spacing
        Label {
            text: qsTrId("DEV.FOLDERS")
            font.weight: Font.DemiBold
            color: Theme.textMuted
        }
        Label {
            text: qsTrId("DEV.FOLDERS_TEXT")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontLabel
            color: Theme.textMuted
            Layout.fillWidth: true
        }
        FreeFolderList {
            popups: card.popups
            stringPrompt: card.stringPrompt
            scroll: card.scroll
            Layout.fillWidth: true
        }
        Rectangle {
            color: Theme.line
            implicitHeight: 1
            Layout.fillWidth: true
        }
        Label {
            text: qsTrId("DEV.OLDER_EDITOR")
            font.weight: Font.DemiBold
            color: Theme.textMuted
        }
        Label {
            text: qsTrId("DEV.OLDER_EDITOR_HINT")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontLabel
            color: Theme.textMuted
            Layout.fillWidth: true
        }
        Label {
            objectName: "olderEditorResult"
            visible: card.handedOver !== ""
            text: card.handedOver
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        ButtonBase {
            objectName: "olderEditorOpen"
            enabled: card.matches.count > 0
            text: qsTrId("DEV.OLDER_EDITOR_OPEN")
            iconName: "edit"
            Layout.fillWidth: true
            onClicked: card.matchEditor.OpenExisting(card.matches.templateIds[card.matches.count - 1])
        }
    }
}
