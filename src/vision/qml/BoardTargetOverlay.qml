pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Quorvalen.Ui
import Quorvalen.Vision

// One board target's zones and name, drawn around its centre in the view's own coordinates.
Item {
    id: target
    required property MultiTargetManipulator overlays
    required property string name
    required property point centre
    required property real r
    x: centre.x - r; y: centre.y - r
    width: 2 * r; height: 2 * r

    Repeater {
        model: target.overlays.rings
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
        visible: target.overlays.outline.length > 0
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.accent
            strokeWidth: 2.5
            fillColor: "transparent"
            startX: target.r + (target.overlays.outline.length > 0 ? target.overlays.outline[0].x * target.r : 0)
            startY: target.r + (target.overlays.outline.length > 0 ? target.overlays.outline[0].y * target.r : 0)
            PathPolyline {
                path: {
                    const points = []
                    for (const p of target.overlays.outline)
                        points.push(Qt.point(target.r + p.x * target.r, target.r + p.y * target.r))
                    if (points.length > 0)
                        points.push(points[0])
                    return points
                }
            }
        }
    }
    Repeater {
        model: target.overlays.boxes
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
            text: target.name
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Bold
        }
    }
}
