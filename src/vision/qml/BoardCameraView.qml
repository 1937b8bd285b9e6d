pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import QtMultimedia
import Quorvalen.Ui
import Quorvalen.Vision

// The live picture of a board, turned as the phone is held, with an overlay on every target and
// its name, and the hit marker. On the simulated range a click is a shot.
Item {
    id: view
    property MultiTargetRender driver
    readonly property MultiTargetManipulator overlays: driver ? driver.currentManipulator : null
    property bool overlaysShown: true
    property bool markerAllowed: true
    // The target to aim at, marked even while the overlays are hidden; -1 for none.
    property int aimTarget: -1
    // The picture as laid out, for the sub-session pictures.
    readonly property Item pictureArea: picturePanel
    // Says on screen that the range is simulated; the stored pictures leave it out.
    readonly property Item simulatedLabel: simulatedLabel

    Binding {
        target: view.driver
        when: view.driver !== null && view.width > 0 && view.height > 0
        property: "viewSize"
        value: Qt.size(picturePanel.width, picturePanel.height)
    }

    Item {
        id: picturePanel
        objectName: "cameraPicture"
        anchors.fill: parent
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
                // Laid out upright, then turned: the camera's picture is sideways.
                width: parent.height
                height: parent.width
                rotation: view.driver ? view.driver.pictureTurn : 0
                fillMode: VideoOutput.PreserveAspectCrop
                scale: view.driver ? view.driver.cropZoom : 1
                Component.onCompleted: if (view.driver) view.driver.videoSink = output.videoSink
            }
        }

        Repeater {
            model: view.overlays && view.driver.cameraActive && view.overlaysShown ? view.overlays.overlays : []
            delegate: Item {
                id: target
                required property var modelData
                required property int index
                objectName: "boardTarget_" + modelData.name
                readonly property point centre: picture.shown.width > 0 ? view.driver.WorldToItem(Qt.point(modelData.x, modelData.y)) : Qt.point(0, 0)
                readonly property real r: picture.shown.width > 0 ? view.driver.WorldLengthToItem(modelData.radius) : 0
                x: centre.x - r; y: centre.y - r
                width: 2 * r; height: 2 * r

                Repeater {
                    model: view.overlays.rings
                    delegate: Rectangle {
                        required property var modelData
                        readonly property real rr: target.r * modelData.share
                        x: target.r - rr; y: target.r - rr
                        width: 2 * rr; height: 2 * rr; radius: rr
                        color: "transparent"
                        border.width: modelData.score === 4 ? 2.5 : 1
                        border.color: Theme.accent
                        opacity: 0.9
                    }
                }
                Shape {
                    visible: view.overlays.outline.length > 0
                    anchors.fill: parent
                    ShapePath {
                        strokeColor: Theme.accent
                        strokeWidth: 2.5
                        fillColor: "transparent"
                        startX: target.r + (view.overlays.outline.length > 0 ? view.overlays.outline[0].x * target.r : 0)
                        startY: target.r + (view.overlays.outline.length > 0 ? view.overlays.outline[0].y * target.r : 0)
                        PathPolyline {
                            path: {
                                const points = []
                                for (const p of view.overlays.outline)
                                    points.push(Qt.point(target.r + p.x * target.r, target.r + p.y * target.r))
                                if (points.length > 0)
                                    points.push(points[0])
                                return points
                            }
                        }
                    }
                }
                Repeater {
                    model: view.overlays.boxes
                    delegate: Rectangle {
                        required property var modelData
                        x: target.r + modelData.x * target.r; y: target.r + modelData.y * target.r
                        width: modelData.w * target.r; height: modelData.h * target.r
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.accent
                    }
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.top
                    anchors.bottomMargin: 2
                    width: nameLabel.implicitWidth + Theme.spacing
                    height: nameLabel.implicitHeight
                    radius: Theme.radiusSmall / 2
                    color: Theme.scrim
                    Label {
                        id: nameLabel
                        anchors.centerIn: parent
                        text: target.modelData.name
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.Bold
                    }
                }
            }
        }

        Item {
            id: aim
            objectName: "aimMarker"
            readonly property var spot: view.aimTarget >= 0 && view.overlays && view.driver.cameraActive && view.aimTarget < view.overlays.overlays.length
                                        ? view.overlays.overlays[view.aimTarget] : null
            readonly property point centre: spot && picture.shown.width > 0 ? view.driver.WorldToItem(Qt.point(spot.x, spot.y)) : Qt.point(0, 0)
            readonly property real r: spot && picture.shown.width > 0 ? view.driver.WorldLengthToItem(spot.radius) : 0
            visible: spot !== null
            x: centre.x - r - Theme.spacing; y: centre.y - r - Theme.spacing
            width: 2 * (r + Theme.spacing); height: width
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 3
                border.color: Theme.accent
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

        MouseArea {
            anchors.fill: parent
            enabled: view.driver !== null && view.driver.simulated
            onClicked: mouse => view.driver.FireAt(Qt.point(mouse.x, mouse.y))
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
            readonly property string text: view.driver ? view.driver.message : qsTrId("CAMERA.NONE")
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
}
