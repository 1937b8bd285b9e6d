import QtQuick
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// The earlier sign-up after a provider's sign-in: the name, then the first firearm, and the
// account's profile is made.
Rectangle {
    id: panel
    signal closed
    color: Theme.ground
    MouseArea {
        anchors.fill: parent
    } // nothing under the wizard takes a tap

    SocialSignUpProcess {
        id: flow
        item: panel
    }

    WizardFrame {
        readonly property bool last: flow.currentStep === flow.stepCount - 1
        title: qsTrId("DEV.OLDER_SOCIAL")
        currentStep: flow.currentStep
        stepCount: flow.stepCount
        progressValue: flow.progressValue
        progressText: flow.progressText
        nextText: last ? qsTrId("DEV.OLDER_SIGNUP_DONE") : flow.nextText
        // The firearm is checked as it is typed.
        nextEnabled: last ? flow.firearm !== "" && !flow.working : flow.nextEnabled
        onNext: last ? flow.FinishSignup() : flow.TryNextStep()
        onBack: flow.currentStep === 0 ? panel.closed() : flow.PreviousStep()
        footer: [
            Label {
                objectName: "olderSocialError"
                visible: text !== ""
                text: flow.errorText
                color: Theme.danger
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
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
                objectName: "olderSocialName"
                placeholderText: qsTrId("SIGNUP.NAME_PLACEHOLDER")
                maximumLength: 32
                Layout.fillWidth: true
                onTextChanged: flow.nameInput = text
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
                objectName: "olderSocialFirearm"
                placeholderText: qsTrId("DEV.OLDER_FIREARM_PLACEHOLDER")
                maximumLength: 32
                Layout.fillWidth: true
                onTextChanged: flow.firearmInput = text
            }
        }
    }
}
