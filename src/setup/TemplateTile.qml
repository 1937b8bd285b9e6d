import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// One template's settings at a glance; a tap opens its details, the menu button its edit menu.
// A picking tile (the tournament editor's list) has no menu: a tap picks it.
Basic.AbstractButton {
    id: tile
    required property string modelData
    required property int index
    property alias folderView: entry.folderView
    property alias popups: entry.popups
    readonly property DisplayTemplateDetails details: entry.display
    property bool picking: false
    signal picked(string templateId)
    objectName: "templateTile_" + index
    implicitWidth: Theme.touch * 3
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.gap
    topPadding: Theme.spacing
    Accessible.role: Accessible.Button
    Accessible.name: details.name
    onClicked: picking ? tile.picked(tile.modelData) : entry.Details()

    TemplateFolderEntry { id: entry; templateId: tile.modelData; display.showFirearm: false }

    background: Rectangle {
        radius: Theme.radius
        color: tile.down ? Theme.raisedPressed : Theme.raised
        border.color: Theme.line
    }
    // The name has the tile's whole width, so that a long one breaks between words; the menu
    // button sits beside the settings below it.
    contentItem: ColumnLayout {
        spacing: Theme.spacing
        Label {
            text: tile.details.name
            font.pixelSize: Theme.fontBody
            font.weight: Font.Bold
            maximumLineCount: 3
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            ColumnLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Repeater {
                    model: [
                        { icon: "sports_martial_arts", text: tile.details.drill },
                        { icon: "gps_fixed", text: tile.details.board ? tile.details.target + " · " + tile.details.game : tile.details.target },
                        { icon: "timer", text: tile.details.timer },
                        { icon: "straighten", text: tile.details.range }
                    ]
                    RowLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: Theme.spacing
                        visible: modelData.text !== ""
                        // Beside the first line: a setting that wraps keeps its icon at its start.
                        Icon {
                            name: parent.modelData.icon
                            size: Theme.fontBody
                            color: Theme.textMuted
                            Layout.alignment: Qt.AlignTop
                        }
                        // Two lines at most, so that a tile of long names stays inside its cell.
                        Label {
                            text: parent.modelData.text
                            font.pixelSize: Theme.fontCaption
                            color: Theme.textMuted
                            maximumLineCount: 2
                            Layout.fillWidth: true
                        }
                    }
                }
            }
            IconButton {
                visible: !tile.picking
                objectName: "templateMenu_" + tile.index
                iconName: "more_vert"
                label: qsTrId("SETUP.MORE")
                Layout.alignment: Qt.AlignBottom
                Layout.rightMargin: -Theme.spacing
                Layout.bottomMargin: -Theme.spacing
                onClicked: entry.Edit()
            }
        }
        // A tile beside a taller one keeps its content together at the top.
        Item { Layout.fillHeight: true }
    }
}
