import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// The earlier match-template editor over its page: its rows report to it, and it counts their
// tasks, files the match and starts it.
Rectangle {
    id: panel
    required property BoolPopupController quitPrompt
    required property ConfirmationPopupController unfinishedPrompt
    readonly property alias controller: editor
    anchors.fill: parent
    z: 50
    color: Theme.ground

    CompeteEditorController {
        id: editor
        item: panel
        settings: [saveRow]
        saveSetting: saveRow
        confirmQuitPopup: panel.quitPrompt
        confirmUnfinishedPopup: panel.unfinishedPrompt
        onShownChanged: if (shown)
            UpdateSettingTracking(false)
        onScrollToTop: scroll.contentItem.contentY = 0
    }
    BackButtonHandler {
        enabled: editor.shown
        onBack: editor.Close()
    }
    MouseArea {
        anchors.fill: parent
    } // nothing under the editor takes a tap

    ColumnLayout {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        spacing: Theme.spacing
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            IconButton {
                objectName: "olderEditorClose"
                iconName: "close"
                label: qsTrId("EDITOR.CLOSE")
                onClicked: editor.Close()
            }
            Label {
                text: editor.state === 2 ? qsTrId("COMPETE.EDITOR_EDIT") : qsTrId("COMPETE.EDITOR_NEW")
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            Label {
                objectName: "olderEditorProgress"
                text: editor.progressLabel
                color: editor.progress >= 1 ? Theme.success : Theme.textMuted
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 4
            radius: 2
            color: Theme.raisedPressed
            Rectangle {
                width: parent.width * editor.progress
                height: parent.height
                radius: 2
                color: editor.progress >= 1 ? Theme.success : Theme.accent
                Behavior on width  {
                    NumberAnimation {
                        duration: Theme.normal
                    }
                }
            }
        }
        Label {
            objectName: "olderEditorName"
            text: editor.templateName
            visible: text !== ""
            color: Theme.textMuted
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }

    Basic.ScrollView {
        id: scroll
        anchors.top: top.bottom
        anchors.topMargin: Theme.gap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: start.top
        anchors.bottomMargin: Theme.gap
        contentWidth: availableWidth
        clip: true
        // qmllint disable property type
        Column {
            x: Theme.margin
            width: scroll.availableWidth - 2 * Theme.margin
            spacing: Theme.margin

            SaveTemplateSetting {
                id: saveRow
                item: saveBox
                saveEnabledControl: saveOn
                headerTextTerm: "EDITOR.SAVE"
                readableName: "EDITOR.SAVE"
                onValueChanged: editor.UpdateSettingTracking(true)
            }
            SettingRow {
                id: saveBox
                setting: saveRow
                OnOffChoice {
                    id: savePair
                    prefix: "olderSave"
                    yesText: qsTrId("EDITOR.TIMER_ON")
                    noText: qsTrId("EDITOR.TIMER_OFF")
                }
                BoolToggleGroup {
                    id: saveOn
                    trueToggle: savePair.onToggle
                    falseToggle: savePair.offToggle
                }
                InputField {
                    objectName: "olderTemplateName"
                    text: saveRow.templateName
                    enabled: saveRow.nameInteractable
                    placeholderText: qsTrId("SETUP.NAME_PLACEHOLDER")
                    label: qsTrId("SETUP.NAME_PLACEHOLDER")
                    onTextEdited: saveRow.templateName = text
                    Layout.fillWidth: true
                }
            }
            Label {
                text: qsTrId("DEV.OLDER_EDITOR_TEXT")
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontLabel
                color: Theme.textMuted
                width: parent.width
            }
        }
        // qmllint enable property type
    }

    PrimaryButton {
        id: start
        objectName: "olderEditorStart"
        text: qsTrId("EDITOR.START")
        iconName: "play_arrow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        onClicked: editor.Calibrate()
    }
}
