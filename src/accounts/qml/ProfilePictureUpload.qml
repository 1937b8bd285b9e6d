import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Accounts

// The user's own picture with the way to choose a new one: the upload's progress, its "done",
// or why it failed.
Item {
    id: root
    property alias button: upload
    implicitHeight: column.implicitHeight
    implicitWidth: column.implicitWidth

    ProfilePictureUploadButton { id: upload }

ColumnLayout {
    id: column
    anchors.left: parent.left
    anchors.right: parent.right
    spacing: Theme.spacing

    ProfilePictureView {
        objectName: "pictureChoose"
        picture: upload.picture
        hasPicture: upload.hasPicture
        implicitWidth: Theme.touch * 3
        Layout.alignment: Qt.AlignHCenter
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("PROFILE.PICTURE_CHOOSE")
        TapHandler { onTapped: upload.ButtonClickHandler() }
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: Theme.touch * 0.8
            height: width
            radius: width / 2
            color: Theme.accent
            Icon { anchors.centerIn: parent; name: "photo_camera"; color: Theme.accentInk }
        }
    }
    SecondaryButton {
        objectName: "pictureChooseButton"
        text: upload.hasPicture ? qsTrId("PROFILE.PICTURE_CHANGE") : qsTrId("PROFILE.PICTURE_CHOOSE")
        iconName: "photo_library"
        enabled: !upload.isUploading
        Layout.alignment: Qt.AlignHCenter
        onClicked: upload.ButtonClickHandler()
    }
    Rectangle {
        objectName: "pictureProgress"
        visible: upload.progressShown
        Layout.fillWidth: true
        implicitHeight: Theme.dot / 2
        radius: height / 2
        color: Theme.raised
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTrId("PROFILE.PICTURE_UPLOADING")
        Rectangle { width: parent.width * upload.progress; height: parent.height; radius: parent.radius; color: Theme.accent }
    }
    Label {
        objectName: "pictureDone"
        visible: upload.doneShown
        text: qsTrId("PROFILE.PICTURE_DONE")
        color: Theme.success
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    Label {
        objectName: "pictureError"
        visible: text !== "" && !upload.isUploading
        text: upload.errorText
        color: Theme.danger
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
}
}
