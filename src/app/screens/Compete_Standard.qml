pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Vision
import Quorvalen.Session
// Last, so that its Screen is the one meant.
import Quorvalen.Ui

// A match on one printed target: two players take turns on one phone. The target and the order
// are set first; then each player's turn has its countdown and its shots, the standings follow
// every shot, and each match ends with its winner and its standings.
Screen {
    id: run

    TimeoutController {}

    TargetManipulator { id: overlay }
    RenderCamera { id: camera; targetManipulator: overlay; shotDelay: 0.5 }
    ShotTimerCircleControl {
        id: timer
        ready: qsTrId("TRAINING.READY")
        fire: qsTrId("TRAINING.FIRE")
        timeFormat: qsTrId("TRAINING.SHOT_TIME_FORMAT")
        onOnShowFire: fireCall.afterFire = true
        onOnShot: fireCall.afterFire = false
    }
    PlayerOrder { id: order }
    RankingsDisplayController { id: countdownRanks }
    RankingsDisplayController { id: finalRanks }
    SingleTargetCompeteCountdown { id: firstCountdown }
    SingleTargetCompeteCountdown { id: statsCountdown; ranks: countdownRanks }
    SingleTargetCompeteCountdown { id: tournamentCountdown }
    SingleTargetCompeteCountdown { id: tournamentStatsCountdown; ranks: countdownRanks }
    TournamentSessionManager {
        id: engine
        renderCamera: camera
        shotTimer: timer
        matchCountdown: firstCountdown
        matchWithStatsCountdown: statsCountdown
        tournamentCountdown: tournamentCountdown
        tournamentWithStatsCountdown: tournamentStatsCountdown
        playerOrder: order
        finalChart: finalRanks
        zones: overlay.zones
        zoneCenter: overlay.position
        zoneScale: overlay.scale
    }
    CompeteSessionStats { id: stats; engine: engine }

    readonly property var countdownShown: engine.activeCountdown
    readonly property int turn: engine.currentPlayer

    function askToStop() {
        if (engine.calibrationUI || engine.runMissing) {
            engine.StopTraining()
            return
        }
        question.activate({ localized: true, title: "COMPETE.STOP_TITLE", message: "COMPETE.STOP_MESSAGE",
                            yes: "COMPETE.STOP_YES", no: "COMPETE.STOP_NO" }, () => engine.StopTraining())
    }
    BackButtonHandler { onBack: run.askToStop() }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing
        visible: !engine.runMissing

        RowLayout {
            id: topBar
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.spacing
            Layout.topMargin: Theme.spacing
            spacing: Theme.spacing
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Label {
                    objectName: "runTitle"
                    text: engine.calibrationUI ? qsTrId("COMPETE.PLACE_TITLE") : engine.matchName
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "runSubtitle"
                    text: engine.calibrationUI ? qsTrId("COMPETE.PLACE_HINT")
                        : qsTrId("COMPETE.MATCH_OF").replace("{0}", engine.currentMatch + 1).replace("{1}", engine.matchCount)
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
            SecondaryButton {
                objectName: "stopRun"
                text: engine.calibrationUI ? qsTrId("TRAINING.LEAVE") : qsTrId("TRAINING.STOP")
                iconName: engine.calibrationUI ? "arrow_back" : "stop"
                Layout.minimumWidth: implicitWidth
                onClicked: run.askToStop()
            }
        }

        // Whose turn it is, in that player's colour, mark and name: readable from the firing line.
        Rectangle {
            id: turnBanner
            objectName: "turnBanner"
            visible: !engine.calibrationUI && engine.trainingUI
            color: Theme.playerColor(run.turn)
            radius: Theme.radius
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            Layout.preferredHeight: Theme.touch * 1.6
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                spacing: Theme.gap
                Label {
                    text: "P" + (run.turn + 1)
                    color: Theme.playerInk
                    font.pixelSize: Theme.fontHeadline * 1.3
                    font.weight: Font.Black
                }
                Label {
                    objectName: "turnName"
                    text: engine.playerNames[run.turn] !== undefined ? engine.playerNames[run.turn] : ""
                    color: Theme.playerInk
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Black
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
                Label {
                    text: qsTrId("COMPETE.TURN")
                    color: Theme.playerInk
                    font.pixelSize: Theme.fontLabel
                    font.weight: Font.Bold
                }
            }
        }

        CameraView {
            id: cameraView
            driver: camera
            // The paper question waits for the safety agreement.
            paperChoiceShown: engine.calibrationUI && !safety.visible
            adjustable: engine.calibrationUI
            markerAllowed: engine.shotVisible
            overlayShown: engine.targetVisible
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        // Locating: who shoots first; a tap on the swap button changes the order.
        ColumnLayout {
            visible: engine.calibrationUI
            spacing: Theme.spacing
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            Label { text: qsTrId("COMPETE.ORDER"); color: Theme.textMuted; font.pixelSize: Theme.fontLabel }
            RowLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true
                Repeater {
                    model: 2
                    delegate: Rectangle {
                        id: tile
                        required property int index
                        readonly property string modelData: index === 0 ? order.playerOneName : order.playerTwoName
                        objectName: "orderTile_" + index
                        color: Theme.raised
                        border.color: Theme.playerColor(index)
                        border.width: 2
                        radius: Theme.radiusSmall
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        // Room for a long name on two lines.
                        Layout.preferredHeight: Theme.touch * 1.3
                        RowLayout {
                            anchors.fill: parent
                            anchors.margins: Theme.spacing
                            spacing: Theme.spacing
                            PlayerMark { player: tile.index; size: 32 }
                            NameLabel {
                                objectName: "orderName_" + tile.index
                                text: tile.modelData
                                pixelSize: Theme.fontLabel
                                font.weight: Font.DemiBold
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
                IconButton {
                    objectName: "swapOrder"
                    iconName: "swap_horiz"
                    Accessible.name: qsTrId("COMPETE.SWAP")
                    onClicked: order.Swap()
                }
            }
        }

        PrimaryButton {
            objectName: "confirmTarget"
            visible: engine.calibrationUI
            enabled: camera.cameraActive
            text: qsTrId("COMPETE.START")
            iconName: "check"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            Layout.bottomMargin: Theme.gap
            onClicked: engine.EndCalibration()
        }

        // The live standings: both players, the one at the line outlined in their colour.
        ColumnLayout {
            visible: !engine.calibrationUI
            spacing: Theme.spacing
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            Layout.bottomMargin: Theme.gap
            Repeater {
                model: stats.players.length
                delegate: Rectangle {
                    id: line
                    required property int index
                    readonly property var modelData: stats.players[index] !== undefined ? stats.players[index] : ({})
                    objectName: "livePlayer_" + index
                    readonly property bool atLine: index === run.turn
                    color: Theme.raised
                    radius: Theme.radiusSmall
                    border.color: atLine ? Theme.playerColor(index) : Theme.line
                    border.width: atLine ? 3 : 1
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.touch * 1.3
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: Theme.spacing
                        spacing: Theme.spacing
                        PlayerMark { player: line.index; size: 36 }
                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            Label {
                                text: line.modelData.name
                                color: Theme.playerColor(line.index)
                                font.pixelSize: Theme.fontBody
                                font.weight: Font.Bold
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                Layout.fillWidth: true
                            }
                            Label {
                                text: qsTrId("COMPETE.STATS.AVG_SCORE_FORMAT").replace("{0}", line.modelData.avgScore) + "  ·  " + line.modelData.avgShotTime
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontCaption
                                elide: Text.ElideRight
                                Layout.fillWidth: true
                            }
                        }
                        Label {
                            objectName: "livePoints_" + line.index
                            text: line.modelData.total
                            font.pixelSize: Theme.fontHeadline
                            font.weight: Font.Black
                        }
                    }
                }
            }
        }
    }

    // Before each turn: whose it is, what comes, and the standings so far.
    Rectangle {
        id: countdownCall
        objectName: "countdown"
        visible: engine.countdownUI && run.countdownShown !== null
        anchors.fill: parent
        anchors.topMargin: topBar.height + 2 * Theme.spacing
        color: Qt.rgba(Theme.ground.r, Theme.ground.g, Theme.ground.b, 0.96)
        readonly property int next: run.countdownShown ? run.countdownShown.playerIndex : 0
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.spacing
            Item { Layout.fillHeight: true }
            RowLayout {
                spacing: Theme.gap
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: parent.width
                PlayerMark { player: countdownCall.next; size: 56 }
                Label {
                    objectName: "countdownPlayer"
                    text: run.countdownShown ? run.countdownShown.usernameText : ""
                    color: Theme.playerColor(countdownCall.next)
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Black
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.fillWidth: true
                }
            }
            Label {
                objectName: "countdownText"
                text: run.countdownShown ? run.countdownShown.countdownValueText : ""
                color: Theme.playerColor(countdownCall.next)
                font.pixelSize: Math.min(run.width, run.height) * 0.4
                font.weight: Font.Black
                fontSizeMode: Text.Fit
                minimumPixelSize: Theme.fontDisplay / 2
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(run.width, run.height) * 0.42
            }
            Repeater {
                id: lines
                readonly property var texts: run.countdownShown ? [run.countdownShown.tournamentNameText, run.countdownShown.matchNameText,
                                                                   run.countdownShown.drillText, run.countdownShown.timerText,
                                                                   run.countdownShown.rangeText] : []
                model: 5
                delegate: Label {
                    required property int index
                    readonly property string modelData: lines.texts[index] !== undefined ? lines.texts[index] : ""
                    visible: modelData !== ""
                    text: modelData
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontBody
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            StandingsCard {
                objectName: "countdownStandings"
                visible: run.countdownShown !== null && run.countdownShown.ranks !== null
                ranks: countdownRanks
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
            }
            Item { Layout.fillHeight: true }
        }
    }

    BigCall {
        id: fireCall
        objectName: "fireCall"
        property bool afterFire: false
        visible: engine.inSession && timer.fireScreenVisible && (timer.waiting || afterFire)
        anchors.fill: parent
        anchors.topMargin: topBar.height + turnBanner.height + 3 * Theme.spacing
        text: timer.waiting ? timer.ready : timer.fireText
        tint: timer.waiting ? Theme.warning : Theme.accent
        dim: timer.waiting ? 0.94 : 0.55
        caption: (engine.playerNames[run.turn] !== undefined ? engine.playerNames[run.turn] + "\n" : "")
                 + (timer.waiting ? qsTrId("TRAINING.HOLD") : qsTrId("TRAINING.SHOOT"))
    }

    VictoryPanel {
        objectName: "victory"
        visible: engine.victoryUI
        anchors.fill: parent
        text: engine.victoryText
        matchName: engine.victoryMatchLabel
        player: engine.winner
    }

    // After each match: its standings, then the next match or the end.
    Rectangle {
        objectName: "results"
        visible: engine.resultsUI
        anchors.fill: parent
        color: Theme.ground
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap
            Label {
                text: qsTrId("COMPETE.RESULTS_TITLE")
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                Layout.fillWidth: true
            }
            StandingsCard { objectName: "finalStandings"; ranks: finalRanks; Layout.fillWidth: true }
            Item { Layout.fillHeight: true }
            PrimaryButton {
                objectName: "resultsContinue"
                text: engine.lastMatch ? qsTrId("COMPETE.FINISH") : qsTrId("COMPETE.NEXT_MATCH")
                iconName: engine.lastMatch ? "check" : "skip_next"
                Layout.fillWidth: true
                onClicked: engine.FinalResultContinue()
            }
            SecondaryButton {
                objectName: "resultsStop"
                visible: !engine.lastMatch
                text: qsTrId("COMPETE.SAVE_AND_LEAVE")
                iconName: "save"
                Layout.fillWidth: true
                onClicked: engine.FinalResultsStop()
            }
        }
    }

    ListState {
        objectName: "runMissing"
        visible: engine.runMissing
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 360)
        kind: ListState.Kind.Failed
        title: qsTrId("COMPETE.NO_RUN_TITLE")
        message: qsTrId("COMPETE.NO_RUN_MESSAGE")
        actionText: qsTrId("COMPETE.BACK")
        onAction: engine.StopTraining()
    }

    BoolPopup { id: question; z: 200 }
    WarningPopup { id: safety; z: 300; visible: true }
}
