import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Accounts

// One account change of the settings: a row that opens its form below it, the form's fields, its
// message and its confirm button. Closing it forgets what was typed.
ColumnLayout {
    id: card
    property string title
    property string iconName
    property bool open: false
    property AccountForm form
    property string confirmText
    property string confirmName
    default property alias fields: fieldColumn.data
    signal confirm()
    signal cleared()
    spacing: Theme.spacing

    function close() {
        card.open = false
        card.cleared()
    }

    ButtonBase {
        objectName: card.objectName + "Open"
        text: card.title
        iconName: card.iconName
        outline: card.open ? Theme.accent : Theme.line
        Layout.fillWidth: true
        onClicked: card.open ? card.close() : card.open = true
    }
    ColumnLayout {
        id: fieldColumn
        visible: card.open
        spacing: Theme.spacing
        Layout.fillWidth: true
    }
    Label {
        objectName: card.objectName + "Error"
        visible: card.open && text !== ""
        text: card.form ? card.form.errorText : ""
        color: Theme.danger
        Layout.fillWidth: true
    }
    PrimaryButton {
        objectName: card.confirmName
        visible: card.open
        text: card.confirmText
        enabled: card.form !== null && card.form.valid
        Layout.fillWidth: true
        onClicked: card.confirm()
    }
}
