import QtQuick
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// One tournament's target and matches, with edit and start.
PopupPanel {
    id: popup
    property alias controller: controller
    objectName: "tournamentDetails"
    title: controller.name
    onDismissed: controller.Hide()

    TournamentDetailsPopupController { id: controller; item: popup }
    Label { text: controller.date; color: Theme.textMuted; font.pixelSize: Theme.fontCaption; Layout.fillWidth: true }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        Label { text: qsTrId("SETUP.TARGET"); color: Theme.textMuted; Layout.preferredWidth: Theme.touch * 2.5 }
        Label { objectName: "tournamentDetailsTarget"; text: controller.target; Layout.fillWidth: true }
    }
    Label { text: qsTrId("TOURNAMENT.MATCHES"); color: Theme.textMuted; Layout.fillWidth: true }
    Label { objectName: "tournamentDetailsMatches"; text: controller.matchList.trim(); Layout.fillWidth: true }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacing
        SecondaryButton { objectName: "tournamentDetailsEdit"; text: qsTrId("SETUP.EDIT"); Layout.fillWidth: true; onClicked: controller.Edit() }
        PrimaryButton { objectName: "tournamentDetailsStart"; text: qsTrId("SETUP.START"); Layout.fillWidth: true; onClicked: controller.Calibrate() }
    }
}
