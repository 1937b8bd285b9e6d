import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review
import Quorvalen.Setup
import Quorvalen.Accounts

// Each older component at work, beside the one that took its place.
Item {
    id: page
    property string startupResult: ""

    HitInfoChartController {
        id: shotChart
        chartObj: shotData
        xAxisTitle: qsTrId("DEV.CHART_SHOTS")
        averageLabelFormat: qsTrId("DEV.CHART_AVERAGE")
        maxXAxisLabels: 6
    }
    LineChartData { id: shotData }
    // Made afresh for each decision: the component decides once, when it first runs.
    Component {
        id: startupDecision
        Item {
            id: decision
            signal decided(string text)
            StartupLoginController {
                onOnNewUser: decision.decided(qsTrId("DEV.STARTUP_NEW"))
                onOnPreviousUser: decision.decided(qsTrId("DEV.STARTUP_PREVIOUS"))
            }
        }
    }

    DateButton { id: metricsStart; pickerController: datePopup.controller }
    DateButton { id: metricsEnd; pickerController: datePopup.controller }
    DateButtonRange { id: metricsDates; startButton: metricsStart; endButton: metricsEnd }
    RangeButton { id: metricsDistance; popupController: rangePopup.controller }
    LineChartController {
        id: metricsChart
        chartObj: metricsData
        xAxisTitle: ""
        yAxisTitle: ""
        maxXAxisLabels: 5
    }
    LineChartData { id: metricsData }
    OldMetricsController {
        id: oldMetrics
        item: page
        distanceRangeSetting: metricsDistance
        dateRangeSetting: metricsDates
        averageScoreChart: metricsChart
    }

    // The older library: the free folder list with its popups, the two-column placer and the
    // earlier match editor; then the earlier sign-up wizards.
    TemplatePopupContainer {
        id: libraryHub
        stringPrompt: libraryStrings.controller
        boolPrompt: libraryQuestion.controller
        templateEdit: libraryMenu.controller
        templateView: libraryDetails.controller
        folderEdit: folderMenu.controller
        matchEdit: olderEditor.controller
    }
    TemplateFolderController { id: matchSlot; mode: 1; item: page; popups: libraryHub }

    Flickable {
        id: olderScroll
        anchors.fill: parent
        clip: true
        contentHeight: olderColumn.implicitHeight + Theme.margin
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: olderColumn
            x: Theme.margin
            width: page.width - 2 * Theme.margin
            spacing: Theme.gap

            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.spacing
                    Label { text: qsTrId("DEV.OLD_METRICS"); font.weight: Font.DemiBold; color: Theme.textMuted }
                    Label {
                        objectName: "oldMetricsName"
                        text: qsTrId("DEV.OLD_METRICS_OF").arg(oldMetrics.userName)
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    RowLayout {
                        spacing: Theme.spacing
                        Layout.fillWidth: true
                        FilterButton {
                            objectName: "oldMetricsFrom"
                            title: qsTrId("PROGRESS.FROM")
                            value: metricsStart.label
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            onClicked: metricsStart.OnClick()
                        }
                        FilterButton {
                            objectName: "oldMetricsTo"
                            title: qsTrId("PROGRESS.TO")
                            value: metricsEnd.label
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            onClicked: metricsEnd.OnClick()
                        }
                    }
                    FilterButton {
                        objectName: "oldMetricsDistance"
                        title: qsTrId("PROGRESS.DISTANCE")
                        value: metricsDistance.label
                        Layout.fillWidth: true
                        onClicked: metricsDistance.OnClick()
                    }
                    LineChart {
                        objectName: "oldMetricsChart"
                        visible: oldMetrics.hasData
                        chartData: metricsData
                        xLabelWidth: Theme.touch * 1.2
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.listHeight * 0.5
                    }
                    Label {
                        objectName: "oldMetricsNoData"
                        visible: !oldMetrics.hasData
                        text: qsTrId("DEV.OLD_METRICS_NONE")
                        color: Theme.textMuted
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.spacing
                    Label { text: qsTrId("DEV.STARTUP"); font.weight: Font.DemiBold; color: Theme.textMuted }
                    Label {
                        text: qsTrId("DEV.STARTUP_TEXT")
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.fontLabel
                        color: Theme.textMuted
                        Layout.fillWidth: true
                    }
                    Loader {
                        id: startupRun
                        active: false
                        sourceComponent: startupDecision
                    }
                    Connections {
                        target: startupRun.item
                        ignoreUnknownSignals: true
                        function onDecided(text) { page.startupResult = text }
                    }
                    Label {
                        objectName: "startupResult"
                        visible: page.startupResult !== ""
                        text: page.startupResult
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    ButtonBase {
                        objectName: "runStartup"
                        text: qsTrId("DEV.STARTUP_RUN")
                        iconName: "play_arrow"
                        Layout.fillWidth: true
                        onClicked: {
                            startupRun.active = false
                            page.startupResult = qsTrId("DEV.STARTUP_WAITING")
                            startupRun.active = true
                        }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: Theme.spacing
                    Label { text: qsTrId("DEV.SHOT_CHART"); font.weight: Font.DemiBold; color: Theme.textMuted }
                    Label {
                        text: qsTrId("DEV.SHOT_CHART_TEXT")
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.fontLabel
                        color: Theme.textMuted
                        Layout.fillWidth: true
                    }
                    LineChart {
                        objectName: "shotChart"
                        visible: shotData.dataSets.length > 0
                        chartData: shotData
                        xLabelWidth: Theme.touch
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.listHeight * 0.5
                    }
                    Label {
                        objectName: "shotChartAverage"
                        visible: shotData.dataSets.length > 0
                        text: shotChart.averageText
                        Layout.fillWidth: true
                    }
                    RowLayout {
                        spacing: Theme.spacing
                        Layout.fillWidth: true
                        ButtonBase {
                            objectName: "chartScores"
                            text: qsTrId("DEV.CHART_BY_SCORE")
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            onClicked: { shotChart.mode = HitInfoChartController.Score; shotChart.ConfigureWithLatestResult() }
                        }
                        ButtonBase {
                            objectName: "chartTimes"
                            text: qsTrId("DEV.CHART_BY_TIME")
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            onClicked: { shotChart.mode = HitInfoChartController.Time; shotChart.ConfigureWithLatestResult() }
                        }
                    }
                }
            }

            // The humanoid zones under a mouse: a press is a shot on every silhouette.
            ClickerCard { Layout.fillWidth: true }

            OlderLibraryCard {
                popups: libraryHub
                stringPrompt: libraryStrings.controller
                scroll: olderScroll
                matchEditor: olderEditor.controller
                matches: matchSlot
                Layout.fillWidth: true
            }
            TilePlacementCard { Layout.fillWidth: true }
            OlderSignUpCard {
                Layout.fillWidth: true
                onOpenEmail: olderWizard.sourceComponent = emailWizard
                onOpenSocial: olderWizard.sourceComponent = socialWizard
            }
        }
    }

    // The overlays cover the whole screen. Each older wizard is made afresh when it opens: it
    // decides its first step when it first runs.
    Component { id: emailWizard; OlderEmailSignUp {} }
    Component { id: socialWizard; OlderSocialSignUp {} }
    Loader { id: olderWizard; parent: page.parent; anchors.fill: parent; z: 60 }
    Connections {
        target: olderWizard.item
        ignoreUnknownSignals: true
        function onClosed() { olderWizard.sourceComponent = null }
    }
    OlderMatchEditor { id: olderEditor; parent: page.parent; quitPrompt: libraryQuestion.controller; unfinishedPrompt: libraryNotice.controller }
    TemplateDetailsPopup { id: libraryDetails; parent: page.parent }
    TemplateEditMenu { id: libraryMenu; parent: page.parent }
    FolderEditMenu { id: folderMenu; parent: page.parent }
    StringPopup { id: libraryStrings; parent: page.parent; z: 200 }
    BoolPopup { id: libraryQuestion; parent: page.parent; z: 200 }
    ConfirmationPopup { id: libraryNotice; parent: page.parent; z: 200 }

    DatePickerPopup { id: datePopup }
    RangePickerPopup { id: rangePopup }
}
