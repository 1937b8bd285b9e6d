import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review

// The score and time charts of one result, over the result pages until closed.
Rectangle {
    id: panel
    objectName: "chartsPanel"
    readonly property ChartsScreen screen: chartsScreen
    color: Theme.ground
    visible: false

    ChartsScreen { id: chartsScreen; scoreChart: scoreController; timeChart: timeController }
    LineChartController {
        id: scoreController
        objectName: "scoreChart"
        chartObj: scoreData
        xAxisTitle: qsTrId("REVIEW.CHART_SHOTS")
        yAxisTitle: qsTrId("REVIEW.CHART_SCORE")
        averageLabelFormat: qsTrId("REVIEW.AVERAGE_SCORE")
        maxXAxisLabels: 8
        maxYAxisLabels: 5
    }
    LineChartController {
        id: timeController
        objectName: "timeChart"
        chartObj: timeData
        xAxisTitle: qsTrId("REVIEW.CHART_SHOTS")
        yAxisTitle: qsTrId("REVIEW.CHART_SECONDS")
        averageLabelFormat: qsTrId("REVIEW.AVERAGE_TIME")
        maxXAxisLabels: 8
        maxYAxisLabels: 5
    }
    LineChartData { id: scoreData }
    LineChartData { id: timeData }
    BackButtonHandler { enabled: panel.visible; onBack: chartsScreen.Close() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ScreenHeader {
            title: qsTrId("REVIEW.CHARTS_TITLE")
            showBack: true
            Layout.fillWidth: true
            onBack: chartsScreen.Close()
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: charts.implicitHeight + 2 * Theme.margin
            clip: true
            ColumnLayout {
                id: charts
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap
                Repeater {
                    model: [
                        { title: qsTrId("REVIEW.CHART_SCORE_TITLE"), controller: scoreController, data: scoreData, name: "scoreChartCard" },
                        { title: qsTrId("REVIEW.CHART_TIME_TITLE"), controller: timeController, data: timeData, name: "timeChartCard" }
                    ]
                    delegate: Card {
                        id: card
                        required property var modelData
                        objectName: modelData.name
                        Layout.fillWidth: true
                        ColumnLayout {
                            width: parent.width
                            spacing: Theme.spacing
                            Label {
                                text: card.modelData.title
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.Bold
                                Layout.fillWidth: true
                            }
                            Label {
                                objectName: card.modelData.name + "Average"
                                text: card.modelData.controller.averageText
                                color: Theme.textMuted
                                Layout.fillWidth: true
                            }
                            LineChart {
                                chartData: card.modelData.data
                                Layout.fillWidth: true
                                Layout.preferredHeight: Theme.listHeight * 0.6
                            }
                        }
                    }
                }
            }
        }
    }
}
