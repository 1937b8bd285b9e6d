import QtQuick
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// After the first sign-in with Google, Facebook or Apple: the name the account goes by.
Screen {
    id: screen

    SignUpProcessUIFlow_Social { id: flow; boolPopup: question.controller }

    WizardFrame {
        title: qsTrId("SIGNUP.TITLE")
        stepCount: flow.stepCount
        nextText: qsTrId("NEXT.BUTTON.NEXT")
        nextEnabled: flow.nextEnabled && flow.ready
        onNext: flow.TryNextStep()
        onBack: flow.PreviousStep()

        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Label { text: qsTrId("SIGNUP.NAME_TITLE"); font.pixelSize: Theme.fontHeadline; font.weight: Font.Bold; Layout.fillWidth: true }
            Label { text: qsTrId("SIGNUP.NAME_HINT"); color: Theme.textMuted; Layout.fillWidth: true }
            InputField {
                objectName: "socialName"
                enabled: flow.ready
                text: flow.name
                placeholderText: qsTrId("SIGNUP.NAME_PLACEHOLDER")
                maximumLength: flow.maxNameLength
                Layout.fillWidth: true
                onTextEdited: flow.name = text
                onAccepted: flow.TryNextStep()
            }
            Label {
                objectName: "socialError"
                visible: text !== ""
                text: flow.errorText
                color: Theme.danger
                Layout.fillWidth: true
            }
        }
    }

    BoolPopup { id: question; parent: screen; z: 200 }
}
