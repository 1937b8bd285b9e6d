import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// Sign-in: e-mail and password, a reset link for a forgotten password, and the providers.
Screen {
    id: screen

    LoginButton {
        id: login
        email: email.text
        password: password.text
        badCredentialsPopup: badCredentials.controller
        badCredentialsPopupConf: ({ title: "LOGIN.BAD_CREDENTIALS_TITLE", message: "LOGIN.BAD_CREDENTIALS_MESSAGE",
                                    confirm: "LOGIN.OK" })
    }
    ToggleShowPassword {
        id: reveal
        showText: qsTrId("LOGIN.SHOW_PASSWORD")
        hideText: qsTrId("LOGIN.HIDE_PASSWORD")
        onSelectField: password.forceActiveFocus()
    }
    PasswordResetButton {
        id: reset
        email: resetEmail.text
        linkSentPopup: linkSent.controller
        linkSentPopupConf: ({ title: "LOGIN.LINK_SENT_TITLE", message: "LOGIN.LINK_SENT_MESSAGE", confirm: "LOGIN.OK" })
        onSuccessful: resetPanel.visible = false
    }
    BackButtonHandler { onBack: screen.leave() }
    function leave() { UIManager.LoadUIScreen("MenuInterface_LandingScreen", null, false) }

    ScreenHeader {
        id: header
        title: qsTrId("LOGIN.TITLE")
        showBack: true
        anchors.left: parent.left
        anchors.right: parent.right
        onBack: screen.leave()
    }
    Basic.ScrollView {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: availableWidth
        ColumnLayout {
            width: parent.width
            spacing: Theme.gap

            Label {
                text: qsTrId("LOGIN.WELCOME_BACK")
                color: Theme.textMuted
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
            }
            InputField {
                id: email
                objectName: "loginEmail"
                label: qsTrId("LOGIN.EMAIL")
                placeholderText: qsTrId("LOGIN.EMAIL")
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                onAccepted: password.forceActiveFocus()
            }
            InputField {
                id: password
                objectName: "loginPassword"
                label: qsTrId("LOGIN.PASSWORD")
                placeholderText: qsTrId("LOGIN.PASSWORD")
                echoMode: reveal.isShowing ? TextInput.Normal : TextInput.Password
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                rightPadding: Theme.touch
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                onAccepted: login.HandleClick()
                IconButton {
                    objectName: "togglePassword"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: reveal.isShowing ? "visibility_off" : "visibility"
                    label: reveal.label
                    ink: Theme.textMuted
                    onClicked: reveal.ToggleShow()
                }
            }
            PrimaryButton {
                objectName: "loginButton"
                text: qsTrId("LOGIN.SIGN_IN")
                enabled: login.interactable
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                onClicked: login.HandleClick()
            }
            ButtonBase {
                objectName: "forgotPassword"
                text: qsTrId("LOGIN.FORGOT_PASSWORD")
                fill: "transparent"
                ink: Theme.accent
                Layout.alignment: Qt.AlignHCenter
                onClicked: {
                    resetEmail.text = email.text
                    resetPanel.visible = true
                }
            }

            RowLayout {
                visible: providers.any
                spacing: Theme.gap
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Rectangle { height: 1; color: Theme.line; Layout.fillWidth: true }
                Label { text: qsTrId("LOGIN.OR"); color: Theme.textMuted; font.pixelSize: Theme.fontCaption }
                Rectangle { height: 1; color: Theme.line; Layout.fillWidth: true }
            }
            ProviderButtons {
                id: providers
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
            }

            RowLayout {
                spacing: Theme.spacing
                Layout.alignment: Qt.AlignHCenter
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.bottomMargin: Theme.margin
                Label { text: qsTrId("LOGIN.NO_ACCOUNT"); color: Theme.textMuted }
                ButtonBase {
                    objectName: "createAccount"
                    text: qsTrId("LOGIN.CREATE_ACCOUNT")
                    fill: "transparent"
                    ink: Theme.accent
                    leftPadding: Theme.spacing
                    rightPadding: Theme.spacing
                    onClicked: UIManager.LoadUIScreen("MenuInterface_SignUpProcess", null, false)
                }
            }
        }
    }

    PopupPanel {
        id: resetPanel
        objectName: "resetPanel"
        title: qsTrId("LOGIN.RESET_TITLE")
        onDismissed: visible = false
        Label {
            text: qsTrId("LOGIN.RESET_TEXT")
            color: Theme.textMuted
            Layout.fillWidth: true
        }
        InputField {
            id: resetEmail
            objectName: "resetEmail"
            label: qsTrId("LOGIN.EMAIL")
            placeholderText: qsTrId("LOGIN.EMAIL")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            Layout.fillWidth: true
        }
        PrimaryButton {
            objectName: "resetSend"
            text: qsTrId("LOGIN.RESET_SEND")
            enabled: reset.interactable
            Layout.fillWidth: true
            onClicked: reset.HandleClick()
        }
        SecondaryButton {
            objectName: "resetCancel"
            text: qsTrId("COMMON.CANCEL")
            Layout.fillWidth: true
            onClicked: resetPanel.visible = false
        }
    }
    ConfirmationPopup { id: badCredentials; objectName: "badCredentials"; z: 200 }
    ConfirmationPopup { id: linkSent; objectName: "linkSent"; z: 200 }
}
