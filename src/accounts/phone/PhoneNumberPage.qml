import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Accounts

// A phone number beside its country code, and the button that sends a code to it.
ColumnLayout {
    id: page
    required property PhoneCodeFlow flow
    property string heading
    property string explanation
    property string nextText: qsTrId("PHONE.SEND_CODE")
    spacing: Theme.gap

    Label { text: page.heading; font.pixelSize: Theme.fontTitle; font.weight: Font.DemiBold; Layout.fillWidth: true }
    Label { text: page.explanation; color: Theme.textMuted; visible: text !== ""; Layout.fillWidth: true }
    RowLayout {
        spacing: Theme.spacing
        Layout.fillWidth: true
        OptionDropdown {
            objectName: "countryCode"
            control: page.flow.countryCodeDropdown
            label: qsTrId("PHONE.COUNTRY_CODE")
            Layout.preferredWidth: Theme.touch * 2
        }
        InputField {
            objectName: "phoneNumber"
            label: qsTrId("PHONE.NUMBER")
            placeholderText: qsTrId("PHONE.NUMBER_HINT")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            maximumLength: 10
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            Layout.fillWidth: true
            onTextChanged: page.flow.typedNumber = text
        }
    }
    PrimaryButton {
        objectName: "phoneNext"
        text: page.nextText
        enabled: page.flow.phoneNumberValid
        Layout.fillWidth: true
        onClicked: page.flow.StartPhoneVerification()
    }
}
