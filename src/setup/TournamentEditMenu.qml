import QtQuick
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// Edit, rename, duplicate or delete one tournament.
PopupPanel {
    id: popup
    property alias controller: controller
    objectName: "tournamentEditMenu"
    title: controller.templateName
    onDismissed: controller.Hide()

    TournamentEditPopupController { id: controller; item: popup }
    ButtonBase { objectName: "tournamentMenuEdit"; iconName: "tune"; text: qsTrId("SETUP.EDIT"); Layout.fillWidth: true; onClicked: controller.Edit() }
    ButtonBase { objectName: "tournamentMenuRename"; iconName: "edit"; text: qsTrId("SETUP.RENAME"); Layout.fillWidth: true; onClicked: controller.Rename() }
    ButtonBase { objectName: "tournamentMenuDuplicate"; iconName: "content_copy"; text: qsTrId("SETUP.DUPLICATE"); Layout.fillWidth: true; onClicked: controller.Duplicate() }
    ButtonBase { objectName: "tournamentMenuDelete"; iconName: "delete"; text: qsTrId("SETUP.DELETE"); ink: Theme.danger; Layout.fillWidth: true; onClicked: controller.Delete() }
    SecondaryButton { objectName: "tournamentMenuCancel"; text: qsTrId("COMMON.CANCEL"); Layout.fillWidth: true; onClicked: controller.Hide() }
}
