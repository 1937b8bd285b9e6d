pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Vision
import Quorvalen.Session
// Last, so that its Screen is the one meant.
import Quorvalen.Ui

// Training on a board, in landscape: the template's summary while the board is located, then for
// each sub-session a countdown and the game mode's calls, every shot scored by the target it hit,
// until the run is stored and the summary opens.
Screen {
    id: run

    TimeoutController {}
    LandscapeController {}

    MultiTargetManipulator { id: circleOverlays; circles: true }
    MultiTargetManipulator { id: silhouetteOverlays; circles: false }
    MultiTargetRender {
        id: camera
        circleTargetManipulator: circleOverlays
        humanoidTargetManipulator: silhouetteOverlays
        shotDelay: 0.5
    }
    CountdownTransition { id: countdown }
    TrainingMultiTargetTimerDisplay { id: modePanel }
    TrainingGameModeManager { id: modes; timerUI: modePanel }
    CameraPanelPictures { id: pictures; cameraPanel: cameraView.pictureArea; driver: camera }
    MultiTargetSessionManager {
        id: engine
        multiRenderCamera: camera
        gameModeManager: modes
        countdown: countdown
        pictures: pictures
        shotTexture: "qrc:/qt/qml/Quorvalen/Session/engine/hit-marker.png"
        disabledDuringScreenshots: [countdownCall, callPanel, cameraView.simulatedLabel]
        onSetupTraining: session => summaryPanel.OnSessionLoad(session)
        onTrainingStored: stored => {
            if (!stored)
                notSaved.ShowToastWithVariable(qsTrId("TRAINING.NOT_STORED"))
        }
    }
    MultiTargetSessionStatsController { id: stats; engine: engine; timer: modePanel }
    MultiTargetCalibrationStatsController { id: summaryPanel }
    ShowToast { id: notSaved }

    function askToStop() {
        if (engine.locating) {
            engine.CancelRun()
            return
        }
        question.activate({ localized: true, title: "TRAINING.STOP_TITLE", message: "TRAINING.STOP_MESSAGE",
                            yes: "TRAINING.STOP_YES", no: "TRAINING.STOP_NO" }, () => engine.StopTraining())
    }
    BackButtonHandler { onBack: run.askToStop() }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        BoardCameraView {
            id: cameraView
            driver: camera
            overlaysShown: engine.targetVisible
            markerAllowed: engine.shotVisible
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Rectangle {
            color: Theme.surface
            Layout.fillHeight: true
            Layout.preferredWidth: Math.max(240, Math.min(320, run.width * 0.36))

            Flickable {
                anchors.fill: parent
                anchors.margins: Theme.gap
                contentHeight: side.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: side
                    width: parent.width
                    spacing: Theme.spacing

                    RowLayout {
                        spacing: Theme.spacing
                        Layout.fillWidth: true
                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            Label {
                                objectName: "runTitle"
                                text: engine.calibrationUI ? summaryPanel.templateName : (stats.drill !== "" ? stats.drill : qsTrId("TRAINING.TITLE"))
                                // The body size: the panel beside the board is too narrow for a
                                // long name's words at the title's.
                                font.pixelSize: Theme.fontBody
                                font.weight: Font.DemiBold
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                maximumLineCount: 2
                                Layout.fillWidth: true
                            }
                            Label {
                                objectName: "runSubtitle"
                                text: engine.calibrationUI ? summaryPanel.target : stats.session + "  ·  " + stats.gameMode
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontCaption
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                maximumLineCount: 2
                                Layout.fillWidth: true
                            }
                        }
                        SecondaryButton {
                            objectName: "stopRun"
                            readonly property string label: engine.calibrationUI ? qsTrId("TRAINING.LEAVE") : qsTrId("TRAINING.STOP")
                            // On a narrow panel the icon alone leaves the run's name room to read.
                            text: side.width < 280 ? "" : label
                            Accessible.name: label
                            iconName: engine.calibrationUI ? "arrow_back" : "stop"
                            enabled: !engine.ending
                            Layout.minimumWidth: implicitWidth
                            onClicked: run.askToStop()
                        }
                    }

                    // Locating: what is about to run, and the picture that finds the board.
                    GridLayout {
                        visible: engine.calibrationUI
                        columns: 2
                        rowSpacing: 2
                        columnSpacing: Theme.gap
                        Layout.fillWidth: true
                        Repeater {
                            model: [
                                { title: qsTrId("SETUP.FIREARM"), value: summaryPanel.firearm },
                                { title: qsTrId("SETUP.DRILL"), value: summaryPanel.drill },
                                { title: qsTrId("SUMMARY.GAME_MODE"), value: summaryPanel.gameMode },
                                { title: qsTrId("SETUP.SHOT_TIMER"), value: summaryPanel.timer },
                                { title: qsTrId("SUMMARY.RANGE"), value: summaryPanel.range },
                                { title: qsTrId("SUMMARY.LIGHTING"), value: summaryPanel.lighting },
                                { title: qsTrId("SUMMARY.TYPE"), value: summaryPanel.type },
                                { title: qsTrId("SUMMARY.ROUNDS"), value: summaryPanel.multiSession }
                            ]
                            delegate: ColumnLayout {
                                id: setting
                                required property var modelData
                                spacing: 0
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Label { text: setting.modelData.title; color: Theme.textMuted; font.pixelSize: Theme.fontCaption; Layout.fillWidth: true }
                                Label { text: setting.modelData.value === "" ? "–" : setting.modelData.value; font.pixelSize: Theme.fontLabel; Layout.fillWidth: true }
                            }
                        }
                    }

                    BoardLocating {
                        visible: engine.calibrationUI
                        camera: camera
                        startText: qsTrId("BOARD.START")
                        Layout.fillWidth: true
                        onStarted: engine.EndCalibration()
                    }

                    // Shooting: the figures of the round.
                    GridLayout {
                        visible: !engine.calibrationUI
                        columns: 2
                        rowSpacing: Theme.spacing
                        columnSpacing: Theme.spacing
                        Layout.fillWidth: true
                        Repeater {
                            model: stats.labels
                            delegate: StatTile {
                                required property var modelData
                                objectName: "boardStat_" + modelData.key
                                title: modelData.title
                                value: modelData.value
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                            }
                        }
                    }
                }
            }
        }
    }

    BigCall {
        id: countdownCall
        objectName: "countdown"
        visible: engine.countdownUI
        anchors.fill: parent
        text: countdown.countdownValueText
        caption: qsTrId("TRAINING.GET_READY") + "\n" + stats.session
    }

    // The game mode's call over the picture: large enough to read from the firing line.
    Rectangle {
        id: callPanel
        objectName: "modeCall"
        readonly property int shown: modePanel.panel
        readonly property bool waiting: modes.showingReady
        visible: engine.inSession && (shown !== TrainingMultiTargetTimerDisplay.Nothing || modePanel.state === TrainingMultiTargetTimerDisplay.RapidFire)
        x: cameraView.x
        y: cameraView.y
        width: cameraView.width
        height: cameraView.height
        color: shown === TrainingMultiTargetTimerDisplay.Points || (modePanel.state === TrainingMultiTargetTimerDisplay.RapidFire) ? "transparent" : Theme.scrim

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: 0
            visible: callPanel.shown !== TrainingMultiTargetTimerDisplay.Points && modePanel.state !== TrainingMultiTargetTimerDisplay.RapidFire
            Item { Layout.fillHeight: true }
            Label {
                objectName: "modeCallWord"
                text: callPanel.waiting ? qsTrId("TRAINING.READY") : qsTrId("TRAINING.FIRE")
                color: callPanel.waiting ? Theme.warning : Theme.accent
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Black
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            Label {
                objectName: "modeCallType"
                visible: callPanel.shown === TrainingMultiTargetTimerDisplay.CriticalThinking
                text: modePanel.type.toUpperCase()
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            Label {
                objectName: "modeCallText"
                visible: text !== ""
                text: callPanel.shown === TrainingMultiTargetTimerDisplay.CallOut ? modePanel.tcoDisplay
                    : callPanel.shown === TrainingMultiTargetTimerDisplay.CriticalThinking ? modePanel.ctDisplay : ""
                color: callPanel.shown === TrainingMultiTargetTimerDisplay.CriticalThinking ? modePanel.ctColor : Theme.text
                font.pixelSize: Math.min(callPanel.height * 0.5, callPanel.width * 0.4)
                font.weight: Font.Black
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.fontDisplay / 2
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.preferredHeight: callPanel.height * 0.55
            }
            Label {
                objectName: "modeCallColour"
                visible: callPanel.shown === TrainingMultiTargetTimerDisplay.CriticalThinking
                text: modePanel.ctColorName
                color: modePanel.ctColor
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            Label {
                visible: callPanel.shown === TrainingMultiTargetTimerDisplay.Ready || callPanel.shown === TrainingMultiTargetTimerDisplay.FreeForAll
                text: callPanel.waiting ? qsTrId("TRAINING.HOLD") : qsTrId("BOARD.ANY_TARGET")
                color: Theme.textMuted
                font.pixelSize: Theme.fontTitle
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            Item { Layout.fillHeight: true }
        }

        // After a shot, its points; in rapid fire, the call to shoot at will. At the foot of the
        // picture, below the targets, so that it never hides the hit it reports.
        Rectangle {
            visible: callPanel.shown === TrainingMultiTargetTimerDisplay.Points || modePanel.state === TrainingMultiTargetTimerDisplay.RapidFire
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: Theme.spacing
            width: points.implicitWidth + 2 * Theme.gap
            height: points.implicitHeight + Theme.spacing
            radius: Theme.radius
            color: Theme.scrim
            RowLayout {
                id: points
                anchors.centerIn: parent
                spacing: Theme.gap
                Label {
                    objectName: "boardLastScore"
                    text: modePanel.state === TrainingMultiTargetTimerDisplay.RapidFire ? (stats.lastScore !== "" ? stats.lastScore : "–") : modePanel.score
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Black
                }
                Label {
                    text: modePanel.state === TrainingMultiTargetTimerDisplay.RapidFire ? qsTrId("BOARD.RAPID_FIRE_CALL")
                        : qsTrId("TRAINING.SHOT_TIME_FORMAT").replace("{0}", modePanel.shotTime)
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontLabel
                }
            }
        }
    }

    BoolPopup { id: question; z: 200 }
    WarningPopup { z: 300; visible: true }
}
