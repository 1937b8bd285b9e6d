import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui
import Quorvalen.Social

// Why a list is empty, and, when there is a way on, the button to it (none without a text).
ColumnLayout {
    id: prompt
    objectName: "emptyFeedPrompt"
    property string iconName: "dynamic_feed"
    property string title
    property string message
    property string buttonText
    signal clicked()
    spacing: Theme.gap

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: Theme.touch * 2
        implicitHeight: implicitWidth
        radius: width / 2
        color: Theme.raised
        Icon { anchors.centerIn: parent; name: prompt.iconName; size: Theme.iconSize * 1.6; color: Theme.textMuted }
    }
    Label {
        text: prompt.title
        visible: text !== ""
        font.pixelSize: Theme.fontTitle
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    Label {
        objectName: "emptyFeedMessage"
        text: prompt.message
        visible: text !== ""
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    PrimaryButton {
        objectName: "emptyFeedButton"
        visible: prompt.buttonText !== ""
        text: prompt.buttonText
        Layout.alignment: Qt.AlignHCenter
        onClicked: prompt.clicked()
    }
}
