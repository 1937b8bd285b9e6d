import QtQuick
import QtQuick.Layouts
import Quorvalen.Vision
// Last, so that its Screen is the one meant.
import Quorvalen.Ui

// Sighting-in on the board, sideways: locate the board, then shoot each distance at the marked
// target; every offset is taken against that target's centre.
Screen {
    id: sighting

    TimeoutController {}
    LandscapeController {}

    MultiTargetManipulator { id: circleOverlays; circles: true }
    MultiTargetManipulator { id: silhouetteOverlays; circles: false }
    MultiTargetRender {
        id: camera
        circleTargetManipulator: circleOverlays
        humanoidTargetManipulator: silhouetteOverlays
        circleTargets: true
        shotDelay: 0.5
    }
    MultiTargetCalibrationManager { id: manager; renderCamera: camera }

    BackButtonHandler { onBack: manager.StopSighting() }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        BoardCameraView {
            id: cameraView
            driver: camera
            overlaysShown: manager.calibrationUI
            aimTarget: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Rectangle {
            color: Theme.surface
            Layout.fillHeight: true
            Layout.preferredWidth: Math.max(240, Math.min(320, sighting.width * 0.36))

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
                        Label {
                            objectName: "sightingTitle"
                            text: qsTrId("SIGHTING.BOARD_TITLE")
                            font.pixelSize: Theme.fontTitle
                            font.weight: Font.DemiBold
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                        SecondaryButton {
                            objectName: "leaveSighting"
                            visible: manager.calibrationUI
                            text: ""
                            Accessible.name: qsTrId("TRAINING.LEAVE")
                            iconName: "arrow_back"
                            onClicked: manager.StopSighting()
                        }
                    }
                    Label {
                        objectName: "aimHint"
                        text: qsTrId("SIGHTING.BOARD_AIM_HINT")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontLabel
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }

                    // Locating the board.
                    BoardLocating {
                        visible: manager.calibrationUI
                        camera: camera
                        startText: qsTrId("SIGHTING.BEGIN")
                        Layout.fillWidth: true
                        onStarted: manager.EndCalibration()
                    }

                    SightingRunPanel {
                        visible: manager.sightingUI
                        run: manager
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    WarningPopup { z: 300; visible: true }
}
