import QtQuick
import QtQuick.Layouts
import Quorvalen.Vision
import Quorvalen.Ui

// Locating a board: the zoom, what the last picture found, the picture itself, and the start,
// which only a found board unlocks.
ColumnLayout {
    id: locating
    required property MultiTargetRender camera
    property alias startText: start.text
    signal started()
    spacing: Theme.spacing

    SliderRow {
        id: zoom
        objectName: "zoomSlider"
        label: qsTrId("CAMERA.ZOOM")
        from: 0; to: 1
        valueText: Math.round(value * 100) + " %"
        Layout.fillWidth: true
        slider.onMoved: locating.camera.OnSliderValueChange(zoom.value)
    }
    Label {
        objectName: "boardHint"
        readonly property bool failed: locating.camera.pictureOutcome === MultiTargetRender.Failed
        readonly property bool found: locating.camera.pictureOutcome === MultiTargetRender.Found
        text: locating.camera.pictureHint !== "" ? locating.camera.pictureHint : qsTrId("BOARD.AIM_HINT")
        color: failed ? Theme.danger : found ? Theme.success : Theme.textMuted
        font.pixelSize: Theme.fontLabel
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    ButtonBase {
        objectName: "takePicture"
        enabled: locating.camera.cameraActive
        readonly property bool failed: locating.camera.pictureOutcome === MultiTargetRender.Failed
        readonly property bool found: locating.camera.pictureOutcome === MultiTargetRender.Found
        text: failed ? qsTrId("BOARD.TRY_AGAIN") : found ? qsTrId("BOARD.FOUND_BUTTON") : qsTrId("BOARD.TAKE_PICTURE")
        iconName: failed ? "error_outline" : found ? "check_circle" : "photo_camera"
        fill: failed ? Theme.danger : found ? Theme.success : Theme.raised
        fillHover: fill
        fillPressed: Theme.raisedPressed
        ink: failed || found ? Theme.ground : Theme.text
        outline: Theme.line
        Layout.fillWidth: true
        onClicked: locating.camera.TakePicture()
    }
    PrimaryButton {
        id: start
        objectName: "confirmTarget"
        enabled: locating.camera.boardFound
        iconName: "play_arrow"
        Layout.fillWidth: true
        onClicked: locating.started()
    }
}
