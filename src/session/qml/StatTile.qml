import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// One figure of a run with its title, readable at arm's length.
Rectangle {
    id: tile
    property string title
    property string value
    property bool large: false
    color: Theme.raised
    radius: Theme.radiusSmall
    border.color: Theme.line
    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    implicitWidth: 96
    Accessible.role: Accessible.StaticText
    Accessible.name: title + " " + value

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: 2
        Label {
            text: tile.title
            color: Theme.textMuted
            font.pixelSize: Theme.fontCaption
            // A long title (Spanish, on a narrow phone) takes a second line rather than losing its end.
            maximumLineCount: 2
            Layout.fillWidth: true
        }
        Label {
            text: tile.value === "" ? "–" : tile.value
            font.pixelSize: tile.large ? Theme.fontHeadline : Theme.fontTitle
            font.weight: Font.DemiBold
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontLabel
            Layout.fillWidth: true
        }
    }
}
