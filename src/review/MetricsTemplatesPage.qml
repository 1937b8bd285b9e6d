import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review

// Progress by template: the cards in the chosen order and period; a card's runs, newest first;
// a run's result pages with the breakdown and the charts.
Item {
    id: page
    // A template's runs and a run's pages read as views of their own: the tab hides its page
    // switch meanwhile.
    readonly property bool covered: metrics.sessionListShown || metrics.sessionViewShown

    MetricsController { id: metrics; pageView: pager.pager; shareButton: share }
    ShareTextureButton { id: share }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing
        PairRow {
            halves: true
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            OptionDropdown {
                objectName: "sortDropdown"
                control: metrics.sortDropdown
                label: qsTrId("PROGRESS.SORT")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            OptionDropdown {
                objectName: "periodDropdown"
                control: metrics.filterDropdown
                label: qsTrId("PROGRESS.PERIOD")
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Only the cards in view are made.
            ListView {
                id: cards
                objectName: "templateCards"
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                clip: true
                spacing: Theme.gap
                opacity: metrics.mainShown ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: Theme.normal } }
                model: metrics.cards
                footer: Item { width: 1; height: Theme.gap }
                delegate: Item {
                    id: slot
                    required property TemplateListEntry modelData
                    required property int index
                    width: ListView.view.width
                    height: cardView.implicitHeight
                    TemplateCard {
                        id: cardView
                        objectName: "templateCard" + slot.index
                        entry: slot.modelData
                        // A closed card stands a little in from the edges.
                        width: slot.width * slot.modelData.width / slot.modelData.openedWidth
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                }
            }
            ListState {
                objectName: "emptyState"
                visible: metrics.mainShown && metrics.cardCount === 0
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.margin, 360)
                iconName: "insights"
                title: qsTrId("PROGRESS.EMPTY_TITLE")
                message: qsTrId("PROGRESS.NO_CARDS_MESSAGE")
            }
            Spinner { anchors.centerIn: parent; visible: !metrics.mainShown }
        }
    }

    // The runs of one template.
    Rectangle {
        id: runList
        objectName: "runList"
        anchors.fill: parent
        z: 10
        color: Theme.ground
        visible: metrics.sessionListShown
        BackButtonHandler { enabled: runList.visible; onBack: metrics.CloseSessionList() }
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            ScreenHeader {
                title: metrics.headerLabel
                showBack: true
                Layout.fillWidth: true
                onBack: metrics.CloseSessionList()
            }
            ListView {
                objectName: "runRows"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: metrics.sessions
                delegate: Rectangle {
                    id: runRow
                    required property SessionListEntry modelData
                    required property int index
                    objectName: "runRow" + index
                    width: ListView.view.width
                    height: Theme.touch + Theme.gap
                    color: rowArea.pressed ? Theme.raisedPressed : "transparent"
                    Accessible.role: Accessible.Button
                    Accessible.name: runRow.modelData.date
                    Label {
                        anchors.left: parent.left
                        anchors.right: chevron.left
                        anchors.leftMargin: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        text: runRow.modelData.date
                    }
                    Icon {
                        id: chevron
                        name: "chevron_right"
                        color: Theme.textMuted
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
                    MouseArea { id: rowArea; anchors.fill: parent; onClicked: runRow.modelData.Click() }
                }
            }
        }
    }

    // The result pages of one run.
    Rectangle {
        id: runView
        objectName: "runView"
        anchors.fill: parent
        z: 20
        color: Theme.ground
        visible: metrics.sessionViewShown
        BackButtonHandler { enabled: runView.visible; onBack: metrics.CloseSessionView() }
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            ScreenHeader {
                title: qsTrId("PROGRESS.RUN_RESULTS")
                visible: !pager.panelShown
                showBack: true
                Layout.fillWidth: true
                onBack: metrics.CloseSessionView()
                trailing: IconButton {
                    objectName: "shareRunPage"
                    iconName: "share"
                    label: qsTrId("REVIEW.SHARE")
                    enabled: share.interactable
                    onClicked: share.ShareImage()
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ResultPager { id: pager; anchors.fill: parent }
                ListState {
                    objectName: "noResults"
                    visible: pager.pager.count === 0
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 2 * Theme.margin, 360)
                    iconName: "inbox"
                    title: qsTrId("PROGRESS.NO_RESULTS_TITLE")
                    message: qsTrId("PROGRESS.NO_RESULTS_MESSAGE")
                }
            }
        }
    }

    PopupPanel {
        objectName: "groupingHelp"
        visible: metrics.shotGroupingHelpShown
        title: qsTrId("PROGRESS.GROUPING_HELP_TITLE")
        onDismissed: metrics.CloseShotGroupingHelp()
        Label {
            text: qsTrId("PROGRESS.GROUPING_HELP")
            color: Theme.textMuted
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        PrimaryButton {
            objectName: "closeGroupingHelp"
            text: qsTrId("PROGRESS.GOT_IT")
            Layout.fillWidth: true
            onClicked: metrics.CloseShotGroupingHelp()
        }
    }
}
