pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Vision
import Quorvalen.Session
// Last, so that its Screen is the one meant.
import Quorvalen.Ui

// A match on a board, in landscape: both players shoot at once, each at the targets of one half,
// the first in order the left. Each half of the picture carries its player's colour, mark and
// name, and that player's call; the side panel holds the standings and what is left to shoot.
Screen {
    id: run
    property bool circles: true

    TimeoutController {}
    LandscapeController {}

    MultiTargetManipulator { id: circleOverlays; circles: true }
    MultiTargetManipulator { id: silhouetteOverlays; circles: false }
    MultiTargetRender {
        id: camera
        circleTargetManipulator: circleOverlays
        humanoidTargetManipulator: silhouetteOverlays
        shotDelay: 0.5
    }
    PlayerOrder { id: order }
    RankingsDisplayController { id: countdownRanks }
    RankingsDisplayController { id: liveRanks; compact: true }
    TournamentResultsChartController { id: countdownWins }
    CompeteCountdown { id: countdown; ranks: countdownRanks; trcc: countdownWins }
    TournamentMultiTargetTimer { id: panelOne }
    TournamentMultiTargetTimer { id: panelTwo }
    CompeteShotTimerControl { id: bubbleOne }
    CompeteShotTimerControl { id: bubbleTwo }
    TournamentGameModeManager {
        id: modes
        timerOne: panelOne
        timerTwo: panelTwo
        controlOne: bubbleOne
        controlTwo: bubbleTwo
    }
    MultiTargetCompeteUpperPanelController { id: upper }
    TournamentResultsChartController { id: wins }
    MultiFinalChartController { id: charts; tournamentResultsChart: wins }
    TournamentMultiSessionManager {
        id: engine
        circles: run.circles
        multiRenderCamera: camera
        tournamentGameModeManager: modes
        competeCountdown: countdown
        playerOrder: order
        upperPanel: upper
        mfcc: charts
    }
    CompeteMultiSessionStats { id: live; engine: engine; rankingsDisplayController: liveRanks }

    function askToStop() {
        if (engine.calibrationUI || engine.runMissing) {
            engine.StopTraining()
            return
        }
        question.activate({ localized: true, title: "COMPETE.STOP_TITLE", message: "COMPETE.STOP_MESSAGE",
                            yes: "COMPETE.STOP_YES", no: "COMPETE.STOP_NO" }, () => engine.StopTraining())
    }
    BackButtonHandler { onBack: run.askToStop() }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        visible: !engine.runMissing

        BoardCameraView {
            id: cameraView
            driver: camera
            overlaysShown: engine.targetVisible
            markerAllowed: engine.shotVisible
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Rectangle {
            color: Theme.surface
            Layout.fillHeight: true
            Layout.preferredWidth: Math.max(240, Math.min(320, run.width * 0.36))

            Flickable {
                anchors.fill: parent
                anchors.margins: Theme.gap
                contentHeight: side.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ColumnLayout {
                    id: side
                    width: parent.width
                    spacing: Theme.spacing

                    RowLayout {
                        spacing: Theme.spacing
                        Layout.fillWidth: true
                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            Label {
                                objectName: "runTitle"
                                text: engine.matchName
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.DemiBold
                                // Whole words only: a long word on the narrow panel ends in an ellipsis.
                                wrapMode: Text.WordWrap
                                elide: Text.ElideRight
                                maximumLineCount: 2
                                Layout.fillWidth: true
                            }
                            Label {
                                objectName: "runSubtitle"
                                text: qsTrId("COMPETE.MATCH_OF").replace("{0}", engine.currentMatch + 1).replace("{1}", engine.matchCount)
                                color: Theme.textMuted
                                font.pixelSize: Theme.fontCaption
                                Layout.fillWidth: true
                            }
                        }
                        SecondaryButton {
                            objectName: "stopRun"
                            readonly property string label: engine.calibrationUI ? qsTrId("TRAINING.LEAVE") : qsTrId("TRAINING.STOP")
                            text: side.width < 280 ? "" : label
                            Accessible.name: label
                            iconName: engine.calibrationUI ? "arrow_back" : "stop"
                            Layout.minimumWidth: implicitWidth
                            onClicked: run.askToStop()
                        }
                    }

                    // Locating: who takes which half, and the picture that finds the board.
                    Label {
                        visible: engine.calibrationUI
                        text: qsTrId("COMPETE.HALVES")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontLabel
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    RowLayout {
                        visible: engine.calibrationUI
                        spacing: Theme.spacing
                        Layout.fillWidth: true
                        // One half a line, so that a long name keeps its room in the narrow panel.
                        ColumnLayout {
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
                                    Layout.preferredHeight: Theme.touch * 1.3
                                    ColumnLayout {
                                        anchors.fill: parent
                                        anchors.margins: Theme.spacing
                                        spacing: 0
                                        Label {
                                            text: tile.index === 0 ? qsTrId("COMPETE.LEFT_HALF") : qsTrId("COMPETE.RIGHT_HALF")
                                            color: Theme.playerColor(tile.index)
                                            font.pixelSize: Theme.fontCaption
                                            font.weight: Font.Bold
                                            // A narrow panel makes the word smaller rather than cut it.
                                            fontSizeMode: Text.HorizontalFit
                                            minimumPixelSize: 8
                                            maximumLineCount: 1
                                            Layout.fillWidth: true
                                        }
                                        Label {
                                            objectName: "orderName_" + tile.index
                                            text: tile.modelData
                                            font.pixelSize: Theme.fontBody
                                            font.weight: Font.DemiBold
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                            Layout.fillWidth: true
                                        }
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
                    SliderRow {
                        id: zoom
                        objectName: "zoomSlider"
                        visible: engine.calibrationUI
                        label: qsTrId("CAMERA.ZOOM")
                        from: 0; to: 1
                        valueText: Math.round(value * 100) + " %"
                        Layout.fillWidth: true
                        slider.onMoved: camera.OnSliderValueChange(zoom.value)
                    }
                    Label {
                        objectName: "boardHint"
                        visible: engine.calibrationUI
                        readonly property bool failed: camera.pictureOutcome === MultiTargetRender.Failed
                        readonly property bool found: camera.pictureOutcome === MultiTargetRender.Found
                        text: camera.pictureHint !== "" ? camera.pictureHint : qsTrId("BOARD.AIM_HINT")
                        color: failed ? Theme.danger : found ? Theme.success : Theme.textMuted
                        font.pixelSize: Theme.fontLabel
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    ButtonBase {
                        objectName: "takePicture"
                        visible: engine.calibrationUI
                        enabled: camera.cameraActive
                        readonly property bool failed: camera.pictureOutcome === MultiTargetRender.Failed
                        readonly property bool found: camera.pictureOutcome === MultiTargetRender.Found
                        text: failed ? qsTrId("BOARD.TRY_AGAIN") : found ? qsTrId("BOARD.FOUND_BUTTON") : qsTrId("BOARD.TAKE_PICTURE")
                        iconName: failed ? "error_outline" : found ? "check_circle" : "photo_camera"
                        fill: failed ? Theme.danger : found ? Theme.success : Theme.raised
                        fillHover: fill
                        fillPressed: Theme.raisedPressed
                        ink: failed || found ? Theme.ground : Theme.text
                        outline: Theme.line
                        Layout.fillWidth: true
                        onClicked: camera.TakePicture()
                    }
                    PrimaryButton {
                        objectName: "confirmTarget"
                        visible: engine.calibrationUI
                        enabled: camera.boardFound
                        text: qsTrId("BOARD.START")
                        iconName: "play_arrow"
                        Layout.fillWidth: true
                        onClicked: engine.EndCalibration()
                    }

                    // Shooting: what is left, and the standings.
                    RowLayout {
                        objectName: "upperPanel"
                        visible: !engine.calibrationUI
                        spacing: Theme.spacing
                        Layout.fillWidth: true
                        StatTile {
                            visible: upper.state === MultiTargetCompeteUpperPanelController.Time
                            title: qsTrId("COMPETE.TIME_LEFT")
                            value: upper.minutes + ":" + upper.seconds
                            Layout.fillWidth: true
                        }
                        StatTile {
                            objectName: "roundsLeft"
                            visible: upper.state === MultiTargetCompeteUpperPanelController.Rounds
                            title: qsTrId("COMPETE.ROUNDS_LEFT")
                            value: upper.rounds
                            Layout.fillWidth: true
                        }
                        Repeater {
                            model: 2
                            delegate: StatTile {
                                required property int index
                                readonly property string modelData: upper.shots[index] !== undefined ? upper.shots[index] : ""
                                visible: upper.state === MultiTargetCompeteUpperPanelController.Shots
                                objectName: "shotsLeft_" + index
                                title: "P" + (index + 1) + " · " + qsTrId("COMPETE.SHOTS_LEFT")
                                value: modelData
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                            }
                        }
                    }
                    StandingsCard {
                        objectName: "liveStandings"
                        visible: !engine.calibrationUI
                        ranks: liveRanks
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    // While shooting: each half of the picture is one player's, with their call.
    Repeater {
        model: 2
        delegate: Rectangle {
            id: half
            required property int index
            readonly property var modelData: index === 0 ? panelOne : panelTwo
            visible: engine.inSession
            objectName: "half_" + index
            readonly property var panel: modelData
            readonly property bool waiting: modes.showingReady
            readonly property bool calling: panel.panel === TrainingMultiTargetTimerDisplay.CallOut || panel.panel === TrainingMultiTargetTimerDisplay.CriticalThinking
            x: cameraView.x + index * cameraView.width / 2
            y: cameraView.y
            width: cameraView.width / 2
            height: cameraView.height
            color: "transparent"
            border.color: Theme.playerColor(index)
            border.width: 4

            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                visible: half.calling
                color: Qt.rgba(Theme.ground.r, Theme.ground.g, Theme.ground.b, half.waiting ? 0.9 : 0.35)
            }
            // The half's name plate, solid in the player's colour: it reads over any picture.
            Rectangle {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: 4
                width: Math.min(plate.implicitWidth + 2 * Theme.spacing, parent.width - 8)
                height: plate.implicitHeight + Theme.spacing
                radius: Theme.radiusSmall
                color: Theme.playerColor(half.index)
                z: 1
                RowLayout {
                    id: plate
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacing
                    anchors.rightMargin: Theme.spacing
                    spacing: Theme.spacing
                    Label {
                        text: "P" + (half.index + 1)
                        color: Theme.playerInk
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Black
                    }
                    Label {
                        objectName: "halfName_" + half.index
                        text: half.panel.shooterName
                        color: Theme.playerInk
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Layout.fillWidth: true
                        Layout.maximumWidth: half.width - 80
                    }
                }
            }
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.spacing
                visible: half.calling
                spacing: 0
                Label {
                    objectName: "callWord_" + half.index
                    text: half.waiting ? qsTrId("TRAINING.READY") : qsTrId("TRAINING.FIRE")
                    color: half.waiting ? Theme.warning : Theme.accent
                    style: Text.Outline
                    styleColor: Theme.ground
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Black
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "callType_" + half.index
                    visible: half.panel.panel === TrainingMultiTargetTimerDisplay.CriticalThinking
                    text: half.panel.type.toUpperCase()
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "callText_" + half.index
                    text: half.panel.panel === TrainingMultiTargetTimerDisplay.CallOut ? half.panel.tcoDisplay : half.panel.ctDisplay
                    color: half.panel.panel === TrainingMultiTargetTimerDisplay.CriticalThinking ? half.panel.ctColor : Theme.text
                    font.pixelSize: Math.min(half.height * 0.4, half.width * 0.5)
                    font.weight: Font.Black
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.fontHeadline
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                    Layout.preferredHeight: half.height * 0.45
                }
                Label {
                    objectName: "callColour_" + half.index
                    visible: half.panel.panel === TrainingMultiTargetTimerDisplay.CriticalThinking
                    text: half.panel.ctColorName
                    color: half.panel.ctColor
                    font.pixelSize: Theme.fontTitle
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }
            }
            // After a shot: its score and time and, once the FIRE's shots are used, the points;
            // without the shot timer, the player's last score.
            Rectangle {
                id: result
                readonly property var bubble: half.index === 0 ? bubbleOne : bubbleTwo
                readonly property bool judged: half.panel.panel === TrainingMultiTargetTimerDisplay.Points
                readonly property string untimed: engine.lastScores[half.index] !== undefined ? engine.lastScores[half.index] : ""
                visible: judged || bubble.scoreText !== "" || untimed !== ""
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottomMargin: Theme.spacing
                width: resultRow.implicitWidth + 2 * Theme.gap
                height: resultRow.implicitHeight + Theme.spacing
                radius: Theme.radius
                color: Theme.scrim
                RowLayout {
                    id: resultRow
                    anchors.centerIn: parent
                    spacing: Theme.spacing
                    Label {
                        objectName: "halfScore_" + half.index
                        text: result.judged ? half.panel.score : result.bubble.scoreText !== "" ? result.bubble.scoreText : result.untimed
                        font.pixelSize: Theme.fontHeadline
                        font.weight: Font.Black
                    }
                    Label {
                        visible: result.judged || result.bubble.scoreText !== ""
                        text: qsTrId("TRAINING.SHOT_TIME_FORMAT").replace("{0}", result.judged ? half.panel.shotTime : result.bubble.timeText)
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontLabel
                    }
                    Label {
                        objectName: "halfPoints_" + half.index
                        visible: half.panel.pointsShown
                        text: half.panel.missed ? qsTrId("COMPETE.MISSED") : qsTrId("COMPETE.POINTS_FORMAT").replace("{0}", half.panel.points)
                        color: half.panel.missed ? Theme.danger : Theme.success
                        font.pixelSize: Theme.fontLabel
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    // Free for all: READY and FIRE across the picture.
    BigCall {
        objectName: "fireCall"
        visible: engine.inSession && modes.fullFireUI && modes.fireText !== ""
                 && (modes.showingReady || modes.fireText === qsTrId("TRAINING.FIRE") && bubbleOne.scoreText === "" && bubbleTwo.scoreText === "")
        x: cameraView.x
        y: cameraView.y
        width: cameraView.width
        height: cameraView.height
        text: modes.fireText
        tint: modes.showingReady ? Theme.warning : Theme.accent
        dim: modes.showingReady ? 0.9 : 0.4
    }

    // Before each sub-session: both players, what comes, and the standings so far.
    Rectangle {
        objectName: "countdown"
        visible: engine.countdownUI
        anchors.fill: parent
        color: Qt.rgba(Theme.ground.r, Theme.ground.g, Theme.ground.b, 0.96)
        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.margin
            ColumnLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true
                Layout.fillHeight: true
                Item { Layout.fillHeight: true }
                RowLayout {
                    spacing: Theme.spacing
                    Layout.fillWidth: true
                    Repeater {
                        model: 2
                        delegate: RowLayout {
                            id: who
                            required property int index
                            readonly property string modelData: engine.playerNames[index] !== undefined ? engine.playerNames[index] : ""
                            spacing: Theme.spacing
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            PlayerMark { player: who.index; size: 40 }
                            Label {
                                objectName: "countdownName_" + who.index
                                text: who.modelData
                                color: Theme.playerColor(who.index)
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.Black
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                Layout.fillWidth: true
                            }
                        }
                    }
                }
                Label {
                    objectName: "countdownText"
                    text: countdown.countdownValueText
                    font.pixelSize: run.height * 0.4
                    font.weight: Font.Black
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.fontDisplay / 2
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                    Layout.preferredHeight: run.height * 0.42
                }
                Repeater {
                    id: lines
                    readonly property var texts: [countdown.tournamentNameText, countdown.matchNameText, countdown.drillText,
                                                  countdown.timerText, countdown.rangeText + "  ·  " + countdown.lightingText]
                    model: 5
                    delegate: Label {
                        required property int index
                        readonly property string modelData: lines.texts[index]
                        visible: modelData !== ""
                        text: modelData
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontLabel
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
                Item { Layout.fillHeight: true }
            }
            ColumnLayout {
                visible: countdown.showingStats
                spacing: Theme.spacing
                Layout.preferredWidth: run.width * 0.4
                Layout.alignment: Qt.AlignVCenter
                StandingsCard {
                    objectName: "countdownStandings"
                    ranks: countdownRanks
                    Layout.fillWidth: true
                }
                // In a tournament, the wins so far.
                StandingsCard {
                    objectName: "countdownWins"
                    visible: countdown.isTournament && countdownWins.rows.length > 0
                    title: countdownWins.chartTitleText
                    rows: countdownWins.rows
                    numbered: false
                    // The count alone under one heading, so that the names keep the narrow panel.
                    valueField: "wins"
                    valueHeading: qsTrId("COMPETE.STATS.WINS")
                    Layout.fillWidth: true
                }
            }
        }
    }

    VictoryPanel {
        objectName: "victory"
        visible: engine.victoryUI && !engine.finalChartsUI
        anchors.fill: parent
        text: engine.victoryText
        matchName: engine.matchName
        player: engine.winner
    }

    // The end of a tournament: every match's standings, then the wins.
    Rectangle {
        objectName: "finalCharts"
        visible: engine.finalChartsUI
        anchors.fill: parent
        color: Theme.ground
        Flickable {
            anchors.fill: parent
            anchors.margins: Theme.margin
            contentHeight: chartsColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ColumnLayout {
                id: chartsColumn
                width: parent.width
                spacing: Theme.gap
                Label {
                    text: wins.chartTitleText
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.Bold
                    Layout.fillWidth: true
                }
                Repeater {
                    model: wins.rows.length
                    delegate: RowLayout {
                        id: winsRow
                        required property int index
                        readonly property var modelData: wins.rows[index]
                        spacing: Theme.gap
                        Layout.fillWidth: true
                        PlayerMark { player: winsRow.modelData.player; size: 40 }
                        Label {
                            objectName: "winsName_" + winsRow.index
                            text: winsRow.modelData.name
                            color: Theme.playerColor(winsRow.modelData.player)
                            font.pixelSize: Theme.fontTitle
                            font.weight: Font.Bold
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        Label {
                            objectName: "wins_" + winsRow.index
                            text: qsTrId("COMPETE.WINS_FORMAT").replace("{0}", winsRow.modelData.wins)
                            font.pixelSize: Theme.fontTitle
                            font.weight: Font.Black
                        }
                    }
                }
                Repeater {
                    model: charts.charts
                    delegate: StandingsCard {
                        required property var modelData
                        required property int index
                        objectName: "matchChart_" + index
                        title: modelData.title
                        rows: modelData.rows
                        Layout.fillWidth: true
                    }
                }
                PrimaryButton {
                    objectName: "endTournament"
                    text: qsTrId("COMPETE.FINISH")
                    iconName: "check"
                    Layout.fillWidth: true
                    onClicked: engine.EndTournament()
                }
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
    WarningPopup { z: 300; visible: true }
}
