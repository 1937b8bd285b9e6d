import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// One figure with its title; the title wraps rather than being cut.
Rectangle {
    id: tile
    property string title
    property string value
    property string valueName
    default property alias extra: holder.data
    color: Theme.raised
    radius: Theme.radiusSmall
    border.color: Theme.line
    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    implicitWidth: Theme.touch * 2
    Accessible.role: Accessible.StaticText
    Accessible.name: title + " " + value

    Item { id: holder }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: 2
        Label {
            text: tile.title
            color: Theme.textMuted
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            objectName: tile.valueName
            text: tile.value === "" ? "–" : tile.value
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontLabel
            Layout.fillWidth: true
        }
    }
}
