import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Review

// Progress: by template, and the history of every run.
TabScreen {
    id: progress
    title: qsTrId("TAB.PROGRESS")
    property int page: 0

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing
        ToggleGroup { id: pages }
        RowLayout {
            visible: !(progress.page === 0 ? templates.covered : history.covered)
            spacing: Theme.spacing
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            // The switch's choices read the screen by id, which the linter cannot follow.
            // qmllint disable unqualified
            Repeater {
                model: [
                    { name: "templatesPage", text: qsTrId("PROGRESS.TEMPLATES_PAGE") },
                    { name: "historyPage", text: qsTrId("PROGRESS.HISTORY_PAGE") }
                ]
                delegate: ChoiceToggle {
                    id: choice
                    required property var modelData
                    required property int index
                    objectName: modelData.name
                    group: pages
                    text: modelData.text
                    toggle.isOn: progress.page === index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    onClicked: progress.page = choice.index
                }
            }
            // qmllint enable unqualified
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            MetricsTemplatesPage { id: templates; anchors.fill: parent; visible: progress.page === 0 }
            HistoryPage { id: history; anchors.fill: parent; visible: progress.page === 1; popupHost: progress }
        }
    }
}
