import QtQuick
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// The earlier e-mail sign-up over its page: name, e-mail address, password (which makes the
// account), firearm, phone number and picture.
Rectangle {
    id: panel
    signal closed
    color: Theme.ground
    MouseArea {
        anchors.fill: parent
    } // nothing under the wizard takes a tap

    EmailSignUpProcess {
        id: flow
        item: panel
        profilePictureButton: picture.button
    }

    WizardFrame {
        title: qsTrId("DEV.OLDER_EMAIL")
        currentStep: flow.currentStep
        stepCount: flow.stepCount
        progressValue: flow.progressValue
        progressText: flow.progressText
        progressShown: !flow.pictureStep
        backShown: flow.previousVisible
        nextText: flow.pictureStep ? qsTrId("DEV.OLDER_SIGNUP_DONE") : qsTrId("NEXT.BUTTON.NEXT")
        nextEnabled: flow.pictureStep ? flow.doneEnabled : flow.nextEnabled
        onNext: flow.TryNextStep()
        onBack: flow.currentStep === 0 ? panel.closed() : flow.PreviousStep()
        footer: [
            Label {
                objectName: "olderSignUpError"
                visible: text !== ""
                text: flow.errorText
                color: Theme.danger
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            },
            SecondaryButton {
                objectName: "olderSkipUpload"
                visible: flow.pictureStep && flow.skipUploadVisible
                text: qsTrId("DETAILS.SKIP")
                Layout.fillWidth: true
                onClicked: flow.TryNextStep()
            }
        ]

        // Name.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label {
                text: qsTrId("SIGNUP.NAME_TITLE")
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                text: qsTrId("DEV.OLDER_NAME_HINT").arg(flow.minNameLength).arg(flow.maxNameLength)
                color: Theme.textMuted
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            InputField {
                objectName: "olderName"
                placeholderText: qsTrId("SIGNUP.NAME_PLACEHOLDER")
                Layout.fillWidth: true
                onTextChanged: flow.nameInput = text
                onAccepted: flow.TryNextStep()
            }
        }
        // E-mail address.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label {
                text: qsTrId("SIGNUP.EMAIL_TITLE")
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                text: qsTrId("SIGNUP.EMAIL_HINT")
                color: Theme.textMuted
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            InputField {
                objectName: "olderEmail"
                placeholderText: qsTrId("SIGNUP.EMAIL_PLACEHOLDER")
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                Layout.fillWidth: true
                onTextChanged: flow.emailInput = text
                onAccepted: flow.TryNextStep()
            }
        }
        // Password.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label {
                text: qsTrId("SIGNUP.PASSWORD_TITLE")
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                text: qsTrId("DEV.OLDER_PASSWORD_HINT")
                color: Theme.textMuted
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            InputField {
                objectName: "olderPassword"
                placeholderText: qsTrId("SIGNUP.PASSWORD_PLACEHOLDER")
                echoMode: TextInput.Password
                Layout.fillWidth: true
                onTextChanged: flow.passwordInput = text
                onAccepted: flow.TryNextStep()
            }
        }
        // Firearm.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label {
                text: qsTrId("DEV.OLDER_FIREARM_TITLE")
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                text: qsTrId("DEV.OLDER_FIREARM_HINT").arg(flow.minFirearmLength).arg(flow.maxFirearmLength)
                color: Theme.textMuted
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            InputField {
                objectName: "olderFirearm"
                placeholderText: qsTrId("DEV.OLDER_FIREARM_PLACEHOLDER")
                Layout.fillWidth: true
                onTextChanged: flow.firearmInput = text
                onAccepted: flow.TryNextStep()
            }
        }
        // Phone number.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label {
                text: qsTrId("SIGNUP.PHONE_TITLE")
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                text: qsTrId("DEV.OLDER_PHONE_HINT")
                color: Theme.textMuted
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true
                OptionDropdown {
                    objectName: "olderCountryCode"
                    control: flow.countryCodeDropdown
                    label: qsTrId("SIGNUP.COUNTRY_CODE")
                    Layout.preferredWidth: Theme.touch * 2.2
                }
                InputField {
                    objectName: "olderPhone"
                    // The wizard cuts a longer number; the field shows what it kept.
                    text: flow.phoneInput
                    placeholderText: qsTrId("SIGNUP.PHONE_PLACEHOLDER")
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator {
                        regularExpression: /[0-9]*/
                    }
                    Layout.fillWidth: true
                    onTextEdited: flow.phoneInput = text
                    onAccepted: flow.TryNextStep()
                }
            }
        }
        // Picture.
        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label {
                text: qsTrId("DETAILS.PICTURE_TITLE")
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Label {
                text: qsTrId("DETAILS.PICTURE_HINT")
                color: Theme.textMuted
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            ProfilePictureUpload {
                id: picture
                Layout.fillWidth: true
            }
        }
    }
}
