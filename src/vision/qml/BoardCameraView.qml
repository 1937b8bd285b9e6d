pragma ComponentBehavior: Bound
import QtQuick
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
            delegate: BoardTargetOverlay {
                id: boardTarget
                required property var modelData
                objectName: "boardTarget_" + boardTarget.modelData.name
                overlays: view.overlays
                name: boardTarget.modelData.name
                centre: picture.shown.width > 0 ? view.driver.WorldToItem(Qt.point(boardTarget.modelData.x, boardTarget.modelData.y)) : Qt.point(0, 0)
                r: picture.shown.width > 0 ? view.driver.WorldLengthToItem(boardTarget.modelData.radius) : 0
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
        // Developer builds: a finger landing while another is down is a shot where it lands.
        MultiPointTouchArea {
            anchors.fill: parent
            mouseEnabled: false
            enabled: view.driver !== null && view.driver.takesTouchHits
            property bool landed: false
            onPressed: landed = true
            onTouchUpdated: points => {
                if (!landed)
                    return
                landed = false
                const down = []
                for (let i = 0; i < points.length; ++i) {
                    if (points[i].pressed)
                        down.push(Qt.point(points[i].x, points[i].y))
                }
                view.driver.TouchHits(down)
            }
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
