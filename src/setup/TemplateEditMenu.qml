import QtQuick
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// Edit, rename, duplicate or delete one template.
PopupPanel {
    id: popup
    property alias controller: controller
    objectName: "templateEditMenu"
    title: controller.templateName
    onDismissed: controller.Hide()

    TemplateEditPopupController { id: controller; item: popup }
    ButtonBase { objectName: "menuEdit"; iconName: "tune"; text: qsTrId("SETUP.EDIT"); Layout.fillWidth: true; onClicked: controller.Edit() }
    ButtonBase { objectName: "menuRename"; iconName: "edit"; text: qsTrId("SETUP.RENAME"); Layout.fillWidth: true; onClicked: controller.Rename() }
    ButtonBase { objectName: "menuDuplicate"; iconName: "content_copy"; text: qsTrId("SETUP.DUPLICATE"); Layout.fillWidth: true; onClicked: controller.Duplicate() }
    ButtonBase { objectName: "menuDelete"; iconName: "delete"; text: qsTrId("SETUP.DELETE"); ink: Theme.danger; Layout.fillWidth: true; onClicked: controller.Delete() }
    SecondaryButton { objectName: "menuCancel"; text: qsTrId("COMMON.CANCEL"); Layout.fillWidth: true; onClicked: controller.Hide() }
}
