import QtQuick
import QtQuick.Layouts
import QtMultimedia
import Quorvalen.Ui

// The tutorial player: the title, the thumbnail until it is tapped, the video with its controls
// for a moment after each tap, and full screen sideways on a black ground. A picture or a video
// that cannot be loaded says so and keeps the way back.
Rectangle {
    id: panel
    required property VideoContent content
    // What the video shows, under it.
    property string description
    visible: content.shown
    color: content.fullScreen ? "black" : Theme.ground

    function position(ms) {
        const s = Math.floor(ms / 1000)
        return Math.floor(s / 60) + ":" + String(s % 60).padStart(2, "0")
    }

    BackButtonHandler { enabled: panel.visible; onBack: panel.content.FullScreenBack() }

    MediaPlayer {
        id: player
        objectName: "tutorialPlayer"
        videoOutput: video
        onErrorOccurred: (error, text) => panel.content.ReportFailure("video")
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.EndOfMedia)
                panel.content.RestartVideo()
        }
    }
    Connections {
        target: panel.content
        function onPlay(source) {
            if (player.source !== source)
                player.source = source
            player.play()
        }
        function onStop() { player.stop() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            visible: !panel.content.fullScreen
            spacing: Theme.spacing
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing
            Layout.rightMargin: Theme.margin
            IconButton {
                objectName: "tutorialBack"
                iconName: "arrow_back"
                label: qsTrId("COMMON.BACK")
                onClicked: panel.content.FullScreenBack()
            }
            Label {
                objectName: "tutorialTitle"
                text: panel.content.titleText
                font.pixelSize: Theme.fontTitle
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        Item {
            id: stage
            objectName: "tutorialStage"
            Layout.fillWidth: true
            Layout.fillHeight: panel.content.fullScreen
            Layout.preferredHeight: panel.content.fullScreen ? -1 : width * 16 / 9 * 0.75
            Layout.leftMargin: panel.content.fullScreen ? 0 : Theme.margin
            Layout.rightMargin: panel.content.fullScreen ? 0 : Theme.margin

            Rectangle { anchors.fill: parent; color: "black"; radius: panel.content.fullScreen ? 0 : Theme.radius }
            VideoOutput {
                id: video
                objectName: "tutorialVideo"
                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectFit
            }
            MouseArea {
                objectName: "tutorialPicture"
                anchors.fill: parent
                enabled: !panel.content.thumbnailShown
                onClicked: panel.content.ToggleControlsPanel()
            }

            Image {
                id: thumbnail
                objectName: "tutorialThumbnail"
                visible: panel.content.thumbnailShown && !panel.content.failed
                anchors.fill: parent
                source: panel.content.thumbnailURL
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                onStatusChanged: {
                    if (status === Image.Error)
                        panel.content.ReportFailure("thumbnail")
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: Theme.touch * 1.5; height: width; radius: width / 2
                    color: Theme.accent
                    Icon { anchors.centerIn: parent; name: "play_arrow"; size: Theme.iconSize * 1.5; color: Theme.accentInk }
                }
                MouseArea {
                    objectName: "tutorialPlay"
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTrId("TUTORIAL.PLAY")
                    onClicked: panel.content.ManualPlay()
                }
            }

            ListState {
                objectName: "tutorialFailed"
                visible: panel.content.failed
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                kind: ListState.Kind.Failed
                title: qsTrId("TUTORIAL.FAILED_TITLE")
                message: qsTrId("TUTORIAL.FAILED_MESSAGE")
                actionText: ""
            }

            // The player's controls, for a moment after a tap on the picture.
            Rectangle {
                objectName: "tutorialControls"
                visible: panel.content.controlsShown && !panel.content.thumbnailShown
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Theme.touch + Theme.spacing
                color: Theme.scrim
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacing
                    anchors.rightMargin: Theme.spacing
                    spacing: Theme.spacing
                    IconButton {
                        objectName: "tutorialPause"
                        iconName: player.playbackState === MediaPlayer.PlayingState ? "pause" : "play_arrow"
                        label: player.playbackState === MediaPlayer.PlayingState ? qsTrId("TUTORIAL.PAUSE") : qsTrId("TUTORIAL.PLAY")
                        onClicked: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play()
                    }
                    // The player's times are 64-bit, which the linter does not know.
                    // qmllint disable
                    Label {
                        objectName: "tutorialPosition"
                        text: panel.position(player.position) + " / " + panel.position(player.duration)
                        font.pixelSize: Theme.fontCaption
                    }
                    // qmllint enable
                    Item { Layout.fillWidth: true }
                    IconButton {
                        objectName: "tutorialFullScreen"
                        iconName: panel.content.fullScreen ? "fullscreen_exit" : "fullscreen"
                        label: panel.content.fullScreen ? qsTrId("TUTORIAL.LEAVE_FULL_SCREEN") : qsTrId("TUTORIAL.FULL_SCREEN")
                        onClicked: panel.content.ToggleFullScreen()
                    }
                }
            }
        }
        Label {
            objectName: "tutorialDescription"
            visible: !panel.content.fullScreen && text !== ""
            text: panel.description
            color: Theme.textMuted
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
        }
        Item { visible: !panel.content.fullScreen; Layout.fillHeight: true }
    }
}
