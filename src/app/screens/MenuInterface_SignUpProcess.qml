import QtQuick
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// Creating an account: name, e-mail address, password, phone number and the code sent to it.
Screen {
    id: screen

    SignUpProcessUIFlow {
        id: flow
        boolPopup: question.controller
        onVerificationStarted: countdown.Restart()
    }

    WizardFrame {
        title: qsTrId("SIGNUP.TITLE")
        currentStep: flow.currentStep
        stepCount: flow.stepCount
        progressValue: flow.progressValue
        progressText: flow.progressText
        nextText: flow.nextText
        nextEnabled: flow.nextEnabled
        onNext: flow.TryNextStep()
        onBack: flow.PreviousStep()

        // Name.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label { text: qsTrId("SIGNUP.NAME_TITLE"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; Layout.fillWidth: true }
            Label { text: qsTrId("SIGNUP.NAME_HINT"); color: Theme.textMuted; Layout.fillWidth: true }
            InputField {
                objectName: "signUpName"
                placeholderText: qsTrId("SIGNUP.NAME_PLACEHOLDER")
                maximumLength: flow.maxNameLength
                Layout.fillWidth: true
                onTextChanged: flow.name = text
                onAccepted: flow.TryNextStep()
            }
        }
        // E-mail address.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label { text: qsTrId("SIGNUP.EMAIL_TITLE"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; Layout.fillWidth: true }
            Label { text: qsTrId("SIGNUP.EMAIL_HINT"); color: Theme.textMuted; Layout.fillWidth: true }
            InputField {
                objectName: "signUpEmail"
                placeholderText: qsTrId("SIGNUP.EMAIL_PLACEHOLDER")
                maximumLength: flow.maxEmailLength
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                Layout.fillWidth: true
                onTextChanged: flow.emailAddress = text
                onAccepted: flow.TryNextStep()
            }
            Label {
                objectName: "signUpEmailError"
                visible: text !== ""
                text: flow.verificationErrorText
                color: Theme.danger
                Layout.fillWidth: true
            }
        }
        // Password.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label { text: qsTrId("SIGNUP.PASSWORD_TITLE"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; Layout.fillWidth: true }
            Label { text: qsTrId("SIGNUP.PASSWORD_HINT").replace("{0}", flow.minPasswordLength); color: Theme.textMuted; Layout.fillWidth: true }
            InputField {
                objectName: "signUpPassword"
                placeholderText: qsTrId("SIGNUP.PASSWORD_PLACEHOLDER")
                echoMode: TextInput.Password
                maximumLength: flow.maxPasswordLength
                Layout.fillWidth: true
                onTextChanged: flow.password = text
            }
            InputField {
                objectName: "signUpConfirmPassword"
                placeholderText: qsTrId("SIGNUP.CONFIRM_PLACEHOLDER")
                echoMode: TextInput.Password
                maximumLength: flow.maxPasswordLength
                Layout.fillWidth: true
                onTextChanged: flow.confirmPassword = text
                onAccepted: flow.TryNextStep()
            }
            Label {
                visible: flow.confirmPassword !== "" && flow.confirmPassword !== flow.password
                text: qsTrId("SIGNUP.PASSWORDS_DIFFER")
                color: Theme.danger
                Layout.fillWidth: true
            }
        }
        // Phone number.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label { text: qsTrId("SIGNUP.PHONE_TITLE"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; Layout.fillWidth: true }
            Label { text: qsTrId("SIGNUP.PHONE_HINT"); color: Theme.textMuted; Layout.fillWidth: true }
            RowLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true
                OptionDropdown {
                    objectName: "signUpCountryCode"
                    control: flow.countryCodeDropdown
                    label: qsTrId("SIGNUP.COUNTRY_CODE")
                    Layout.preferredWidth: Theme.touch * 2.2
                }
                InputField {
                    objectName: "signUpPhone"
                    placeholderText: qsTrId("SIGNUP.PHONE_PLACEHOLDER")
                    maximumLength: flow.maxPhoneNumberLength
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    Layout.fillWidth: true
                    onTextChanged: flow.phoneNumber = text
                    onAccepted: flow.TryNextStep()
                }
            }
        }
        // The code.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label { text: qsTrId("SIGNUP.CODE_TITLE"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; Layout.fillWidth: true }
            Label {
                objectName: "signUpCodeSentTo"
                text: qsTrId("SIGNUP.CODE_SENT_TO").replace("{0}", flow.verificationPhoneNumberText)
                color: Theme.textMuted
                Layout.fillWidth: true
            }
            CodeEntry {
                id: code
                objectName: "signUpCode"
                Layout.alignment: Qt.AlignHCenter
                field.onTextChanged: flow.verificationCode = code.code.verificationCode
                Connections {
                    target: flow
                    function onVerificationStarted() { code.field.clear() }
                }
            }
            Label {
                objectName: "signUpCodeCountdown"
                visible: !flow.verificationTimedOut
                text: countdown.countdownLabel
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
                TimeoutCountdown {
                    id: countdown
                    countdownLabelFormat: "SIGNUP.CODE_VALID_FOR"
                    onCountdownEnd: flow.TimeOutVerification()
                }
            }
            Label {
                objectName: "signUpCodeExpired"
                visible: flow.verificationTimedOut
                text: qsTrId("SIGNUP.CODE_EXPIRED")
                color: Theme.warning
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            SecondaryButton {
                objectName: "signUpResend"
                text: qsTrId("SIGNUP.RESEND")
                iconName: "refresh"
                Layout.alignment: Qt.AlignHCenter
                onClicked: flow.StartPhoneVerification()
            }
            Label {
                objectName: "signUpError"
                visible: text !== ""
                text: flow.verificationErrorText
                color: Theme.danger
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
        }
    }

    BoolPopup { id: question; parent: screen; z: 200 }
}
