import QtQuick
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import Quorvalen.Setup
import Quorvalen.Ui

// One tournament: its name, when it was made and its matches in order; a tap opens its details,
// the menu button its edit menu.
Basic.AbstractButton {
    id: tile
    required property string modelData
    required property int index
    property alias folderView: entry.folderView
    property alias popups: entry.popups
    objectName: "tournamentTile_" + index
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.gap
    topPadding: Theme.spacing
    Accessible.role: Accessible.Button
    Accessible.name: entry.name
    onClicked: entry.Details()

    TournamentFolderEntry { id: entry; tournamentId: tile.modelData }

    background: Rectangle {
        radius: Theme.radius
        color: tile.down ? Theme.raisedPressed : Theme.raised
        border.color: Theme.line
    }
    contentItem: ColumnLayout {
        spacing: Theme.spacing / 2
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Icon { name: "emoji_events"; color: Theme.accent }
            Label {
                text: entry.name
                font.weight: Font.Bold
                maximumLineCount: 2
                Layout.fillWidth: true
            }
            IconButton {
                objectName: "tournamentMenu_" + tile.index
                iconName: "more_vert"
                label: qsTrId("SETUP.MORE")
                onClicked: entry.Settings()
            }
        }
        Label { text: entry.date; color: Theme.textMuted; font.pixelSize: Theme.fontCaption; Layout.fillWidth: true }
        Repeater {
            model: entry.previews
            Label {
                required property string modelData
                text: modelData
                font.pixelSize: Theme.fontLabel
                wrapMode: Text.NoWrap
                Layout.fillWidth: true
            }
        }
        Label {
            visible: entry.previews.length === 0
            text: qsTrId("TOURNAMENT.NO_MATCHES")
            color: Theme.warning
            font.pixelSize: Theme.fontCaption
            Layout.fillWidth: true
        }
    }
}
