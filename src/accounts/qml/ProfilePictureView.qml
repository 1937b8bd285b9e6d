import QtQuick
import Quorvalen.Ui
import Quorvalen.Review

// A round profile picture, or the person placeholder while there is none.
Rectangle {
    id: view
    property var picture
    property bool hasPicture: false
    property bool ready: true
    implicitWidth: Theme.touch * 1.25
    implicitHeight: implicitWidth
    radius: width / 2
    color: Theme.raised
    border.color: Theme.accent
    clip: true

    PictureView {
        anchors.fill: parent
        anchors.margins: 1
        picture: view.picture
        visible: view.hasPicture
        opacity: view.ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.normal } }
    }
    Icon {
        anchors.centerIn: parent
        visible: !view.hasPicture
        name: "person"
        size: view.width * 0.55
        color: Theme.accent
    }
}
