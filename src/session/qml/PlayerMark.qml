import QtQuick
import Quorvalen.Ui

// A player's mark: "P1" or "P2" on the player's colour.
Rectangle {
    id: mark
    property int player: 0
    property int size: Theme.touch
    width: size
    height: size
    radius: size / 4
    color: Theme.playerColor(player)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
    Label {
        id: label
        anchors.centerIn: parent
        text: "P" + (mark.player + 1)
        color: Theme.playerInk
        font.pixelSize: mark.size * 0.45
        font.weight: Font.Black
    }
}
