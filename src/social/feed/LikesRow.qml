pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Social
import Quorvalen.Accounts

// A post's like button with its count, and the pictures of those who like it, the user's own first.
RowLayout {
    id: row
    property var post
    spacing: Theme.spacing

    LikesController { id: likes; post: row.post }

    IconButton {
        objectName: "likeButton"
        iconName: likes.liked ? "favorite" : "favorite_border"
        ink: likes.liked ? Theme.accent : Theme.text
        label: qsTrId("FEED.LIKE")
        enabled: likes.interactable
        onClicked: likes.HandleClick()
    }
    Label {
        objectName: "likeCount"
        text: likes.countText
        color: Theme.textMuted
        font.pixelSize: Theme.fontLabel
        wrapMode: Text.NoWrap
    }
    Row {
        objectName: "likerPictures"
        spacing: -Theme.spacing
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        clip: true
        Repeater {
            model: likes.likers
            delegate: ProfilePictureView {
                id: liker
                required property string modelData
                objectName: "liker"
                implicitWidth: Theme.iconSize + Theme.spacing
                border.color: Theme.raised
                picture: display.picture
                hasPicture: display.hasPicture
                ready: display.isReady
                ProfilePictureDisplay { id: display; Component.onCompleted: display.ConfigureWithID(liker.modelData) }
            }
        }
    }
}
