import QtQuick
import QtQuick.Layouts
import Quorvalen.Session
import Quorvalen.Ui

// The medals a run earned, one line each; the panel takes no room when there is none.
ColumnLayout {
    id: panel
    readonly property alias controller: medals
    visible: fastest.element.shown || tens.element.shown || score.element.shown || time.element.shown
    spacing: Theme.gap

    MedalsController {
        id: medals
        medal1: fastest.element
        medal2: tens.element
        medal3: score.element
        medal4: time.element
    }
    MedalLine { id: fastest; objectName: "medal1"; Layout.fillWidth: true }
    MedalLine { id: tens; objectName: "medal2"; header: qsTrId("MEDALS.CONSEC_BULLS"); Layout.fillWidth: true }
    MedalLine { id: score; objectName: "medal3"; header: qsTrId("MEDALS.AVG_SCORE"); Layout.fillWidth: true }
    MedalLine { id: time; objectName: "medal4"; header: qsTrId("MEDALS.AVG_TIME"); Layout.fillWidth: true }
}
