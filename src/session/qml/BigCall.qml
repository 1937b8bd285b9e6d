import QtQuick
import QtQuick.Layouts
import Quorvalen.Ui

// A word or number that fills the screen, for a shooter standing metres away: the countdown,
// READY and FIRE.
Rectangle {
    id: call
    property string text
    property string caption
    property color tint: Theme.text
    // Nearly opaque by default: the call is all there is to read while it shows. A call to shoot
    // lets the target show through, for those who click it on the simulated range.
    property real dim: 0.94
    color: Qt.rgba(Theme.ground.r, Theme.ground.g, Theme.ground.b, dim)
    Accessible.role: Accessible.StaticText
    Accessible.name: caption + " " + text

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap
        Item { Layout.fillHeight: true }
        Label {
            objectName: call.objectName + "Text"
            text: call.text
            color: call.tint
            font.pixelSize: Math.min(call.width, call.height) * 0.5
            font.weight: Font.Black
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontDisplay / 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(call.width, call.height) * 0.55
        }
        Label {
            text: call.caption
            visible: text !== ""
            color: Theme.textMuted
            font.pixelSize: Theme.fontTitle
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Item { Layout.fillHeight: true }
    }
}
