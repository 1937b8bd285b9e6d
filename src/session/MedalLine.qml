import QtQuick
import QtQuick.Layouts
import Quorvalen.Session
import Quorvalen.Ui

// One medal of a run: the medal, tinted by its place and marked with it, beside what it was for.
RowLayout {
    id: line
    readonly property alias element: medal
    property alias header: medal.header
    visible: medal.shown
    spacing: Theme.gap
    Accessible.role: Accessible.StaticText
    Accessible.name: medal.header + ". " + medal.description

    MedalElement { id: medal }

    Rectangle {
        implicitWidth: Theme.touch
        implicitHeight: Theme.touch
        radius: width / 2
        color: medal.place === 0 ? Theme.medalGold : medal.place === 1 ? Theme.medalSilver : Theme.medalBronze
        Layout.alignment: Qt.AlignVCenter
        Image {
            anchors.fill: parent
            source: medal.icon
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
    }
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true
        Label {
            text: medal.header
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Label {
            objectName: line.objectName + "Description"
            text: medal.description
            color: Theme.textMuted
            font.pixelSize: Theme.fontLabel
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
