import QtQuick
import QtQuick.Layouts
import Quorvalen.Vision
import Quorvalen.Session
// Last, so that its Screen is the one meant.
import Quorvalen.Ui

// Training on one printed target: place the target, then for each sub-session a countdown,
// READY and FIRE when the template times shots, and every shot scored, spoken and counted, until
// the run is stored and the summary opens.
Screen {
    id: run

    // The shooter stands away from the phone: the screen stays lit for the whole run.
    TimeoutController {}

    TargetManipulator { id: overlay }
    RenderCamera { id: camera; targetManipulator: overlay; shotDelay: 0.5 }
    CountdownTransition { id: countdown }
    ShotTimerCircleControl {
        id: timer
        ready: qsTrId("TRAINING.READY")
        fire: qsTrId("TRAINING.FIRE")
        timeFormat: qsTrId("TRAINING.SHOT_TIME_FORMAT")
        onOnShowFire: fireCall.afterFire = true
        onOnShot: fireCall.afterFire = false
    }
    CameraPanelPictures { id: pictures; cameraPanel: cameraView.pictureArea; driver: camera }
    SessionManager {
        id: engine
        renderCamera: camera
        countdown: countdown
        shotTimer: timer
        pictures: pictures
        zones: overlay.zones
        zoneCenter: overlay.position
        zoneScale: overlay.scale
        shotTexture: "qrc:/qt/qml/Quorvalen/Session/engine/hit-marker.png"
        disabledDuringScreenshots: [countdownCall, fireCall, cameraView.simulatedLabel]
        onTrainingStored: stored => {
            if (!stored)
                notSaved.ShowToastWithVariable(qsTrId("TRAINING.NOT_STORED"))
        }
    }
    SessionStatsController { id: stats; engine: engine }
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
    // Closing the app in mid-run keeps what was shot.
    Connections {
        target: run.Window.window
        function onClosing() { engine.StoreBeforeClosing() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing

        RowLayout {
            id: topBar
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.spacing
            Layout.topMargin: Theme.spacing
            spacing: Theme.spacing
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Label {
                    objectName: "runTitle"
                    text: engine.calibrationUI ? qsTrId("TRAINING.PLACE_TITLE") : stats.drill !== "" ? stats.drill : qsTrId("TRAINING.TITLE")
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "runSubtitle"
                    text: engine.calibrationUI ? qsTrId("TRAINING.PLACE_HINT") : stats.session + "  ·  " + stats.gameMode
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                    maximumLineCount: 2
                    Layout.fillWidth: true
                }
            }
            SecondaryButton {
                objectName: "stopRun"
                text: engine.calibrationUI ? qsTrId("TRAINING.LEAVE") : qsTrId("TRAINING.STOP")
                iconName: engine.calibrationUI ? "arrow_back" : "stop"
                enabled: !engine.ending
                Layout.minimumWidth: implicitWidth
                onClicked: run.askToStop()
            }
        }

        CameraView {
            id: cameraView
            driver: camera
            paperChoiceShown: engine.calibrationUI
            adjustable: engine.calibrationUI
            markerAllowed: engine.shotVisible
            overlayShown: engine.targetVisible
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        PrimaryButton {
            objectName: "confirmTarget"
            visible: engine.calibrationUI
            enabled: camera.cameraActive
            text: qsTrId("TRAINING.TARGET_PLACED")
            iconName: "check"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            Layout.bottomMargin: Theme.gap
            onClicked: engine.EndCalibration()
        }

        ColumnLayout {
            visible: !engine.calibrationUI
            spacing: Theme.spacing
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            Layout.bottomMargin: Theme.gap

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true
                Label {
                    objectName: "lastScore"
                    text: stats.lastScore === "" ? "–" : stats.lastScore
                    color: stats.lastScore === "" ? Theme.textDisabled : Theme.text
                    font.pixelSize: Theme.fontDisplay * 1.25
                    font.weight: Font.Black
                    wrapMode: Text.NoWrap
                    Accessible.name: qsTrId("TRAINING.LAST_SCORE") + " " + text
                }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    Label {
                        text: qsTrId("TRAINING.LAST_SCORE")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontLabel
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "lastTime"
                        visible: timer.timeText !== "" && stats.lastScore !== ""
                        text: timer.timeText
                        font.pixelSize: Theme.fontHeadline
                        Layout.fillWidth: true
                    }
                }
            }
            SessionStatsPanel { stats: stats; Layout.fillWidth: true }
        }
    }

    BigCall {
        id: countdownCall
        objectName: "countdown"
        visible: engine.countdownUI
        anchors.fill: parent
        anchors.topMargin: topBar.height + 2 * Theme.spacing
        text: countdown.countdownValueText
        caption: qsTrId("TRAINING.GET_READY") + "\n" + stats.session
    }
    BigCall {
        id: fireCall
        objectName: "fireCall"
        property bool afterFire: false
        visible: engine.inSession && timer.fireScreenVisible && (timer.waiting || afterFire)
        anchors.fill: parent
        anchors.topMargin: topBar.height + 2 * Theme.spacing
        // While a cycle waits the shooter holds: never a FIRE left over from the last one.
        text: timer.waiting ? timer.ready : timer.fireText
        tint: timer.waiting ? Theme.warning : Theme.accent
        dim: timer.waiting ? 0.94 : 0.55
        caption: timer.waiting ? qsTrId("TRAINING.HOLD") : qsTrId("TRAINING.SHOOT")
    }

    BoolPopup { id: question; z: 200 }
    WarningPopup { z: 300; visible: true }
}
