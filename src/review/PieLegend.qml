import QtQuick
import Quorvalen.Ui
import Quorvalen.Review

// Every slice of a pie with its share, so that thin slices are read too.
Flow {
    id: legend
    required property PieChartShotPercentageController controller
    spacing: Theme.spacing
    Repeater {
        model: legend.controller.slices
        delegate: Row {
            id: entry
            required property var modelData
            spacing: Theme.spacing / 2
            Rectangle {
                width: Theme.dot * 1.5
                height: width
                radius: 2
                color: entry.modelData.color
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                text: entry.modelData.legend
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.NoWrap
            }
        }
    }
}
