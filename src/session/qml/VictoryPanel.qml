import QtQuick
import QtQuick.Layouts
import QtMultimedia
import Quorvalen.Session
import Quorvalen.Ui

// The winner of a match, filling the screen in the winner's colour, over the victory clip.
Rectangle {
    id: panel
    property string text
    property string matchName
    property int player: 0
    color: Theme.ground
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    VictoryClip { id: clip }
    MediaPlayer {
        id: player
        objectName: "victoryClip"
        source: clip.source
        videoOutput: video
    }
    // The clip plays each time the panel shows.
    onVisibleChanged: visible ? player.play() : player.stop()
    VideoOutput {
        id: video
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        fillMode: VideoOutput.PreserveAspectFit
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap
        Item { Layout.fillHeight: true }
        Icon {
            name: "emoji_events"
            size: Math.min(panel.width, panel.height) * 0.3
            color: Theme.medalGold
            Layout.alignment: Qt.AlignHCenter
        }
        PlayerMark { player: panel.player; size: 64; Layout.alignment: Qt.AlignHCenter }
        Label {
            objectName: "victoryText"
            text: panel.text
            color: Theme.playerColor(panel.player)
            font.pixelSize: Theme.fontDisplay * 0.6
            font.weight: Font.Black
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontTitle
            // Between words only: a long name is set smaller rather than broken inside a word.
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            // On a phone held sideways it gives up height, and the words grow smaller, rather than
            // run off the bottom.
            Layout.fillHeight: true
            Layout.preferredHeight: Theme.fontDisplay * 1.5
            Layout.maximumHeight: Theme.fontDisplay * 1.5
            Layout.minimumHeight: Theme.fontTitle * 2
        }
        Label {
            objectName: "victoryMatch"
            text: panel.matchName
            color: Theme.textMuted
            font.pixelSize: Theme.fontTitle
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Item { Layout.fillHeight: true }
    }
}
