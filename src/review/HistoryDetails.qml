import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review

// One run of the history: its date and kind, a page a result with every figure, the pie of its
// scores that turns under a finger, and its picture with save and share.
Rectangle {
    id: root
    objectName: "historyDetails"
    readonly property DetailsPageController pager: controller
    function activate(session) { controller.Activate(session) }
    color: Theme.ground
    visible: false

    DetailsPageController { id: controller }
    BackButtonHandler { enabled: root.visible; onBack: controller.Close() }
    DisplaySessionDate { id: date }
    DisplaySessionType { id: kind }
    PieChartShotPercentageController { id: resultPie }
    GetSessionShotScores { scoreReciever: resultPie }
    DisplaySessionMetric { id: averageScore; statType: DisplaySessionMetric.AverageScore }
    DisplaySessionMetric { id: totalScore; statType: DisplaySessionMetric.TotalScore }
    DisplaySessionMetric { id: shots; statType: DisplaySessionMetric.ShotsTakenVsTarget }
    DisplaySessionMetric { id: totalShots; statType: DisplaySessionMetric.TotalShots }
    DisplaySessionMetric { id: time; statType: DisplaySessionMetric.SessionTime }
    DisplaySessionMetric { id: range; statType: DisplaySessionMetric.Range }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ScreenHeader {
            title: qsTrId("PROGRESS.RUN_DETAILS")
            showBack: true
            Layout.fillWidth: true
            onBack: controller.Close()
        }
        Flickable {
            id: flick
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: content.implicitHeight + 2 * Theme.margin
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: content
                x: Theme.margin
                y: Theme.margin
                width: flick.width - 2 * Theme.margin
                spacing: Theme.gap

                Label {
                    objectName: "detailsDate"
                    text: date.text
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                RowLayout {
                    spacing: Theme.spacing
                    visible: kind.text !== ""
                    Icon { name: kind.icon; color: Theme.accent }
                    Label { objectName: "detailsKind"; text: kind.text; color: Theme.textMuted }
                }
                PageCounter {
                    objectName: "detailsPages"
                    counter: controller.pageController
                    visible: controller.resultCount > 1
                    Layout.alignment: Qt.AlignHCenter
                }
                ListState {
                    objectName: "detailsNoResults"
                    visible: controller.resultCount === 0
                    iconName: "inbox"
                    title: qsTrId("PROGRESS.NO_RESULTS_TITLE")
                    message: qsTrId("PROGRESS.NO_RESULTS_MESSAGE")
                    Layout.fillWidth: true
                }
                GridLayout {
                    visible: controller.resultCount > 0
                    columns: 2
                    columnSpacing: Theme.spacing
                    rowSpacing: Theme.spacing
                    Layout.fillWidth: true
                    Repeater {
                        model: [
                            { name: "detailsAverageScore", title: qsTrId("PROGRESS.AVERAGE_SCORE"), value: averageScore.text },
                            { name: "detailsTotalScore", title: qsTrId("PROGRESS.TOTAL_SCORE"), value: totalScore.text },
                            { name: "detailsShots", title: qsTrId("PROGRESS.SHOTS_VS_TARGET"), value: shots.text },
                            { name: "detailsTotalShots", title: qsTrId("PROGRESS.TOTAL_SHOTS"), value: totalShots.text },
                            { name: "detailsTime", title: qsTrId("PROGRESS.SESSION_TIME"), value: time.text },
                            { name: "detailsRange", title: qsTrId("PROGRESS.RANGE"), value: range.text }
                        ]
                        delegate: FigureTile {
                            required property var modelData
                            title: modelData.title
                            value: modelData.value
                            valueName: modelData.name
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                        }
                    }
                }
                Card {
                    visible: controller.resultCount > 0
                    Layout.fillWidth: true
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing
                        Label {
                            text: qsTrId("PROGRESS.SCORE_PIE")
                            font.weight: Font.DemiBold
                            Layout.fillWidth: true
                        }
                        PieChart {
                            objectName: "resultPie"
                            controller: resultPie
                            visible: resultPie.total > 0
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: Math.min(parent.width, Theme.listHeight * 0.6)
                            Layout.preferredHeight: Layout.preferredWidth
                        }
                        PieLegend { controller: resultPie; Layout.fillWidth: true }
                        Label {
                            visible: resultPie.total === 0
                            text: qsTrId("PROGRESS.NO_HITS")
                            color: Theme.textMuted
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                    }
                }
                Rectangle {
                    id: pictureArea
                    objectName: "detailsPicture"
                    visible: controller.resultCount > 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: shown.minimumHeight > 0 ? shown.minimumHeight : width * 0.75
                    color: Theme.surface
                    radius: Theme.radiusSmall
                    clip: true
                    SessionTextureFetch { id: fetch }
                    SessionTextureDisplay { id: shown; imageComponentWidth: pictureArea.width }
                    Connections {
                        target: controller
                        function onOnNewSessionDetails(details) { fetch.Configure(details) }
                    }
                    PictureView { anchors.fill: parent; picture: shown.picture }
                    Label {
                        anchors.centerIn: parent
                        visible: shown.minimumHeight === 0
                        text: qsTrId("REVIEW.NO_PICTURE")
                        color: Theme.textMuted
                    }
                }
                SessionPictureActions {
                    visible: controller.resultCount > 0
                    result: controller.currentDetails
                    Layout.fillWidth: true
                }
            }
        }
    }
}
