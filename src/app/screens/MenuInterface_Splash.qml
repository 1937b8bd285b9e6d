import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

Screen {
    id: screen
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.gap
        Image {
            source: "../icons/quorvalen.svg"
            sourceSize.width: 112
            sourceSize.height: 112
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        Label {
            text: "Quorvalen"
            font.pixelSize: Theme.fontHeadline
            font.weight: Font.Bold
            Layout.alignment: Qt.AlignHCenter
        }
        Spinner { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gap }
    }
    // Until the sign-in routing exists, the app opens on the Train tab.
    Timer {
        interval: 0
        running: screen.visible
        onTriggered: UIManager.LoadUIScreen("MenuInterface_TrainingTemplates", null, false)
    }
}
