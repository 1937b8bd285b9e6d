import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// One preference: what it is, a line on what it does, and its control below.
ColumnLayout {
    id: row
    property string title
    property string hint
    default property alias content: body.data
    spacing: Theme.spacing / 2
    Layout.fillWidth: true

    Label {
        text: row.title
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Label {
        visible: row.hint !== ""
        text: row.hint
        color: Theme.textMuted
        font.pixelSize: Theme.fontCaption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    ColumnLayout {
        id: body
        spacing: Theme.spacing
        Layout.topMargin: Theme.spacing / 2
        Layout.fillWidth: true
    }
}
