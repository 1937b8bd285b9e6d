import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

TabScreen {
    title: qsTrId("TAB.COMPETE")
    ListState {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 360)
        iconName: "emoji_events"
        title: qsTrId("COMPETE.EMPTY_TITLE")
        message: qsTrId("COMPETE.EMPTY_MESSAGE")
    }
}
