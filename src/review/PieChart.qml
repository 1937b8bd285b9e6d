import QtQuick
import QtQuick.Shapes
import Quorvalen.Ui
import Quorvalen.Review

// A pie of score slices that a finger turns; each slice wide enough carries its score.
Item {
    id: pie
    required property PieChartShotPercentageController controller
    implicitHeight: width

    readonly property real radius: Math.min(width, height) / 2
    readonly property real cx: width / 2
    readonly property real cy: height / 2
    // One texture for the slices, so that a scrolling page clips them like the rest of it.
    layer.enabled: true
    layer.samples: 4

    // The slices read the pie by id.
    // qmllint disable unqualified
    Repeater {
        model: pie.controller.slices
        delegate: Shape {
            id: slice
            required property var modelData
            anchors.fill: parent
            ShapePath {
                fillColor: slice.modelData.color
                // A slice of the whole pie has no edges: a stroke would draw its radius as a seam.
                strokeColor: slice.modelData.sweep >= 359.99 ? "transparent" : Theme.surface
                strokeWidth: 2
                startX: pie.cx
                startY: pie.cy
                PathAngleArc {
                    centerX: pie.cx
                    centerY: pie.cy
                    radiusX: pie.radius
                    radiusY: pie.radius
                    startAngle: slice.modelData.start - 90
                    sweepAngle: slice.modelData.sweep
                    moveToStart: false
                }
                PathLine { x: pie.cx; y: pie.cy }
            }
        }
    }
    Repeater {
        model: pie.controller.slices
        delegate: Label {
            id: sliceLabel
            required property var modelData
            readonly property real mid: (modelData.start + modelData.sweep / 2 - 90) * Math.PI / 180
            // The only slice carries its score in the middle.
            readonly property real reach: modelData.sweep >= 359.99 ? 0 : pie.radius * 0.66
            visible: modelData.sweep >= 20
            x: pie.cx + Math.cos(mid) * reach - width / 2
            y: pie.cy + Math.sin(mid) * reach - height / 2
            text: modelData.label
            font.weight: Font.Bold
            color: Theme.text
            style: Text.Outline
            styleColor: Theme.ground
            wrapMode: Text.NoWrap
        }
    }
    // qmllint enable unqualified
    MouseArea {
        objectName: "pieTurn"
        anchors.fill: parent
        preventStealing: true
        PieChartRotator { id: rotator; chartObj: pie.controller }
        onPressed: mouse => rotator.OnPointerDown(Qt.point(mouse.x, mouse.y))
        onPositionChanged: mouse => rotator.OnPointerMove(Qt.point(mouse.x, mouse.y))
        onReleased: rotator.OnPointerUp()
        onCanceled: rotator.OnPointerUp()
    }
}
