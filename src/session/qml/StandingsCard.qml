pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// The two-player standings card of the run screens and the statistics: the leader first, each row
// in its player's colour with the mark, the averages, the badges won and the figure of the card
// (points by default). A row holds `name`, `player` (its place in the match, for the colour),
// `avgScore` and `avgTime` (both optional), the figure under `valueField`, `fastest` and `bulls`.
// The rows come from `ranks` (a RankingsDisplayController) or are given with their title.
Rectangle {
    id: card
    property var ranks
    property var rows: ranks ? ranks.rows : []
    property string title: ranks ? ranks.chartTitle : ""
    // The row field shown at the right, and its heading above the rows (none when empty).
    property string valueField: "total"
    property string valueHeading: ""
    // Off for rows whose names carry their place already (the wins table).
    property bool numbered: true
    color: Theme.raised
    radius: Theme.radius
    border.color: Theme.line
    implicitHeight: column.implicitHeight + 2 * Theme.gap

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.spacing

        RowLayout {
            visible: card.title !== "" || card.valueHeading !== ""
            spacing: Theme.spacing
            Layout.fillWidth: true
            Label {
                objectName: card.objectName + ".title"
                text: card.title
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Label {
                visible: card.valueHeading !== ""
                text: card.valueHeading
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                Layout.alignment: Qt.AlignBottom
            }
        }
        Repeater {
            // A count, not the rows: the rows are new after every shot, and the delegates stay.
            model: card.rows.length
            delegate: RowLayout {
                id: row
                required property int index
                readonly property var modelData: card.rows[index] !== undefined ? card.rows[index] : ({})
                objectName: card.objectName + ".row" + index
                spacing: Theme.spacing
                Layout.fillWidth: true
                Label {
                    visible: card.numbered
                    text: (row.index + 1) + "."
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                }
                PlayerMark { player: row.modelData.player ?? 0; size: 40 }
                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true
                    NameLabel {
                        objectName: card.objectName + ".name" + row.index
                        text: row.modelData.name ?? ""
                        color: Theme.playerColor(row.modelData.player ?? 0)
                        pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        Layout.fillWidth: true
                    }
                    // The badges won, then the averages: below the name, so that it keeps its room.
                    RowLayout {
                        spacing: 4
                        Layout.fillWidth: true
                        Icon {
                            objectName: card.objectName + ".fastest" + row.index
                            visible: row.modelData.fastest === true
                            name: "bolt"
                            size: 16
                            color: Theme.warning
                            Accessible.ignored: false
                            Accessible.name: qsTrId("COMPETE.BADGE_FASTEST")
                        }
                        Icon {
                            objectName: card.objectName + ".bulls" + row.index
                            visible: row.modelData.bulls === true
                            name: "gps_fixed"
                            size: 16
                            color: Theme.success
                            Accessible.ignored: false
                            Accessible.name: qsTrId("COMPETE.BADGE_BULLS")
                        }
                        // The two averages a line each, so that beside two badges on a narrow
                        // phone neither is cut short.
                        ColumnLayout {
                            objectName: card.objectName + ".figures" + row.index
                            visible: row.modelData.avgScore !== undefined
                            spacing: 0
                            Layout.fillWidth: true
                            Label {
                                objectName: card.objectName + ".avgScore" + row.index
                                text: row.modelData.avgScore !== undefined
                                      ? qsTrId("COMPETE.STATS.AVG_SCORE_FORMAT").replace("{0}", row.modelData.avgScore)
                                      : ""
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontCaption
                                wrapMode: Text.WordWrap
                                Layout.fillWidth: true
                            }
                            Label {
                                objectName: card.objectName + ".avgTime" + row.index
                                text: row.modelData.avgTime ?? ""
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontCaption
                                wrapMode: Text.WordWrap
                                Layout.fillWidth: true
                            }
                        }
                        Item { visible: row.modelData.avgScore === undefined; Layout.fillWidth: true }
                    }
                }
                Label {
                    objectName: card.objectName + ".value" + row.index
                    text: row.modelData[card.valueField] ?? ""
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
