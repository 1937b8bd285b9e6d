import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// The two earlier sign-up wizards; each opens afresh over the page.
Card {
    id: card
    signal openEmail
    signal openSocial
    ColumnLayout {
        width: parent.width
        spacing: Theme.spacing
        Label {
            text: qsTrId("DEV.OLDER_SIGNUP")
            font.weight: Font.DemiBold
            color: Theme.textMuted
        }
        Label {
            text: qsTrId("DEV.OLDER_SIGNUP_TEXT")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontLabel
            color: Theme.textMuted
            Layout.fillWidth: true
        }
        ButtonBase {
            objectName: "openOlderEmail"
            text: qsTrId("DEV.OLDER_EMAIL")
            iconName: "mail"
            Layout.fillWidth: true
            onClicked: card.openEmail()
        }
        ButtonBase {
            objectName: "openOlderSocial"
            text: qsTrId("DEV.OLDER_SOCIAL")
            iconName: "person_add"
            Layout.fillWidth: true
            onClicked: card.openSocial()
        }
    }
}
