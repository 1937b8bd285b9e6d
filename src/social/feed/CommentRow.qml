import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Social
import Quorvalen.Accounts

// One comment: its writer's picture, name and day, and the text.
Item {
    id: row
    property var comment
    signal openProfile(string userID)
    implicitHeight: layout.implicitHeight + Theme.spacing * 2

    ProfilePictureDisplay { id: picture; Component.onCompleted: picture.ConfigureWithID(row.comment.commenterID) }

    RowLayout {
        id: layout
        y: Theme.spacing
        width: parent.width
        spacing: Theme.spacing
        ProfilePictureView {
            objectName: "commenterPicture"
            Layout.alignment: Qt.AlignTop
            implicitWidth: Theme.touch
            picture: picture.picture
            hasPicture: picture.hasPicture
            ready: picture.isReady
            Accessible.role: Accessible.Button
            Accessible.name: row.comment.header
            TapHandler { onTapped: row.openProfile(row.comment.commenterID) }
        }
        ColumnLayout {
            spacing: Theme.spacing / 2
            Layout.fillWidth: true
            Label {
                objectName: "commentHeader"
                text: row.comment.header
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                maximumLineCount: 1
                Layout.fillWidth: true
                TapHandler { onTapped: row.openProfile(row.comment.commenterID) }
            }
            Label {
                objectName: "commentMessage"
                text: row.comment.message
                Layout.fillWidth: true
            }
        }
    }
}
