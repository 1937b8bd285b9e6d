import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Social
import Quorvalen.Review
import Quorvalen.Accounts

// One post card: the poster, the run and its figures, its picture at its own aspect ratio (its
// height kept from the entry before the picture comes), likes, comments and share.
Card {
    id: card
    property var post
    // The size the entry gives, so that a card keeps its place while its picture loads.
    property int imageWidth: 0
    property int imageHeight: 0
    property bool commentsButton: true
    signal openComments(var post)
    signal openProfile(string userID)

    implicitHeight: column.implicitHeight + 2 * padding

    FeedEntry {
        id: entry
        post: card.post
        onOpenComments: post => card.openComments(post)
        onOpenProfile: userID => card.openProfile(userID)
    }
    ProfilePictureDisplay { id: posterPicture }
    readonly property string posterID: entry.posterID
    onPosterIDChanged: if (posterID !== "") posterPicture.ConfigureWithID(posterID)
    Component.onCompleted: if (posterID !== "") posterPicture.ConfigureWithID(posterID)

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.spacing

        RowLayout {
            spacing: Theme.spacing
            Layout.fillWidth: true
            ProfilePictureView {
                objectName: "posterPicture"
                picture: posterPicture.picture
                hasPicture: posterPicture.hasPicture
                ready: posterPicture.isReady
                implicitWidth: Theme.touch
                Accessible.role: Accessible.Button
                Accessible.name: entry.userName
                TapHandler { onTapped: entry.OpenProfile() }
            }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                Label {
                    objectName: "posterName"
                    text: entry.posterMissing ? qsTrId("FEED.UNAVAILABLE_USER") : entry.userName
                    color: entry.posterMissing ? Theme.textMuted : Theme.text
                    font.weight: Font.DemiBold
                    maximumLineCount: 1
                    Layout.fillWidth: true
                    TapHandler { onTapped: entry.OpenProfile() }
                }
                Label {
                    objectName: "postDate"
                    text: entry.date
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontCaption
                    // A long date in Spanish takes a second line rather than losing its time.
                    maximumLineCount: 2
                    Layout.fillWidth: true
                }
            }
        }

        Label {
            objectName: "sessionName"
            text: entry.postMissing ? qsTrId("FEED.UNAVAILABLE_POST") : entry.sessionName
            color: entry.postMissing ? Theme.textMuted : Theme.text
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
            maximumLineCount: 2
            visible: text !== ""
            Layout.fillWidth: true
        }
        Label {
            objectName: "postDetails"
            text: entry.details
            visible: !entry.postMissing && text !== ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontLabel
            maximumLineCount: 3
            Layout.fillWidth: true
        }

        RowLayout {
            visible: !entry.postMissing
            spacing: Theme.spacing
            Layout.fillWidth: true
            Repeater {
                model: [
                    { name: "postDistance", title: qsTrId("FEED.DISTANCE"), value: entry.distance, unit: entry.distanceUnit },
                    { name: "postScore", title: qsTrId("FEED.AVERAGE_SCORE"), value: entry.score, unit: "" },
                    { name: "postShotTime", title: qsTrId("FEED.SHOT_TIME"), value: entry.shotTime, unit: "" }
                ]
                delegate: Rectangle {
                    id: figure
                    required property var modelData
                    objectName: modelData.name
                    color: Theme.surface
                    radius: Theme.radiusSmall
                    implicitHeight: figureColumn.implicitHeight + Theme.spacing * 2
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    Column {
                        id: figureColumn
                        x: Theme.spacing
                        y: Theme.spacing
                        width: parent.width - 2 * Theme.spacing
                        Label {
                            width: parent.width
                            text: figure.modelData.title
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontCaption
                            maximumLineCount: 2
                        }
                        Label {
                            width: parent.width
                            text: figure.modelData.unit === "" ? figure.modelData.value
                                  : figure.modelData.value + " " + figure.modelData.unit
                            font.pixelSize: Theme.fontTitle
                            font.weight: Font.DemiBold
                            maximumLineCount: 1
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.fontCaption
                        }
                    }
                }
            }
        }

        // The run's picture: its height is reserved from the entry's size before it arrives.
        Rectangle {
            objectName: "sessionPicture"
            readonly property real ratio: entry.aspectRatio > 0 ? entry.aspectRatio
                                          : (card.imageWidth > 0 && card.imageHeight > 0 ? card.imageWidth / card.imageHeight : 0)
            visible: ratio > 0
            color: Theme.surface
            radius: Theme.radiusSmall
            clip: true
            Layout.fillWidth: true
            Layout.preferredHeight: ratio > 0 ? width / ratio : 0
            PictureView {
                anchors.fill: parent
                picture: entry.picture
                visible: entry.hasPicture
            }
            Spinner {
                anchors.centerIn: parent
                visible: !entry.loaded
            }
        }

        RowLayout {
            spacing: Theme.spacing
            Layout.fillWidth: true
            // The row never asks for more than the card: the likers' pictures give way first,
            // then the comment count's text.
            LikesRow {
                post: card.post
                Layout.fillWidth: true
                Layout.minimumWidth: Theme.touch
            }
            SecondaryButton {
                objectName: "commentsButton"
                visible: card.commentsButton
                leftPadding: Theme.spacing
                rightPadding: Theme.spacing
                Layout.minimumWidth: Theme.touch
                Layout.maximumWidth: implicitWidth
                iconName: "chat_bubble_outline"
                text: entry.commentCount
                onClicked: entry.OpenComments()
            }
            IconButton {
                objectName: "shareButton"
                iconName: "share"
                label: qsTrId("FEED.SHARE")
                enabled: entry.imageUrl !== ""
                onClicked: entry.Share()
            }
        }
        Label {
            objectName: "commentCountLabel"
            visible: !card.commentsButton && !entry.postMissing
            text: entry.commentCount
            color: Theme.textMuted
            font.pixelSize: Theme.fontLabel
            Layout.fillWidth: true
        }
    }
}
