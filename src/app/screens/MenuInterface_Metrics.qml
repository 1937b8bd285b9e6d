import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

TabScreen {
    title: qsTrId("TAB.PROGRESS")
    ListState {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 360)
        iconName: "insights"
        title: qsTrId("PROGRESS.EMPTY_TITLE")
        message: qsTrId("PROGRESS.EMPTY_MESSAGE")
    }
}
