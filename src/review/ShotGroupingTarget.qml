import QtQuick
import Quorvalen.Ui
import Quorvalen.Review

// A template's shot grouping drawn as its target: the rings from 4 to 10, or the humanoid
// silhouette with its body zones and its head zones, each zone tinted and labelled by its share.
Item {
    id: target
    required property TemplateListEntry entry
    implicitHeight: width

    // The zones are drawn from the outermost in, so that each inner zone lies over the one before.
    // qmllint disable unqualified
    Item {
        id: rings
        objectName: "roundGrouping"
        visible: target.entry.roundGroupingShown
        anchors.fill: parent
        readonly property real radius: Math.min(width, height) / 2
        Repeater {
            model: target.entry.roundGroupingAreas
            delegate: Rectangle {
                id: ring
                required property ShotGroupingArea modelData
                required property int index
                readonly property real band: rings.radius / 7
                objectName: "groupingCell" + modelData.score
                width: 2 * rings.radius * (7 - index) / 7
                height: width
                radius: width / 2
                x: (rings.width - width) / 2
                y: (rings.height - height) / 2
                color: modelData.color
                border.color: Theme.ground
                border.width: 1
                Label {
                    objectName: ring.objectName + "Label"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: ring.index === 6 ? (parent.height - height) / 2 : (ring.band - height) / 2
                    text: ring.modelData.label
                    color: ring.modelData.labelColor
                    font.pixelSize: Math.max(9, Math.min(Theme.fontCaption, ring.band * 0.6))
                    wrapMode: Text.NoWrap
                }
            }
        }
    }

    Item {
        id: figure
        objectName: "humanoidGrouping"
        visible: target.entry.humanoidGroupingShown
        anchors.fill: parent
        readonly property real headRadius: width * 0.2
        readonly property real torsoTop: headRadius * 2 + Theme.spacing
        // Head zones: the alternate cells that exist, from 7 inwards to 10.
        Repeater {
            model: target.entry.humanoidGroupingAltAreas
            delegate: Rectangle {
                id: head
                required property ShotGroupingArea modelData
                required property int index
                readonly property int rank: index - 3
                readonly property real band: figure.headRadius / 4
                objectName: modelData ? "groupingHeadCell" + modelData.score : ""
                visible: modelData !== null
                width: 2 * figure.headRadius * (4 - rank) / 4
                height: width
                radius: width / 2
                x: (figure.width - width) / 2
                y: figure.headRadius - height / 2
                color: modelData ? modelData.color : "transparent"
                border.color: Theme.ground
                border.width: 1
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: head.rank === 3 ? (parent.height - height) / 2 : (head.band - height) / 2
                    text: head.modelData ? head.modelData.label : ""
                    color: head.modelData ? head.modelData.labelColor : Theme.text
                    font.pixelSize: Math.max(8, Math.min(Theme.fontCaption, head.band * 0.75))
                    wrapMode: Text.NoWrap
                }
            }
        }
        Repeater {
            model: target.entry.humanoidGroupingAreas
            delegate: Rectangle {
                id: zone
                required property ShotGroupingArea modelData
                required property int index
                readonly property real fullWidth: figure.width * 0.8
                readonly property real fullHeight: figure.height - figure.torsoTop
                readonly property real band: fullHeight / 14
                objectName: "groupingCell" + modelData.score
                width: fullWidth * (7 - index) / 7
                height: fullHeight * (7 - index) / 7
                radius: Math.min(width, height) * 0.18
                x: (figure.width - width) / 2
                y: figure.torsoTop + (fullHeight - height) / 2
                color: modelData.color
                border.color: Theme.ground
                border.width: 1
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: zone.index === 6 ? (parent.height - height) / 2 : (zone.band - height) / 2
                    text: zone.modelData.label
                    color: zone.modelData.labelColor
                    font.pixelSize: Math.max(8, Math.min(Theme.fontCaption, zone.band * 0.75))
                    wrapMode: Text.NoWrap
                }
            }
        }
    }
    // qmllint enable unqualified
}
