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
    contentItem: ColumnLayout {
        spacing: Theme.spacing
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Label {
                text: tile.details.name
                font.pixelSize: Theme.fontBody
                font.weight: Font.Bold
                elide: Text.ElideRight
                maximumLineCount: 3
                Layout.fillWidth: true
            }
            IconButton {
                visible: !tile.picking
                objectName: "templateMenu_" + tile.index
                iconName: "more_vert"
                label: qsTrId("SETUP.MORE")
                onClicked: entry.Edit()
            }
        }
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
                Icon { name: parent.modelData.icon; size: Theme.fontBody; color: Theme.textMuted }
                Label {
                    text: parent.modelData.text
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textMuted
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
    }
}
