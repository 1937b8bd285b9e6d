import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// A modal panel over its screen: a scrim that takes every touch and a card in the middle.
// Declared at a screen's top level; its controller shows and hides it. The back key closes it.
Item {
    id: panel
    default property alias content: column.data
    property string title
    signal dismissed()
    anchors.fill: parent
    z: 100
    visible: false

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent; onClicked: {} }
    }
    BackButtonHandler { onBack: panel.dismissed() }
    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 420)
        height: Math.min(column.implicitHeight + 2 * Theme.margin, parent.height - 2 * Theme.margin)
        radius: Theme.radius
        color: Theme.raised
        border.color: Theme.line
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap
            Label {
                text: panel.title
                visible: text !== ""
                font.pixelSize: Theme.fontTitle
                font.weight: Font.Bold
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
            }
        }
    }
}
