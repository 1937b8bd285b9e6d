import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

TabScreen {
    title: qsTrId("TAB.PROFILE")
    ListState {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 360)
        iconName: "person_outline"
        title: qsTrId("PROFILE.EMPTY_TITLE")
        message: qsTrId("PROFILE.EMPTY_MESSAGE")
    }
}
