import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Platform
import Quorvalen.Review

// The calendar of a date field: a month of days, the month before and after, cancel and confirm.
PopupPanel {
    id: popup
    objectName: "datePopup"
    readonly property DatePopupController controller: picker
    visible: picker.shown
    title: qsTrId("PROGRESS.PICK_DATE")
    onDismissed: picker.CancelPick()

    DatePopupController { id: picker }

    RowLayout {
        Layout.fillWidth: true
        IconButton {
            objectName: "previousMonth"
            iconName: "chevron_left"
            label: qsTrId("PROGRESS.PREVIOUS_MONTH")
            onClicked: picker.ShowMonth(-1)
        }
        Label {
            objectName: "monthTitle"
            text: picker.monthTitle
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        IconButton {
            objectName: "nextMonth"
            iconName: "chevron_right"
            label: qsTrId("PROGRESS.NEXT_MONTH")
            onClicked: picker.ShowMonth(1)
        }
    }
    // Qt's own locale type and the days reading the picker by id are beyond the linter.
    // qmllint disable type unqualified
    DayOfWeekRow {
        locale: Qt.locale(Localisation.language)
        spacing: grid.spacing
        Layout.fillWidth: true
        // Each day's name over its column of the month.
        delegate: Label {
            required property string shortName
            width: (grid.width - 6 * grid.spacing) / 7
            text: shortName
            color: Theme.textMuted
            font.pixelSize: Theme.fontCaption
            horizontalAlignment: Text.AlignHCenter
            // One line: a short name's closing point ("mié.") must not wrap into a row of its own.
            wrapMode: Text.NoWrap
        }
    }
    MonthGrid {
        id: grid
        month: picker.month - 1
        year: picker.year
        locale: Qt.locale(Localisation.language)
        spacing: 2
        Layout.fillWidth: true
        Layout.preferredHeight: 6 * Theme.touch * 0.8 + 5 * spacing
        delegate: Rectangle {
            id: day
            required property var model
            readonly property bool chosen: picker.selectedDate.getTime() === model.date.getTime()
            objectName: model.month === grid.month ? "day" + model.day : ""
            // As wide as its day's name above it.
            implicitHeight: Theme.touch * 0.8
            implicitWidth: (grid.availableWidth - 6 * grid.spacing) / 7
            radius: Theme.radiusSmall
            color: chosen ? Theme.accent : "transparent"
            Label {
                anchors.centerIn: parent
                text: day.model.day
                color: day.chosen ? Theme.accentInk : day.model.month === grid.month ? Theme.text : Theme.textDisabled
            }
            MouseArea { anchors.fill: parent; onClicked: picker.Select(day.model.date) }
        }
    }
    // qmllint enable type unqualified
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        SecondaryButton {
            objectName: "cancelDate"
            text: qsTrId("COMMON.CANCEL")
            Layout.fillWidth: true
            onClicked: picker.CancelPick()
        }
        PrimaryButton {
            objectName: "confirmDate"
            text: qsTrId("PROGRESS.DONE")
            Layout.fillWidth: true
            onClicked: picker.ConfirmPick()
        }
    }
}
