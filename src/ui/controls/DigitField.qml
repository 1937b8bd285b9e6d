import QtQuick
import Quorvalen.Ui

// A field of one character.
InputField {
    id: field
    implicitWidth: Theme.codeBox
    horizontalAlignment: TextInput.AlignHCenter
    font.pixelSize: Theme.fontTitle
    inputMethodHints: Qt.ImhDigitsOnly
    SingleDigitInputField {}
}
