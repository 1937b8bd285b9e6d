pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// The two-player standings card of a RankingsDisplayController: the leader first, each row in its
// player's colour with the mark, the figures and the badges won.
Rectangle {
    id: card
    property var ranks
    property var rows: ranks ? ranks.rows : []
    property string title: ranks ? ranks.chartTitle : ""
    color: Theme.raised
    radius: Theme.radius
    border.color: Theme.line
    implicitHeight: column.implicitHeight + 2 * Theme.gap

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.spacing

        Label {
            objectName: "standingsTitle"
            visible: text !== ""
            text: card.title
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Repeater {
            // A count, not the rows: the rows are new after every shot, and the delegates stay.
            model: card.rows.length
            delegate: RowLayout {
                id: row
                required property int index
                readonly property var modelData: card.rows[index] !== undefined ? card.rows[index] : ({})
                objectName: "standingsRow_" + index
                spacing: Theme.spacing
                Layout.fillWidth: true
                Label {
                    text: (row.index + 1) + "."
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }
                PlayerMark { player: row.modelData.player; size: 40 }
                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true
                    Label {
                        objectName: "standingsName_" + row.index
                        text: row.modelData.name
                        color: Theme.playerColor(row.modelData.player)
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Layout.fillWidth: true
                    }
                    // The badges won, then the averages: below the name, so that it keeps its room.
                    RowLayout {
                        spacing: 4
                        Layout.fillWidth: true
                        Icon {
                            visible: row.modelData.fastest === true
                            name: "bolt"
                            size: 16
                            color: Theme.warning
                            Accessible.ignored: false
                            Accessible.name: qsTrId("COMPETE.BADGE_FASTEST")
                        }
                        Icon {
                            visible: row.modelData.bulls === true
                            name: "gps_fixed"
                            size: 16
                            color: Theme.success
                            Accessible.ignored: false
                            Accessible.name: qsTrId("COMPETE.BADGE_BULLS")
                        }
                        Label {
                            visible: row.modelData.avgScore !== undefined
                            text: row.modelData.avgScore !== undefined
                                  ? qsTrId("COMPETE.STATS.AVG_SCORE_FORMAT").replace("{0}", row.modelData.avgScore) + "  ·  " + row.modelData.avgTime
                                  : ""
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontCaption
                            wrapMode: Text.NoWrap
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        Item { visible: row.modelData.avgScore === undefined; Layout.fillWidth: true }
                    }
                }
                Label {
                    objectName: "standingsTotal_" + row.index
                    text: row.modelData.total !== undefined ? row.modelData.total : ""
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Black
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
        RowLayout {
            visible: !!card.ranks && (card.ranks.fastestShotTimeUser !== "" || card.ranks.consecutiveBullseyesUser !== "")
            spacing: Theme.gap
            Layout.fillWidth: true
            Label {
                visible: !!card.ranks && card.ranks.fastestShotTimeUser !== ""
                text: qsTrId("COMPETE.BADGE_FASTEST") + ": " + (card.ranks ? card.ranks.fastestShotTimeUser : "")
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                visible: !!card.ranks && card.ranks.consecutiveBullseyesUser !== ""
                text: qsTrId("COMPETE.BADGE_BULLS") + ": " + (card.ranks ? card.ranks.consecutiveBullseyesUser : "")
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }
}
