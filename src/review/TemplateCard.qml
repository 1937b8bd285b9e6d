import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Session
import Quorvalen.Setup
import Quorvalen.Review

// One template's card: its name, its settings on demand, and its charts: average score and shot
// time per result, the shot grouping as the target, and the personal records.
Card {
    id: card
    required property TemplateListEntry entry
    readonly property DisplayTemplateDetails details: entry.labelsDisplay

    Component.onCompleted: {
        entry.lowestShotTimeMedal = fastest.element;
        entry.consecBullsMedal = bulls.element;
        entry.avgShotScoreMedal = avgScore.element;
        entry.avgShotTimeMedal = avgTime.element;
        entry.SetMedals();
    }

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        Label {
            objectName: "cardName"
            text: card.details.name
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            text: card.details.drill + " · " + card.details.target
            color: Theme.textMuted
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        PairRow {
            halves: true
            available: card.width - 2 * card.padding
            Layout.fillWidth: true
            SecondaryButton {
                objectName: "toggleLabels"
                iconName: card.entry.labelsActive ? "expand_less" : "expand_more"
                text: qsTrId("PROGRESS.SETTINGS")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: card.entry.ToggleLabels()
            }
            SecondaryButton {
                objectName: "toggleGraphs"
                iconName: "insights"
                text: card.entry.graphsActive ? qsTrId("PROGRESS.HIDE_CHARTS") : qsTrId("PROGRESS.CHARTS")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                onClicked: card.entry.ToggleGraphs()
            }
        }
        PrimaryButton {
            objectName: "viewRuns"
            iconName: "list"
            text: qsTrId("PROGRESS.VIEW_RUNS")
            Layout.fillWidth: true
            onClicked: card.entry.View()
        }

        // The settings the template has, one row each. A JavaScript array's filter is beyond the linter.
        // qmllint disable property type
        Repeater {
            objectName: "cardSettings"
            model: card.entry.labelsActive ? [
                [qsTrId("PROGRESS.SETTING_FIREARM"), card.details.fireArm],
                [qsTrId("PROGRESS.SETTING_DRILL"), card.details.drill],
                [qsTrId("PROGRESS.SETTING_TARGET"), card.details.target],
                [qsTrId("PROGRESS.SETTING_TIMER"), card.details.timer],
                [qsTrId("PROGRESS.SETTING_RANGE"), card.details.range],
                [qsTrId("PROGRESS.SETTING_LIGHTING"), card.details.lighting],
                [qsTrId("PROGRESS.SETTING_GAME"), card.details.board ? card.details.game : ""]
            ].filter(pair => pair[1] !== "") : []
            // qmllint enable property type
            delegate: DetailRow {
                required property var modelData
                name: modelData[0]
                value: modelData[1]
            }
        }

        ColumnLayout {
            objectName: "cardCharts"
            visible: card.entry.graphsActive
            spacing: Theme.gap
            Layout.fillWidth: true
            Label {
                text: card.entry.graphHeader
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                // Wraps to the card rather than widening it.
                Layout.preferredWidth: 1
                Layout.fillWidth: true
            }
            Repeater {
                model: [
                    { title: qsTrId("PROGRESS.SCORE_CHART"), controller: card.entry.scoreChart, data: card.entry.scoreData, name: "cardScoreChart" },
                    { title: qsTrId("PROGRESS.TIME_CHART"), controller: card.entry.timeChart, data: card.entry.timeData, name: "cardTimeChart" }
                ]
                delegate: ColumnLayout {
                    id: chartBlock
                    required property var modelData
                    spacing: Theme.spacing / 2
                    Layout.fillWidth: true
                    // Anchored rather than laid out: a row layout left the average below its line
                    // when the text arrived after the first layout.
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: Math.max(chartTitle.implicitHeight, chartAverage.implicitHeight)
                        Label {
                            id: chartTitle
                            text: chartBlock.modelData.title
                            color: Theme.textMuted
                            anchors.left: parent.left
                            anchors.right: chartAverage.left
                            anchors.rightMargin: Theme.spacing
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Label {
                            id: chartAverage
                            objectName: chartBlock.modelData.name + "Average"
                            text: chartBlock.modelData.controller.averageText
                            font.weight: Font.DemiBold
                            wrapMode: Text.NoWrap
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                    LineChart {
                        objectName: chartBlock.modelData.name
                        chartData: chartBlock.modelData.data
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.listHeight * 0.55
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: qsTrId("PROGRESS.GROUPING")
                    font.weight: Font.DemiBold
                    Layout.fillWidth: true
                }
                IconButton {
                    objectName: "groupingHelp"
                    iconName: "help_outline"
                    label: qsTrId("PROGRESS.GROUPING_HELP_TITLE")
                    onClicked: card.entry.ShowShotGroupingHelp()
                }
            }
            ShotGroupingTarget {
                entry: card.entry
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(parent.width, Theme.listHeight)
                Layout.preferredHeight: Layout.preferredWidth * (card.entry.humanoid ? 1.3 : 1)
            }
            Label {
                text: qsTrId("PROGRESS.RECORDS")
                font.weight: Font.DemiBold
                visible: card.entry.personalRecordsShown
                Layout.fillWidth: true
            }
            ColumnLayout {
                objectName: "cardRecords"
                visible: card.entry.personalRecordsShown
                spacing: Theme.spacing
                Layout.fillWidth: true
                MedalLine { id: fastest; objectName: "recordFastest"; Layout.fillWidth: true }
                MedalLine { id: bulls; objectName: "recordBulls"; header: qsTrId("MEDALS.CONSEC_BULLS"); Layout.fillWidth: true }
                MedalLine { id: avgScore; objectName: "recordAvgScore"; header: qsTrId("MEDALS.AVG_SCORE"); Layout.fillWidth: true }
                MedalLine { id: avgTime; objectName: "recordAvgTime"; header: qsTrId("MEDALS.AVG_TIME"); Layout.fillWidth: true }
            }
            Label {
                objectName: "noRecords"
                visible: !card.entry.personalRecordsShown
                text: qsTrId("PROGRESS.NO_RECORDS")
                color: Theme.textMuted
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
