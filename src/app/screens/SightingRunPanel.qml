pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Vision
import Quorvalen.Ui

// What both sighting-in screens show once the target is placed: the call, large enough to read
// from the firing line; the distances in the order they are shot, pending ones dragged by their
// handle; and the button that stops, finishes or continues.
ColumnLayout {
    id: panel
    required property SightingRun run
    spacing: Theme.spacing

    Label {
        objectName: "sightingCall"
        visible: panel.run.shownLabel !== SightingRun.NoLabel
        text: panel.run.labelText
        color: panel.run.shownLabel === SightingRun.SightedLabel || panel.run.shownLabel === SightingRun.CompleteLabel ? Theme.success
             : panel.run.shownLabel === SightingRun.PreparingLabel ? Theme.warning : Theme.text
        font.pixelSize: panel.run.shownLabel === SightingRun.InstructionLabel ? Theme.fontTitle : Theme.fontHeadline
        font.weight: Font.Black
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    // One finger on the list: the rows are remade as they move, so the drag is the list's.
    Item {
        Layout.fillWidth: true
        implicitHeight: list.implicitHeight
    Column {
        id: list
        width: parent.width
        objectName: "sightingRows"
        spacing: Theme.spacing / 2
        readonly property real rowHeight: Theme.touch
        Repeater {
            model: panel.run.rows
            delegate: Rectangle {
                id: row
                required property SightingDistanceEntry modelData
                required property int index
                objectName: "sightingRow_" + index
                width: list.width
                height: list.rowHeight
                radius: Theme.radiusSmall
                color: row.modelData?.status === SightingDistanceEntry.Pending ? Theme.surface : Theme.raised
                border.width: row.modelData?.status === SightingDistanceEntry.InProgress ? 2 : 1
                border.color: row.modelData?.status === SightingDistanceEntry.InProgress ? Theme.accent
                            : row.modelData?.status === SightingDistanceEntry.Complete ? Theme.success : Theme.line
                Behavior on color { ColorAnimation { duration: Theme.normal } }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacing
                    anchors.rightMargin: Theme.gap
                    spacing: Theme.spacing
                    Icon {
                        objectName: "dragRow_" + row.index
                        name: row.modelData?.interactable ? "drag_indicator" : row.modelData?.status === SightingDistanceEntry.Complete ? "check_circle" : "radio_button_checked"
                        color: row.modelData?.status === SightingDistanceEntry.Complete ? Theme.success : row.modelData?.interactable ? Theme.textMuted : Theme.accent
                    }
                    Label {
                        objectName: "sightingDistance_" + row.index
                        text: row.modelData?.distanceLabel ?? ""
                        font.weight: Font.DemiBold
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "sightingStatus_" + row.index
                        text: row.modelData?.statusLabel ?? ""
                        color: row.modelData?.status === SightingDistanceEntry.Complete ? Theme.success : Theme.textMuted
                        font.pixelSize: Theme.fontLabel
                    }
                }
            }
        }
    }

    MouseArea {
        objectName: "sightingDrag"
        anchors.fill: list
        preventStealing: true
        property int at: -1
        function rowAt(y) { return Math.floor(y / (list.rowHeight + list.spacing)) }
        onPressed: mouse => {
            at = rowAt(mouse.y)
            panel.run.BeginDrag(at)
        }
        onPositionChanged: mouse => {
            const to = Math.max(0, Math.min(panel.run.rows.length - 1, rowAt(mouse.y)))
            if (at >= 0 && to !== at) {
                panel.run.MoveRow(at, to)
                at = to
            }
        }
        onReleased: { at = -1; panel.run.EndDrag() }
        onCanceled: { at = -1; panel.run.EndDrag() }
    }
    }

    PrimaryButton {
        objectName: "endSighting"
        text: panel.run.endSightingButtonLabel
        iconName: panel.run.done ? "check" : "stop"
        Layout.fillWidth: true
        onClicked: panel.run.StopSighting()
    }
}
