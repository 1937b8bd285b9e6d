import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review

// One row of a shot breakdown: round, score and time; tapping it selects the shot. Its row can go
// before it does, when the screen that made the rows is torn down: then it shows nothing.
Basic.AbstractButton {
    id: root
    required property ShotBreakdownRow row
    implicitHeight: Theme.touch
    Accessible.role: Accessible.Button
    Accessible.name: row ? qsTrId("REVIEW.ROW_NAME").replace("{0}", row.round).replace("{1}", row.score).replace("{2}", row.time) : ""
    onClicked: if (row) row.toggle.Click()

    background: Rectangle {
        radius: Theme.radiusSmall
        color: root.row?.selected ? Theme.raisedPressed : root.down ? Theme.raisedHover : "transparent"
        border.color: root.row?.selected ? Theme.accent : "transparent"
        border.width: 1
    }
    contentItem: RowLayout {
        spacing: Theme.gap
        Label {
            text: root.row?.round ?? ""
            color: root.row?.labelColor ?? Theme.text
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            Layout.preferredWidth: Theme.touch
        }
        Label {
            text: root.row?.score ?? ""
            color: root.row?.labelColor ?? Theme.text
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Label {
            text: root.row?.time ?? ""
            color: root.row?.labelColor ?? Theme.text
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.NoWrap
            Layout.preferredWidth: Theme.touch * 2
            Layout.rightMargin: Theme.spacing
        }
    }
}
