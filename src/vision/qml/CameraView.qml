pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtMultimedia
import Quorvalen.Ui
import Quorvalen.Vision

// The live camera picture with the target overlay, the hit marker, the zoom slider and the paper
// choice. It says what to do while the target is being placed, and what is wrong when the camera is.
Item {
    id: view
    property RenderCamera driver
    readonly property TargetManipulator overlay: driver ? driver.targetManipulator : null
    property bool paperChoiceShown: true
    // The zoom and the paper can change only while the target is being placed.
    property bool adjustable: true
    // The engine hides the marker while it drops hits.
    property bool markerAllowed: true
    // The rings stay on the target while it is placed, and go when shooting starts.
    property bool overlayShown: true
    // The picture as laid out, for the sub-session pictures.
    readonly property Item pictureArea: picturePanel
    // Says on screen that the range is simulated; the stored pictures leave it out.
    readonly property Item simulatedLabel: simulatedLabel
    signal targetSelected(int type)

    Binding {
        target: view.driver
        when: view.driver !== null && view.width > 0 && view.height > 0
        property: "viewSize"
        value: Qt.size(picturePanel.width, picturePanel.height)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing

        Item {
            id: picturePanel
            objectName: "cameraPicture"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Rectangle { anchors.fill: parent; color: "black" }

            Item {
                id: picture
                objectName: "shownPicture"
                readonly property rect shown: view.driver ? view.driver.pictureRect : Qt.rect(0, 0, 0, 0)
                x: shown.x; y: shown.y; width: shown.width; height: shown.height
                clip: true
                VideoOutput {
                    id: output
                    anchors.centerIn: parent
                    width: parent.width
                    height: parent.height
                    // The middle of a wider frame, as the detector sees it; enlarged when zoom crops.
                    fillMode: VideoOutput.PreserveAspectCrop
                    scale: view.driver ? view.driver.cropZoom : 1
                    Component.onCompleted: if (view.driver) view.driver.videoSink = output.videoSink
                }
            }

            Repeater {
                model: view.overlay && view.driver.cameraActive && view.overlayShown ? view.overlay.zones : []
                delegate: Rectangle {
                    required property var modelData
                    objectName: "ring_" + modelData.score
                    // Each reads the picture's place, so that a new layout moves the rings with it.
                    readonly property bool placed: view.driver !== null && view.overlay !== null
                    readonly property point centre: placed && picture.shown.width > 0 ? view.driver.WorldToItem(view.overlay.position) : Qt.point(0, 0)
                    readonly property real r: placed && picture.shown.width > 0 ? view.driver.WorldLengthToItem(modelData.radius * view.overlay.scale) : 0
                    x: centre.x - r; y: centre.y - r
                    width: 2 * r; height: 2 * r; radius: r
                    color: "transparent"
                    border.width: modelData.score === 4 ? 3 : 1.5
                    border.color: Theme.accent
                    opacity: 0.9
                }
            }

            Rectangle {
                id: hitMarker
                objectName: "hitMarker"
                readonly property point at: view.driver && picture.shown.width > 0 ? view.driver.WorldToItem(view.driver.shotPosition) : Qt.point(0, 0)
                visible: view.driver !== null && view.driver.shotShown && view.markerAllowed
                x: at.x - width / 2; y: at.y - height / 2
                width: 14; height: 14; radius: 7
                color: Theme.success
                border.color: Theme.ground
                border.width: 2
            }

            // On the simulated range a click is a shot; with the overlay placed by hand a drag moves
            // it and a drag with Ctrl sets its size, as a second finger would.
            MouseArea {
                id: pointer
                anchors.fill: parent
                enabled: view.driver !== null
                property point last
                property bool scaling: false
                onPressed: mouse => {
                    last = Qt.point(mouse.x, mouse.y)
                    if (!view.overlay || view.overlay.autoTargeting)
                        return
                    scaling = (mouse.modifiers & Qt.ControlModifier) !== 0
                    if (scaling) {
                        const c = view.driver.WorldToItem(view.overlay.position)
                        view.overlay.TouchBegan(0, view.driver.ItemToScreen(c))
                        view.overlay.TouchBegan(1, view.driver.ItemToScreen(Qt.point(c.x + 2 * (mouse.x - c.x), c.y + 2 * (mouse.y - c.y))))
                    } else {
                        view.overlay.TouchBegan(0, view.driver.ItemToScreen(last))
                    }
                }
                onPositionChanged: mouse => {
                    if (!view.overlay || view.overlay.autoTargeting)
                        return
                    const dx = mouse.x - last.x, dy = -(mouse.y - last.y)
                    last = Qt.point(mouse.x, mouse.y)
                    view.overlay.TouchMoved(scaling ? 1 : 0, Qt.point(scaling ? 2 * dx : dx, scaling ? 2 * dy : dy))
                }
                onReleased: {
                    if (view.overlay) {
                        view.overlay.TouchEnded(1)
                        view.overlay.TouchEnded(0)
                    }
                }
                onClicked: mouse => {
                    if (view.driver.simulated && (!view.overlay || view.overlay.autoTargeting || !view.driver.calibration))
                        view.driver.FireAt(Qt.point(mouse.x, mouse.y))
                }
            }
            MultiPointTouchArea {
                anchors.fill: parent
                mouseEnabled: false
                enabled: view.overlay !== null && !view.overlay.autoTargeting
                onPressed: points => points.forEach(p => view.overlay.TouchBegan(p.pointId, view.driver.ItemToScreen(Qt.point(p.x, p.y))))
                onUpdated: points => points.forEach(p => view.overlay.TouchMoved(p.pointId, Qt.point(p.x - p.previousX, -(p.y - p.previousY))))
                onReleased: points => points.forEach(p => view.overlay.TouchEnded(p.pointId))
            }

            Rectangle {
                id: simulatedLabel
                objectName: "simulatedLabel"
                visible: view.driver !== null && view.driver.simulated
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.topMargin: Theme.spacing
                width: simulatedText.implicitWidth + 2 * Theme.gap
                height: simulatedText.implicitHeight + Theme.spacing
                radius: height / 2
                color: Theme.warning
                Label {
                    id: simulatedText
                    anchors.centerIn: parent
                    text: qsTrId("CAMERA.SIMULATED")
                    color: Theme.ground
                    font.weight: Font.Bold
                    font.pixelSize: Theme.fontCaption
                }
            }

            Card {
                id: messageCard
                objectName: "cameraMessage"
                readonly property string text: view.driver ? view.driver.message
                    : qsTrId("CAMERA.NONE")
                visible: text !== ""
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.gap
                Label {
                    width: parent.width
                    text: messageCard.text
                    color: Theme.warning
                }
            }
        }

        Label {
            objectName: "cameraGuidance"
            visible: view.driver !== null && view.driver.calibration && view.driver.message === ""
            text: qsTrId("CAMERA.FILL_PICTURE")
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
        }

        RowLayout {
            visible: view.adjustable
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            spacing: Theme.gap
            SliderRow {
                id: zoom
                objectName: "zoomSlider"
                label: qsTrId("CAMERA.ZOOM")
                from: 0; to: 1
                valueText: Math.round(value * 100) + " %"
                Layout.fillWidth: true
                slider.onMoved: if (view.driver) view.driver.OnSliderValueChange(zoom.value)
            }
            PaperChoice {
                visible: view.paperChoiceShown
                Layout.minimumWidth: implicitWidth
                onTargetSelected: type => {
                    if (view.driver)
                        view.driver.SetSingleTargetType(type)
                    view.targetSelected(type)
                }
            }
        }
        ToggleSwitch {
            objectName: "placeByHand"
            visible: view.overlay !== null && view.driver.calibration
            text: qsTrId("CAMERA.PLACE_BY_HAND")
            checked: view.overlay !== null && !view.overlay.autoTargeting
            onToggled: view.overlay.setAutoTarget(!checked)
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            Layout.fillWidth: true
        }
    }
}
