import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// A screen's title bar, with a back button where the screen has a way back.
Rectangle {
    id: header
    property string title
    property bool showBack: false
    property alias trailing: trailingRow.data
    signal back()
    implicitHeight: Theme.touch + Theme.gap
    color: Theme.ground

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: header.showBack ? Theme.spacing : Theme.margin
        anchors.rightMargin: Theme.spacing
        spacing: Theme.spacing
        IconButton {
            visible: header.showBack
            objectName: "headerBack"
            iconName: "arrow_back"
            label: qsTrId("COMMON.BACK")
            onClicked: header.back()
        }
        Label {
            text: header.title
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            wrapMode: Text.NoWrap
            Layout.fillWidth: true
            Accessible.role: Accessible.Heading
        }
        Row { id: trailingRow; spacing: Theme.spacing }
    }
}
