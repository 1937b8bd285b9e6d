import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// Two players' standings: place, name, average score and shot time, points, and the badges for
// the fastest shot and the longest run of tens. `card` is what the statistics controller made.
Card {
    id: standings
    required property var card
    property string kind: ""
    property bool showWins: false

    ColumnLayout {
        width: parent.width
        spacing: Theme.spacing
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Label {
                text: standings.card.title ?? ""
                font.pixelSize: Theme.fontLabel
                font.weight: Font.Bold
                wrapMode: Text.NoWrap
                Layout.fillWidth: true
            }
            Label { visible: standings.kind !== ""; text: standings.kind; color: Theme.textMuted; font.pixelSize: Theme.fontCaption }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Item { Layout.fillWidth: true }
            Label { text: standings.showWins ? qsTrId("COMPETE.STATS.WINS") : qsTrId("COMPETE.STATS.POINTS"); color: Theme.textMuted; font.pixelSize: Theme.fontCaption; Layout.preferredWidth: Theme.touch * 1.2; horizontalAlignment: Text.AlignRight }
        }
        // The rows read the card by id, which the linter cannot follow.
        // qmllint disable unqualified
        Repeater {
            model: standings.card.rows ?? []
            RowLayout {
                id: line
                required property var modelData
                required property int index
                objectName: standings.objectName + ".row" + index
                Layout.fillWidth: true
                spacing: Theme.spacing
                Rectangle {
                    implicitWidth: Theme.touch * 0.6
                    implicitHeight: implicitWidth
                    radius: width / 2
                    color: line.index === 0 ? Theme.accent : Theme.raisedPressed
                    Label { anchors.centerIn: parent; text: line.modelData.place; font.weight: Font.Bold; color: Theme.accentInk }
                }
                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true
                    RowLayout {
                        spacing: Theme.spacing / 2
                        Layout.fillWidth: true
                        Label {
                            objectName: standings.objectName + ".name" + line.index
                            text: line.modelData.name
                            font.weight: Font.DemiBold
                            wrapMode: Text.NoWrap
                            Layout.fillWidth: true
                        }
                        Icon { objectName: standings.objectName + ".fastest" + line.index; visible: line.modelData.fastestBadge; name: "bolt"; color: Theme.medalGold; size: Theme.fontTitle; Accessible.name: qsTrId("COMPETE.STATS.FASTEST_BADGE") }
                        Icon { objectName: standings.objectName + ".tens" + line.index; visible: line.modelData.tensBadge; name: "gps_fixed"; color: Theme.medalGold; size: Theme.fontTitle; Accessible.name: qsTrId("COMPETE.STATS.TENS_BADGE") }
                    }
                    Label {
                        objectName: standings.objectName + ".figures" + line.index
                        text: qsTrId("COMPETE.STATS.FIGURES").arg(line.modelData.avgScore).arg(line.modelData.avgTime)
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontCaption
                        wrapMode: Text.NoWrap
                        Layout.fillWidth: true
                    }
                }
                Label {
                    objectName: standings.objectName + ".points" + line.index
                    text: standings.showWins ? line.modelData.wins : line.modelData.points
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignRight
                    Layout.preferredWidth: Theme.touch * 1.2
                }
            }
        }
        // qmllint enable unqualified
    }
}
