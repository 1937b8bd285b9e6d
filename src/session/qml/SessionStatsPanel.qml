import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Session

// The figures of a single-target training while it is shot.
GridLayout {
    id: panel
    property SessionStatsController stats
    columns: 3
    rowSpacing: Theme.spacing
    columnSpacing: Theme.spacing

    StatTile {
        objectName: "statShots"
        title: qsTrId("TRAINING.STATS.SHOTS")
        value: panel.stats ? panel.stats.shotsTakenValue : ""
        Layout.fillWidth: true
    }
    StatTile {
        objectName: "statTotal"
        title: qsTrId("TRAINING.STATS.TOTAL_SCORE")
        value: panel.stats ? panel.stats.totalScore : ""
        Layout.fillWidth: true
    }
    StatTile {
        objectName: "statClock"
        title: panel.stats ? panel.stats.remainingLabel : ""
        value: panel.stats ? panel.stats.remainingValue : ""
        Layout.fillWidth: true
    }
    StatTile {
        objectName: "statAverage"
        title: qsTrId("TRAINING.STATS.AVG_SCORE")
        value: panel.stats ? panel.stats.avgScore : ""
        Layout.fillWidth: true
    }
    StatTile {
        objectName: "statAverageTime"
        title: qsTrId("TRAINING.STATS.AVG_TIME")
        value: panel.stats ? panel.stats.avgShotTime : ""
        Layout.fillWidth: true
    }
    StatTile {
        objectName: "statRange"
        title: panel.stats ? panel.stats.rangeLabel : ""
        value: panel.stats ? panel.stats.rangeValue : ""
        Layout.fillWidth: true
    }
}
