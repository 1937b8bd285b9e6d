import QtQuick
import QtQuick.Layouts
import Quorvalen.Review
import Quorvalen.Session
import Quorvalen.Setup
import Quorvalen.Ui

// Compete: match templates, tournaments, statistics and records; the match editor, the
// tournament editor, the player selection before a start, and the compete preferences.
TabScreen {
    id: compete
    title: qsTrId("TAB.COMPETE")
    property int page: 0
    trailing: [
        IconButton {
            objectName: "competePreferences"
            iconName: "tune"
            label: qsTrId("COMPETE.PREFS_TITLE")
            onClicked: preferences.controller.Activate()
        },
        IconButton {
            objectName: "competeNew"
            visible: (compete.page === 0 && matches.count > 0) || (compete.page === 1 && tournaments.count > 0)
            iconName: "add"
            label: compete.page === 0 ? qsTrId("COMPETE.NEW_MATCH") : qsTrId("TOURNAMENT.NEW")
            onClicked: compete.page === 0 ? matches.CreateNewTemplate() : tournaments.CreateNewTemplate()
        }
    ]

    TemplatePopupContainer {
        id: hub
        stringPrompt: strings.controller
        boolPrompt: question.controller
        templateEdit: menu.controller
        templateView: details.controller
        templateDetailEdit: editorPanel.controller
        tournamentEditor: tournamentPanel.controller
        tournamentDetails: tournamentDetails.controller
        tournamentEditPopup: tournamentMenu.controller
    }
    TemplateFolderController {
        id: matches
        mode: 1
        popups: hub
        titleText: "COMPETE.NEW_MATCH_TITLE"
        placeholderText: "COMPETE.MATCH_NAME"
    }
    TournamentFolderController { id: tournaments; popups: hub }

    // Every start goes through the player selection; a new match whose opponent was chosen in
    // the editor starts at once.
    Connections {
        target: editorPanel.controller
        function onCalibrate(session) {
            selection.controller.activateMatch(session)
            editorPanel.controller.Close()
        }
    }
    Connections {
        target: details.controller
        function onCalibrate(session) { selection.controller.activateMatch(session) }
    }
    Connections {
        target: tournamentDetails.controller
        function onCalibrate(tournament) { selection.controller.activateTournament(tournament) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing
        ToggleGroup { id: pages }
        RowLayout {
            spacing: Theme.spacing / 2
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            // The switch's choices read the screen by id, which the linter cannot follow.
            // qmllint disable unqualified
            Repeater {
                model: [
                    { name: "matchesPage", text: qsTrId("COMPETE.PAGE_MATCHES") },
                    { name: "tournamentsPage", text: qsTrId("COMPETE.PAGE_TOURNAMENTS") },
                    { name: "statsPage", text: qsTrId("COMPETE.PAGE_STATS") },
                    { name: "recordsPage", text: qsTrId("COMPETE.PAGE_RECORDS") }
                ]
                delegate: ChoiceToggle {
                    id: choice
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    group: pages
                    text: modelData.text
                    font.pixelSize: Theme.fontLabel
                    leftPadding: Theme.spacing
                    rightPadding: Theme.spacing
                    toggle.isOn: compete.page === index
                    Layout.fillWidth: true
                    // Each as wide as its word, so that the longest is not broken.
                    Layout.preferredWidth: measure.advanceWidth + leftPadding + rightPadding
                    TextMetrics { id: measure; font: choice.font; text: choice.text }
                    onClicked: compete.page = choice.index
                }
            }
            // qmllint enable unqualified
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Matches.
            Item {
                anchors.fill: parent
                visible: compete.page === 0
                ColumnLayout {
                    objectName: "emptyState"
                    visible: matches.loaded && matches.count === 0
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 2 * Theme.margin, 360)
                    spacing: Theme.gap
                    ListState {
                        iconName: "sports_kabaddi"
                        title: qsTrId("COMPETE.EMPTY_TITLE")
                        message: qsTrId("COMPETE.EMPTY_MESSAGE")
                        Layout.fillWidth: true
                    }
                    PrimaryButton {
                        objectName: "newMatchFirst"
                        text: qsTrId("COMPETE.NEW_MATCH")
                        iconName: "add"
                        Layout.fillWidth: true
                        onClicked: matches.CreateNewTemplate()
                    }
                }
                TemplateGrid {
                    visible: matches.count > 0
                    anchors.fill: parent
                    anchors.leftMargin: Theme.margin - Theme.spacing / 2
                    anchors.rightMargin: Theme.margin - Theme.spacing / 2
                    folderView: matches
                    popups: hub
                    headerText: qsTrId("COMPETE.MATCH_TEMPLATES")
                }
            }

            // Tournaments.
            Item {
                anchors.fill: parent
                visible: compete.page === 1
                ColumnLayout {
                    objectName: "tournamentsEmpty"
                    visible: tournaments.loaded && tournaments.count === 0
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 2 * Theme.margin, 360)
                    spacing: Theme.gap
                    ListState {
                        iconName: "emoji_events"
                        title: qsTrId("TOURNAMENT.EMPTY_TITLE")
                        message: matches.count > 0 ? qsTrId("TOURNAMENT.EMPTY_MESSAGE") : qsTrId("TOURNAMENT.EMPTY_NO_MATCHES")
                        Layout.fillWidth: true
                    }
                    PrimaryButton {
                        objectName: "newTournamentFirst"
                        visible: matches.count > 0
                        text: qsTrId("TOURNAMENT.NEW")
                        iconName: "add"
                        Layout.fillWidth: true
                        onClicked: tournaments.CreateNewTemplate()
                    }
                }
                ListView {
                    id: tournamentList
                    visible: tournaments.count > 0
                    anchors.fill: parent
                    anchors.leftMargin: Theme.margin
                    anchors.rightMargin: Theme.margin
                    clip: true
                    spacing: Theme.spacing
                    model: tournaments.tournamentIds
                    // The header and the tiles read the list, the folder and the hub by id.
                    // qmllint disable unqualified
                    header: Label {
                        width: tournamentList.width
                        topPadding: Theme.spacing
                        bottomPadding: Theme.spacing
                        text: qsTrId("TOURNAMENT.LIST") + " " + tournaments.countText
                        font.weight: Font.DemiBold
                        color: Theme.textMuted
                    }
                    delegate: TournamentTile {
                        width: tournamentList.width
                        folderView: tournaments
                        popups: hub
                    }
                    // qmllint enable unqualified
                }
            }

            CompeteStatsPage { anchors.fill: parent; visible: compete.page === 2 }
            CompeteRecordsPage { anchors.fill: parent; visible: compete.page === 3 }
        }
    }

    TemplateEditorPanel {
        id: editorPanel
        parent: compete
        compete: true
        stringPrompt: strings.controller
        quitPrompt: question.controller
        unfinishedPrompt: notice.controller
    }
    TournamentEditorPanel { id: tournamentPanel; parent: compete; quitPrompt: question.controller; matchFolder: matches }
    PlayerSelectionPanel {
        id: selection
        parent: compete
        stringPrompt: strings.controller
        notice: notice.controller
        controller.earlySettings.p2Profile: editorPanel.opponent
        controller.earlySettings.p1Firearm: editorPanel.firearmOne
        controller.earlySettings.p2Firearm: editorPanel.firearmTwo
    }
    CompeteSettingsPanel { id: preferences; parent: compete }
    TemplateDetailsPopup { id: details; parent: compete }
    TemplateEditMenu { id: menu; parent: compete }
    TournamentDetailsPopup { id: tournamentDetails; parent: compete }
    TournamentEditMenu { id: tournamentMenu; parent: compete }
    StringPopup { id: strings; parent: compete; z: 200 }
    BoolPopup { id: question; parent: compete; z: 200 }
    ConfirmationPopup { id: notice; parent: compete; z: 200 }
}
