import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Social
import Quorvalen.Accounts

// One comment: its writer's picture, name and day, and the text.
Item {
    id: row
    property var entry
    signal openProfile(string userID)
    implicitHeight: layout.implicitHeight + Theme.spacing * 2

    ProfilePictureDisplay { id: picture; Component.onCompleted: picture.ConfigureWithID(row.entry.commenterID) }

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
            Accessible.name: row.entry.header
            TapHandler { onTapped: row.openProfile(row.entry.commenterID) }
        }
        ColumnLayout {
            spacing: Theme.spacing / 2
            Layout.fillWidth: true
            Label {
                objectName: "commentHeader"
                text: row.entry.header
                color: Theme.textMuted
                font.pixelSize: Theme.fontCaption
                maximumLineCount: 1
                Layout.fillWidth: true
                TapHandler { onTapped: row.openProfile(row.entry.commenterID) }
            }
            Label {
                objectName: "commentMessage"
                text: row.entry.message
                Layout.fillWidth: true
            }
        }
    }
}
