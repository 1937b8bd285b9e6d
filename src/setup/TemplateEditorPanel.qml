import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// The template editor: numbered rows, the progress of their tasks, and start. Over the Train tab
// it edits training templates with their firearm; over the Compete tab (`compete`) match
// templates, and a new match also asks for the opponent and both players' firearms.
Rectangle {
    id: panel
    property bool compete: false
    // The compete rows' choosers, read by the match start.
    readonly property alias opponent: opponents
    readonly property alias firearmOne: firearmsOne
    readonly property alias firearmTwo: firearmsTwo
    required property StringPopupController stringPrompt
    required property BoolPopupController quitPrompt
    required property ConfirmationPopupController unfinishedPrompt
    readonly property alias controller: editor
    anchors.fill: parent
    z: 50
    color: Theme.ground

    TemplateEditorController {
        id: editor
        item: panel
        settings: panel.compete
                  ? [playerRow, firearm1Row, firearm2Row, drillRow, targetRow, gameModeRow, shotTimerRow, distanceRow, lightingRow, sessionTypeRow, multiSessionRow, saveRow]
                  : [firearmRow, drillRow, targetRow, gameModeRow, shotTimerRow, distanceRow, lightingRow, sessionTypeRow, multiSessionRow, saveRow]
        isCompete: panel.compete
        firearm: panel.compete ? null : firearmRow
        player: panel.compete ? playerRow : null
        firearm1: panel.compete ? firearm1Row : null
        firearm2: panel.compete ? firearm2Row : null
        drill: drillRow
        target: targetRow
        gameMode: gameModeRow
        shotTimer: shotTimerRow
        distance: distanceRow
        lighting: lightingRow
        sessionType: sessionTypeRow
        multiSession: multiSessionRow
        save: saveRow
        confirmQuitPopup: panel.quitPrompt
        confirmUnfinishedPopup: panel.unfinishedPrompt
        onScrollToTop: scroll.contentItem.contentY = 0
    }
    BackButtonHandler { onBack: editor.Close() }
    MouseArea { anchors.fill: parent } // nothing under the editor takes a tap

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
            IconButton { objectName: "editorClose"; iconName: "close"; label: qsTrId("EDITOR.CLOSE"); onClicked: editor.Close() }
            Label {
                text: panel.compete ? (editor.state === 0 ? qsTrId("COMPETE.EDITOR_NEW") : qsTrId("COMPETE.EDITOR_EDIT"))
                                    : (editor.state === 0 ? qsTrId("EDITOR.TITLE_NEW") : qsTrId("EDITOR.TITLE_EDIT"))
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
            Label {
                objectName: "editorProgress"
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
                Behavior on width { NumberAnimation { duration: Theme.normal } }
            }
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
        // The typed widgets take their properties from template bases that the linter cannot see.
        // qmllint disable property type
        Column {
            x: Theme.margin
            width: scroll.availableWidth - 2 * Theme.margin
            spacing: Theme.margin

            PlayerSelectionSetting { id: playerRow; item: playerBox; dropdown: opponents; headerTextTerm: "COMPETE.OPPONENT"; readableName: "COMPETE.OPPONENT" }
            SettingRow {
                id: playerBox
                setting: playerRow
                visible: panel.compete && playerRow.enabled
                PlayerSelectionDropdown { id: opponents; stringPopup: panel.stringPrompt }
                OptionDropdown { objectName: "editorOpponent"; control: opponents.playerDropdown; label: qsTrId("COMPETE.OPPONENT"); Layout.fillWidth: true }
            }
            FirearmSetting { id: firearm1Row; item: firearm1Box; dropdown: firearmsOne; headerTextTerm: "COMPETE.YOUR_FIREARM"; readableName: "COMPETE.YOUR_FIREARM" }
            SettingRow {
                id: firearm1Box
                setting: firearm1Row
                visible: panel.compete && firearm1Row.enabled
                FirearmDropdown { id: firearmsOne; stringPopup: panel.stringPrompt }
                OptionDropdown { objectName: "editorFirearmOne"; control: firearmsOne.firearmDropdown; label: qsTrId("COMPETE.YOUR_FIREARM"); Layout.fillWidth: true }
            }
            FirearmSetting { id: firearm2Row; item: firearm2Box; dropdown: firearmsTwo; headerTextTerm: "COMPETE.OPPONENT_FIREARM"; readableName: "COMPETE.OPPONENT_FIREARM" }
            SettingRow {
                id: firearm2Box
                setting: firearm2Row
                visible: panel.compete && firearm2Row.enabled
                FirearmDropdown { id: firearmsTwo; stringPopup: panel.stringPrompt }
                OptionDropdown { objectName: "editorFirearmTwo"; control: firearmsTwo.firearmDropdown; label: qsTrId("COMPETE.OPPONENT_FIREARM"); Layout.fillWidth: true }
            }

            FirearmSetting { id: firearmRow; item: firearmBox; dropdown: firearms; headerTextTerm: "SETUP.FIREARM"; readableName: "SETUP.FIREARM" }
            SettingRow {
                id: firearmBox
                setting: firearmRow
                visible: !panel.compete && firearmRow.enabled
                FirearmDropdown { id: firearms; stringPopup: panel.stringPrompt }
                OptionDropdown { objectName: "firearmDropdown"; control: firearms.firearmDropdown; label: qsTrId("SETUP.FIREARM"); Layout.preferredWidth: 1; Layout.fillWidth: true }
            }

            DrillSetting { id: drillRow; item: drillBox; dropdown: drills; headerTextTerm: "SETUP.DRILL"; readableName: "SETUP.DRILL" }
            SettingRow {
                id: drillBox
                setting: drillRow
                DrillDropdown { id: drills; stringPopup: panel.stringPrompt }
                OptionDropdown { objectName: "drillDropdown"; control: drills.drillDropdown; label: qsTrId("SETUP.DRILL"); Layout.preferredWidth: 1; Layout.fillWidth: true }
            }

            TargetTypeSetting { id: targetRow; item: targetBox; toggleGroup: targets; headerTextTerm: "SETUP.TARGET"; readableName: "SETUP.TARGET" }
            SettingRow {
                id: targetBox
                setting: targetRow
                ToggleGroup { id: targetGroup }
                TargetTypeToggleGroup {
                    id: targets
                    group: targetGroup
                    pairs: [{ toggle: single.toggle, type: 0 },
                            { toggle: board1.toggle, type: 1, needsMultitarget: true },
                            { toggle: board2.toggle, type: 2, needsMultitarget: true }]
                }
                PictureChoice { id: single; objectName: "targetSingle"; group: targetGroup; iconName: "adjust"; text: qsTrId("CONSTANTS.TARGET_TYPE.SINGLE"); line: qsTrId("EDITOR.SINGLE_HINT"); Layout.fillWidth: true }
                PictureChoice { id: board1; objectName: "targetBoard1"; group: targetGroup; iconName: "apps"; text: qsTrId("CONSTANTS.TARGET_TYPE.MULTI_1"); line: qsTrId("EDITOR.MULTI1_HINT"); hint: qsTrId("EDITOR.LOCKED_KIT"); Layout.fillWidth: true }
                PictureChoice { id: board2; objectName: "targetBoard2"; group: targetGroup; iconName: "grid_view"; text: qsTrId("CONSTANTS.TARGET_TYPE.MULTI_2"); line: qsTrId("EDITOR.MULTI2_HINT"); hint: qsTrId("EDITOR.LOCKED_KIT"); Layout.fillWidth: true }
            }

            GameModeSetting { id: gameModeRow; item: gameModeBox; toggleGroup: modes; headerTextTerm: "SETUP.GAME_MODE"; readableName: "SETUP.GAME_MODE" }
            SettingRow {
                id: gameModeBox
                setting: gameModeRow
                ToggleGroup { id: modeGroup }
                GameModeToggleGroup {
                    id: modes
                    group: modeGroup
                    pairs: [{ toggle: callOut.toggle, type: 1 }, { toggle: thinking.toggle, type: 2 },
                            { toggle: rapid.toggle, type: 3 }, { toggle: free.toggle, type: 4 }]
                }
                PictureChoice { id: callOut; objectName: "modeCallOut"; group: modeGroup; iconName: "record_voice_over"; text: qsTrId("CONSTANTS.GAME_MODE.TARGET_CALL_OUT"); line: qsTrId("EDITOR.CALL_OUT_HINT"); Layout.fillWidth: true }
                PictureChoice { id: thinking; objectName: "modeThinking"; group: modeGroup; iconName: "psychology"; text: qsTrId("CONSTANTS.GAME_MODE.CRITICAL_THINKING"); line: qsTrId("EDITOR.THINKING_HINT"); Layout.fillWidth: true }
                PictureChoice { id: rapid; objectName: "modeRapid"; group: modeGroup; iconName: "bolt"; text: qsTrId("CONSTANTS.GAME_MODE.RAPID_FIRE"); line: qsTrId("EDITOR.RAPID_HINT"); Layout.fillWidth: true }
                PictureChoice { id: free; objectName: "modeFree"; group: modeGroup; iconName: "all_inclusive"; text: qsTrId("CONSTANTS.GAME_MODE.FREE_FOR_ALL"); line: qsTrId("EDITOR.FREE_HINT"); Layout.fillWidth: true }
            }

            ShotTimerSetting { id: shotTimerRow; item: shotTimerBox; enabledControl: timerOn; shotControl: timerShots; timerControl: timerDelay; headerTextTerm: "SETUP.SHOT_TIMER"; readableName: "SETUP.SHOT_TIMER" }
            SettingRow {
                id: shotTimerBox
                setting: shotTimerRow
                OnOffChoice { id: timerPair; prefix: "timer"; yesText: qsTrId("EDITOR.TIMER_ON"); noText: qsTrId("EDITOR.TIMER_OFF"); hint: qsTrId("EDITOR.TIMER_LOCKED") }
                BoolToggleGroup { id: timerOn; trueToggle: timerPair.onToggle; falseToggle: timerPair.offToggle }
                IntDropdown { id: timerShots; entries: OptionLists.shotsPerFire; firstEntryColor: Theme.textMuted }
                Vector2IntDropdown { id: timerDelay; entries: OptionLists.delayRanges; firstEntryColor: Theme.textMuted }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    OptionDropdown { objectName: "timerShots"; control: timerShots.dropdown; label: qsTrId("EDITOR.SHOTS"); Layout.preferredWidth: 1; Layout.fillWidth: true }
                    OptionDropdown { objectName: "timerDelay"; control: timerDelay.dropdown; label: qsTrId("SETUP.SHOT_TIMER"); Layout.preferredWidth: 1; Layout.fillWidth: true }
                }
            }

            DistanceSetting { id: distanceRow; item: distanceBox; slider: distance; headerTextTerm: "SETUP.DISTANCE"; readableName: "SETUP.DISTANCE" }
            SettingRow {
                id: distanceBox
                setting: distanceRow
                DistanceSlider { id: distance }
                Label { text: distance.label; color: Theme.textMuted; Layout.fillWidth: true }
                ValueSlider {
                    objectName: "distanceSlider"
                    from: 0
                    to: distance.positions - 1
                    stepSize: 1
                    value: distance.position
                    valueText: ""
                    label: qsTrId("SETUP.DISTANCE")
                    slider.snapMode: Basic.Slider.SnapAlways
                    slider.onMoved: distance.position = Math.round(slider.value)
                    Layout.fillWidth: true
                }
            }

            LightingSetting { id: lightingRow; item: lightingBox; toggleGroup: lights; headerTextTerm: "SETUP.LIGHTING"; readableName: "SETUP.LIGHTING" }
            SettingRow {
                id: lightingBox
                setting: lightingRow
                ToggleGroup { id: lightGroup }
                LightingToggleGroup { id: lights; group: lightGroup; pairs: [{ toggle: day.toggle, type: 0 }, { toggle: night.toggle, type: 1 }] }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    ChoiceToggle { id: day; objectName: "lightDay"; group: lightGroup; text: qsTrId("EDITOR.DAY"); Layout.preferredWidth: 1; Layout.fillWidth: true }
                    ChoiceToggle { id: night; objectName: "lightNight"; group: lightGroup; text: qsTrId("EDITOR.NIGHT"); Layout.preferredWidth: 1; Layout.fillWidth: true }
                }
            }

            SessionTypeSetting { id: sessionTypeRow; item: sessionTypeBox; sessionTypeControl: sessionKinds; timeControl: minutes; shotControl: shotCount; headerTextTerm: "EDITOR.LENGTH"; readableName: "EDITOR.LENGTH" }
            SettingRow {
                id: sessionTypeBox
                setting: sessionTypeRow
                ToggleGroup { id: kindGroup }
                SessionTypeToggleGroup { id: sessionKinds; group: kindGroup; pairs: [{ toggle: byTime.toggle, type: 1 }, { toggle: byShots.toggle, type: 2 }] }
                IntDropdown { id: minutes; entries: OptionLists.minutes; firstEntryColor: Theme.textMuted }
                IntDropdown { id: shotCount; entries: OptionLists.shotCounts; firstEntryColor: Theme.textMuted }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    ChoiceToggle { id: byTime; objectName: "lengthTime"; group: kindGroup; text: qsTrId("EDITOR.TIME"); Layout.preferredWidth: 1; Layout.fillWidth: true }
                    ChoiceToggle { id: byShots; objectName: "lengthShots"; group: kindGroup; text: qsTrId("EDITOR.SHOTS"); Layout.preferredWidth: 1; Layout.fillWidth: true }
                }
                OptionDropdown { objectName: "lengthMinutes"; visible: sessionTypeRow.type === 1; control: minutes.dropdown; label: qsTrId("EDITOR.TIME"); Layout.preferredWidth: 1; Layout.fillWidth: true }
                OptionDropdown { objectName: "lengthShotCount"; visible: sessionTypeRow.type === 2; control: shotCount.dropdown; label: qsTrId("EDITOR.SHOTS"); Layout.preferredWidth: 1; Layout.fillWidth: true }
            }

            MultiSessionSetting { id: multiSessionRow; item: multiSessionBox; enabledControl: roundsOn; countControl: rounds; breakControl: breaks; headerTextTerm: "EDITOR.ROUNDS"; readableName: "EDITOR.ROUNDS" }
            SettingRow {
                id: multiSessionBox
                setting: multiSessionRow
                OnOffChoice { id: roundsPair; prefix: "rounds"; yesText: qsTrId("EDITOR.TIMER_ON"); noText: qsTrId("EDITOR.TIMER_OFF") }
                BoolToggleGroup { id: roundsOn; trueToggle: roundsPair.onToggle; falseToggle: roundsPair.offToggle }
                IntDropdown {
                    id: rounds
                    firstEntryColor: Theme.textMuted
                    entries: [{ value: 0, label: "Choose", locLabel: "WIDGET.CHOOSE" }, { value: 2, label: "{0} rounds", locLabel: "EDITOR.ROUNDS_COUNT" },
                              { value: 3, label: "{0} rounds", locLabel: "EDITOR.ROUNDS_COUNT" }, { value: 5, label: "{0} rounds", locLabel: "EDITOR.ROUNDS_COUNT" },
                              { value: 10, label: "{0} rounds", locLabel: "EDITOR.ROUNDS_COUNT" }]
                }
                IntDropdown {
                    id: breaks
                    firstEntryColor: Theme.textMuted
                    entries: [{ value: 0, label: "Choose", locLabel: "WIDGET.CHOOSE" }, { value: 10, label: "{0} s break", locLabel: "EDITOR.BREAK" },
                              { value: 30, label: "{0} s break", locLabel: "EDITOR.BREAK" }, { value: 60, label: "{0} s break", locLabel: "EDITOR.BREAK" },
                              { value: 120, label: "{0} s break", locLabel: "EDITOR.BREAK" }]
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    OptionDropdown { objectName: "roundsCount"; control: rounds.dropdown; label: qsTrId("EDITOR.ROUNDS"); Layout.preferredWidth: 1; Layout.fillWidth: true }
                    OptionDropdown { objectName: "roundsBreak"; control: breaks.dropdown; label: qsTrId("EDITOR.ROUNDS"); Layout.preferredWidth: 1; Layout.fillWidth: true }
                }
            }

            SaveTemplateSetting { id: saveRow; item: saveBox; saveEnabledControl: saveOn; headerTextTerm: "EDITOR.SAVE"; readableName: "EDITOR.SAVE" }
            SettingRow {
                id: saveBox
                setting: saveRow
                OnOffChoice { id: savePair; prefix: "save"; yesText: qsTrId("EDITOR.TIMER_ON"); noText: qsTrId("EDITOR.TIMER_OFF") }
                BoolToggleGroup { id: saveOn; trueToggle: savePair.onToggle; falseToggle: savePair.offToggle }
                InputField {
                    objectName: "templateName"
                    text: saveRow.templateName
                    enabled: saveRow.nameInteractable
                    placeholderText: qsTrId("SETUP.NAME_PLACEHOLDER")
                    label: qsTrId("SETUP.NAME_PLACEHOLDER")
                    onTextEdited: saveRow.templateName = text
                    Layout.fillWidth: true
                }
            }
        }
    }

    // qmllint enable property type
    PrimaryButton {
        id: start
        objectName: "editorStart"
        text: qsTrId("EDITOR.START")
        iconName: "play_arrow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        onClicked: editor.Calibrate()
    }
}
