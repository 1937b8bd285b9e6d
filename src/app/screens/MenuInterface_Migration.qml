pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// The migration of an account of the older app, over the profile: a warning, the old number, its
// code, what was found, and the migration, which ends on the sign-in screen.
Screen {
    id: screen

    MigrationScreenController {
        id: migration
        boolPopup: question.controller
        confirmationPopup: notice.controller
    }
    BackButtonHandler { onBack: migration.CloseScreen() }

    ScreenHeader {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTrId("MIGRATION.TITLE")
        trailing: IconButton {
            objectName: "migrationClose"
            iconName: "close"
            label: qsTrId("MIGRATION.CLOSE")
            onClicked: migration.CloseScreen()
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: column.implicitHeight + Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: column
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            // The warning.
            ColumnLayout {
                objectName: "warningPage"
                visible: migration.page === MigrationScreenController.WarningPage
                spacing: Theme.gap
                Layout.fillWidth: true
                Icon { name: "history"; size: Theme.iconSize * 2; color: Theme.accent; Layout.alignment: Qt.AlignHCenter }
                Label { text: qsTrId("MIGRATION.WARNING_TITLE"); font.pixelSize: Theme.fontTitle; font.weight: Font.DemiBold; Layout.fillWidth: true }
                Label { text: qsTrId("MIGRATION.WARNING_TEXT"); color: Theme.textMuted; Layout.fillWidth: true }
                Card {
                    Layout.fillWidth: true
                    RowLayout {
                        width: parent.width
                        spacing: Theme.spacing
                        Icon { name: "logout"; color: Theme.warning; Layout.alignment: Qt.AlignTop }
                        Label { text: qsTrId("MIGRATION.WARNING_SIGN_OUT"); Layout.fillWidth: true }
                    }
                }
                PrimaryButton {
                    objectName: "migrationStart"
                    text: qsTrId("MIGRATION.START")
                    Layout.fillWidth: true
                    onClicked: migration.StartMigration()
                }
                SecondaryButton {
                    objectName: "migrationNotNow"
                    text: qsTrId("COMMON.CANCEL")
                    Layout.fillWidth: true
                    onClicked: migration.CloseScreen()
                }
            }

            PhoneNumberPage {
                objectName: "phonePage"
                flow: migration
                visible: migration.page === MigrationScreenController.PhonePage
                heading: qsTrId("MIGRATION.OLD_NUMBER")
                explanation: qsTrId("MIGRATION.OLD_NUMBER_TEXT")
                Layout.fillWidth: true
            }

            PhoneCodePage {
                objectName: "verifyPage"
                flow: migration
                visible: migration.page === MigrationScreenController.VerifyPage_
                active: visible
                showPrevious: true
                Layout.fillWidth: true
                onNext: migration.CompletePhoneVerification()
                onPrevious: migration.PreviousPage()
            }

            // What was found.
            ColumnLayout {
                objectName: "confirmationPage"
                visible: migration.page === MigrationScreenController.ConfirmationPage
                spacing: Theme.gap
                Layout.fillWidth: true
                Label { text: qsTrId("MIGRATION.FOUND_TITLE"); font.pixelSize: Theme.fontTitle; font.weight: Font.DemiBold; Layout.fillWidth: true }
                Label {
                    objectName: "migrationNumber"
                    text: qsTrId("MIGRATION.FOUND_FOR").arg(migration.codePhoneNumber)
                    color: Theme.textMuted
                    Layout.fillWidth: true
                }
                Repeater {
                    model: [
                        { name: "templateCount", icon: "list_alt", title: qsTrId("MIGRATION.TEMPLATES"), count: migration.templateCount },
                        { name: "sessionCount", icon: "timeline", title: qsTrId("MIGRATION.SESSIONS"), count: migration.sessionCount }
                    ]
                    delegate: Card {
                        id: countCard
                        required property var modelData
                        Layout.fillWidth: true
                        RowLayout {
                            width: parent.width
                            spacing: Theme.gap
                            Icon { name: countCard.modelData.icon; color: Theme.accent }
                            Label { text: countCard.modelData.title; Layout.fillWidth: true }
                            Label {
                                objectName: countCard.modelData.name
                                text: countCard.modelData.count < 0 ? qsTrId("MIGRATION.COUNTING") : countCard.modelData.count
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
                Label { text: qsTrId("MIGRATION.FOUND_TEXT"); color: Theme.textMuted; Layout.fillWidth: true }
                PrimaryButton {
                    objectName: "migrationConfirm"
                    text: qsTrId("MIGRATION.MIGRATE")
                    enabled: migration.templateCount >= 0 && migration.sessionCount >= 0
                    Layout.fillWidth: true
                    onClicked: migration.CompleteMigration()
                }
            }
        }
    }

    BoolPopup { id: question; z: 200 }
    ConfirmationPopup { id: notice; z: 200 }
}
