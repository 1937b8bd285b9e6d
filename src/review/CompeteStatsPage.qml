import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Review
import Quorvalen.Session
import Quorvalen.Ui

// The compete statistics: the latest match and tournament, then the latest run of every match
// template and tournament template.
Item {
    id: page
    StatsScreenController { id: stats }
    // As plain values, whose fields the cards read.
    readonly property var latestMatch: stats.mostRecentMatch
    readonly property var latestTournament: stats.mostRecentTournament

    ListState {
        objectName: "statsEmpty"
        visible: stats.loaded && stats.matchCards.length === 0 && stats.tournamentCards.length === 0
                 && !stats.hasMatch && !stats.hasTournament
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 360)
        iconName: "leaderboard"
        title: qsTrId("COMPETE.STATS.EMPTY_TITLE")
        message: qsTrId("COMPETE.STATS.EMPTY_MESSAGE")
    }
    ListState {
        visible: !stats.loaded
        kind: ListState.Kind.Loading
        anchors.centerIn: parent
        title: qsTrId("COMMON.LOADING")
    }
    Basic.ScrollView {
        id: scroll
        objectName: "statsScroll"
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true
        visible: stats.loaded
        ColumnLayout {
            x: Theme.margin
            width: scroll.availableWidth - 2 * Theme.margin
            spacing: Theme.gap
            StandingsCard {
                objectName: "lastMatchCard"
                visible: stats.hasMatch
                title: page.latestMatch.title ?? ""
                rows: page.latestMatch.rows ?? []
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
            }
            StandingsCard {
                objectName: "lastTournamentCard"
                visible: stats.hasTournament
                title: page.latestTournament.title ?? ""
                rows: page.latestTournament.rows ?? []
                valueField: "wins"
                valueHeading: qsTrId("COMPETE.STATS.WINS")
                Layout.fillWidth: true
            }
            Label { visible: stats.matchCards.length > 0; text: qsTrId("COMPETE.STATS.BY_MATCH"); color: Theme.textMuted; font.weight: Font.DemiBold; Layout.topMargin: Theme.spacing }
            Repeater {
                model: stats.matchCards
                StandingsCard {
                    required property var modelData
                    required property int index
                    objectName: "matchCard_" + index
                    title: modelData.title
                    rows: modelData.rows
                    Layout.fillWidth: true
                }
            }
            Label { visible: stats.tournamentCards.length > 0; text: qsTrId("COMPETE.STATS.BY_TOURNAMENT"); color: Theme.textMuted; font.weight: Font.DemiBold; Layout.topMargin: Theme.spacing }
            Repeater {
                model: stats.tournamentCards
                StandingsCard {
                    required property var modelData
                    required property int index
                    objectName: "tournamentCard_" + index
                    title: modelData.title
                    rows: modelData.rows
                    valueField: "wins"
                    valueHeading: qsTrId("COMPETE.STATS.WINS")
                    Layout.fillWidth: true
                }
            }
            Item { implicitHeight: Theme.margin }
        }
    }
}
