import QtQuick
import QtQuick.Layouts
import Quorvalen.Vision
// Last, so that its Screen is the one meant.
import Quorvalen.Ui

// Sighting-in on the single paper target: place the target, then shoot each distance in turn;
// the mean offset of its shots from the centre is the firearm's offset there.
Screen {
    id: sighting

    TimeoutController {}

    TargetManipulator { id: overlay }
    RenderCamera { id: camera; targetManipulator: overlay; shotDelay: 0.5 }
    CalibrationManager { id: manager; renderCamera: camera; targetCollider: overlay }

    BackButtonHandler { onBack: manager.StopSighting() }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.spacing
            Layout.topMargin: Theme.spacing
            spacing: Theme.spacing
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Label {
                    objectName: "sightingTitle"
                    text: manager.calibrationUI ? qsTrId("TRAINING.PLACE_TITLE") : qsTrId("SIGHTING.TITLE")
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
                Label {
                    visible: !manager.done || manager.calibrationUI
                    text: manager.calibrationUI ? qsTrId("TRAINING.PLACE_HINT") : qsTrId("SIGHTING.AIM_HINT")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    Layout.fillWidth: true
                }
            }
            SecondaryButton {
                objectName: "leaveSighting"
                visible: manager.calibrationUI
                text: qsTrId("TRAINING.LEAVE")
                iconName: "arrow_back"
                Layout.minimumWidth: implicitWidth
                onClicked: manager.StopSighting()
            }
        }

        CameraView {
            id: cameraView
            visible: !manager.rangesComplete
            driver: camera
            paperChoiceShown: manager.calibrationUI
            adjustable: manager.calibrationUI
            overlayShown: manager.calibrationUI
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Item { visible: manager.rangesComplete; Layout.fillHeight: true }

        PrimaryButton {
            objectName: "confirmTarget"
            visible: manager.calibrationUI
            enabled: camera.cameraActive
            text: qsTrId("TRAINING.TARGET_PLACED")
            iconName: "check"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            Layout.bottomMargin: Theme.gap
            onClicked: manager.EndCalibration()
        }

        SightingRunPanel {
            visible: manager.sightingUI
            run: manager
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            Layout.bottomMargin: Theme.gap
        }
        Item { visible: manager.rangesComplete; Layout.fillHeight: true }
    }

    WarningPopup { z: 300; visible: true }
}
