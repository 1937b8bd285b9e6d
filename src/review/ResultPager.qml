import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review

// The result pages of one run side by side, snapping page by page, with the shot breakdown and
// the charts of a page over them.
Item {
    id: root
    objectName: "resultPager"
    readonly property MultiSessionPageView pager: pageView
    readonly property ShotBreakdownScreen breakdown: breakdownPanel.screen
    readonly property ChartsScreen charts: chartsPanel.screen
    // The breakdown or the charts cover the pages, as views with their own header.
    readonly property bool panelShown: breakdownPanel.visible || chartsPanel.visible

    MultiSessionPageView {
        id: pageView
        onDetailsSelected: (details, index) => breakdownPanel.screen.Activate(details, index)
        onChartsSelected: (details, index) => chartsPanel.screen.Activate(details, index)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        // The pages read the list by id, which the linter cannot follow into a delegate.
        // qmllint disable unqualified
        ListView {
            id: list
            objectName: "resultPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: pageView.pages
            onCurrentIndexChanged: pageView.HandlePageChanged(currentIndex)
            delegate: Flickable {
                id: pageFlick
                required property SessionDetailsPage modelData
                required property int index
                objectName: "resultPage" + index
                width: list.width
                height: list.height
                contentHeight: pageContent.implicitHeight
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                SessionDetailsPageView {
                    id: pageContent
                    width: pageFlick.width
                    page: pageFlick.modelData
                }
            }
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.spacing
            visible: pageView.count > 1
            Repeater {
                model: pageView.count
                delegate: Item {
                    id: dot
                    required property int index
                    width: Theme.touch
                    height: Theme.touch / 2
                    Rectangle {
                        anchors.centerIn: parent
                        width: list.currentIndex === dot.index ? Theme.dot * 3 : Theme.dot
                        height: Theme.dot
                        radius: height / 2
                        color: list.currentIndex === dot.index ? Theme.accent : Theme.line
                        Behavior on width { NumberAnimation { duration: Theme.fast } }
                    }
                }
            }
        }
    }

    // qmllint enable unqualified
    ShotBreakdownPanel { id: breakdownPanel; anchors.fill: parent; z: 1 }
    ChartsPanel { id: chartsPanel; anchors.fill: parent; z: 2 }
}
