import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

TabScreen {
    title: qsTrId("TAB.FEED")
    ListState {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 360)
        iconName: "dynamic_feed"
        title: qsTrId("FEED.EMPTY_TITLE")
        message: qsTrId("FEED.EMPTY_MESSAGE")
    }
}
