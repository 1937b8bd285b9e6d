import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

TabScreen {
    title: qsTrId("TAB.TRAIN")
    ListState {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 360)
        iconName: "gps_fixed"
        title: qsTrId("TRAIN.EMPTY_TITLE")
        message: qsTrId("TRAIN.EMPTY_MESSAGE")
    }
    // Shooting starts here, so this is where the safety agreement is asked.
    WarningPopup { id: warning; visible: true }
}
