import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review

// Progress over every run: the overall figures, the average score over time and the score pie,
// then the runs, newest first, filtered by date and distance; a run opens its details.
Item {
    id: page
    // A run's details read as a view of their own: the tab hides its page switch meanwhile.
    readonly property bool covered: details.visible
    // Where the popups stand: the whole screen, so that a tall calendar fits a small phone.
    property Item popupHost: page

    // The list views' base is a template, whose type the linter cannot see.
    // qmllint disable type property
    SessionHistoryListController {
        id: history
        boolPopup: confirm.controller
        onView: session => details.activate(session)
    }
    DisplayAvgScoreOverTime { id: overTime; chartObj: overTimeData }
    LineChartData { id: overTimeData }
    // qmllint enable type property
    PieChartShotPercentageController { id: overallPie }
    GetOverallShotScores { scoreReciever: overallPie }
    DateButton { id: startDate; pickerController: datePopup.controller }
    DateButton { id: endDate; pickerController: datePopup.controller }
    DateButtonRange {
        startButton: startDate
        endButton: endDate
        onOnRangeChange: (start, end) => {
            history.setDateRange(start, end);
            overTime.setDateRange(start, end);
        }
    }
    RangeButton {
        id: distance
        popupController: rangePopup.controller
        onOnRangeChanged: (lower, upper) => {
            history.setDistanceRange(lower, upper);
            overTime.setDistanceRange(lower, upper);
        }
        onOnRangeCleared: {
            history.clearDistanceRange();
            overTime.clearDistanceRange();
        }
    }
    SessionHistoryDateRangeGetter {
        onOnGetStartTime: time => startDate.SelectDay(time)
    }

    // Only the rows in view are made; the figures, charts and filters scroll with them. The
    // header, rows and footer read the page by id, which the linter cannot follow.
    // qmllint disable unqualified
    ListView {
        id: list
        objectName: "historyList"
        anchors.fill: parent
        clip: true
        model: history.rows
        header: ColumnLayout {
            id: top
            width: list.width
            spacing: Theme.gap
            readonly property real inner: width - 2 * Theme.margin

            GridLayout {
                columns: 2
                columnSpacing: Theme.spacing
                rowSpacing: Theme.spacing
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.topMargin: Theme.spacing
                Layout.fillWidth: true
                Repeater {
                    model: [
                        { name: "overallAverageScore", title: qsTrId("PROGRESS.OVERALL_AVERAGE_SCORE"), type: DisplayOverallMetric.AverageScore },
                        { name: "overallAverageRange", title: qsTrId("PROGRESS.OVERALL_AVERAGE_RANGE"), type: DisplayOverallMetric.AverageRange },
                        { name: "overallTotalShots", title: qsTrId("PROGRESS.OVERALL_TOTAL_SHOTS"), type: DisplayOverallMetric.TotalShots },
                        { name: "overallTotalSessions", title: qsTrId("PROGRESS.OVERALL_TOTAL_SESSIONS"), type: DisplayOverallMetric.TotalSessions }
                    ]
                    delegate: FigureTile {
                        id: tile
                        required property var modelData
                        title: modelData.title
                        valueName: modelData.name
                        value: figure.text
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        DisplayOverallMetric { id: figure; statType: tile.modelData.type; preloadText: "–" }
                    }
                }
            }

            Card {
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.spacing
                    Label {
                        text: qsTrId("PROGRESS.AVERAGE_OVER_TIME")
                        font.weight: Font.DemiBold
                        Layout.fillWidth: true
                    }
                    LineChart {
                        objectName: "averageOverTime"
                        chartData: overTimeData
                        xLabelWidth: Theme.touch * 1.2
                        visible: overTime.pointCount > 0
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.listHeight * 0.55
                    }
                    Label {
                        visible: overTime.pointCount === 0
                        text: qsTrId("PROGRESS.NO_CHART")
                        color: Theme.textMuted
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }

            Card {
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.spacing
                    Label {
                        text: qsTrId("PROGRESS.OVERALL_PIE")
                        font.weight: Font.DemiBold
                        Layout.fillWidth: true
                    }
                    PieChart {
                        objectName: "overallPie"
                        controller: overallPie
                        visible: overallPie.total > 0
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: Math.min(parent.width, Theme.listHeight * 0.6)
                        Layout.preferredHeight: Layout.preferredWidth
                    }
                    PieLegend { controller: overallPie; Layout.fillWidth: true }
                    Label {
                        visible: overallPie.total === 0
                        text: qsTrId("PROGRESS.NO_HITS")
                        color: Theme.textMuted
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }

            Card {
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.spacing
                    Label {
                        text: qsTrId("PROGRESS.FILTERS")
                        font.weight: Font.DemiBold
                        Layout.fillWidth: true
                    }
                    RowLayout {
                        spacing: Theme.spacing
                        Layout.fillWidth: true
                        FilterButton {
                            objectName: "startDate"
                            title: qsTrId("PROGRESS.FROM")
                            value: startDate.label
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            onClicked: startDate.OnClick()
                        }
                        FilterButton {
                            objectName: "endDate"
                            title: qsTrId("PROGRESS.TO")
                            value: endDate.label
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            onClicked: endDate.OnClick()
                        }
                    }
                    FilterButton {
                        objectName: "distanceFilter"
                        title: qsTrId("PROGRESS.DISTANCE")
                        value: distance.label
                        Layout.fillWidth: true
                        onClicked: distance.OnClick()
                    }
                }
            }
            Label {
                text: qsTrId("PROGRESS.RUNS")
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                Layout.leftMargin: Theme.margin
                Layout.fillWidth: true
            }
            ListState {
                objectName: "historyEmpty"
                visible: history.rowCount === 0
                iconName: "history"
                title: qsTrId("PROGRESS.NO_RUNS_TITLE")
                message: qsTrId("PROGRESS.NO_RUNS_MESSAGE")
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.fillWidth: true
            }
        }
        delegate: Rectangle {
            id: row
            required property SessionHistoryListItem modelData
            required property int index
            objectName: "historyRow" + index
            width: ListView.view.width
            height: Theme.touch + Theme.spacing
            color: "transparent"
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin - Theme.spacing
                spacing: 0
                Label {
                    objectName: "historyRowLabel" + row.index
                    text: row.modelData.label
                    // A long date format breaks before the round count rather than hiding it.
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                IconButton {
                    objectName: "viewRun" + row.index
                    iconName: "visibility"
                    label: qsTrId("PROGRESS.VIEW_RUN")
                    onClicked: row.modelData.ViewSession()
                }
                IconButton {
                    objectName: "deleteRun" + row.index
                    iconName: "delete_outline"
                    ink: Theme.danger
                    label: qsTrId("PROGRESS.DELETE_RUN")
                    onClicked: row.modelData.DeleteSession()
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
        }
        footer: Item {
            width: list.width
            height: showAll.visible ? showAll.height + 2 * Theme.gap : Theme.gap
            SecondaryButton {
                id: showAll
                objectName: "showAll"
                visible: history.hiddenCount > 0
                text: qsTrId("PROGRESS.SHOW_ALL")
                x: Theme.margin
                y: Theme.gap
                width: parent.width - 2 * Theme.margin
                onClicked: history.LoadAll()
            }
        }
    }

    // qmllint enable unqualified

    HistoryDetails { id: details; anchors.fill: parent; z: 10 }
    DatePickerPopup { id: datePopup; parent: page.popupHost }
    RangePickerPopup { id: rangePopup; parent: page.popupHost }
    BoolPopup { id: confirm; objectName: "deletePopup"; parent: page.popupHost }
}
