import QtQuick
import QtQuick.Layouts
import Quorvalen.Accounts
import Quorvalen.Ui

// "Continue with ..." for one provider; absent where the installation has no settings for it.
SecondaryButton {
    id: button
    property alias loginType: signIn.loginType
    property string mark
    property color markColor: Theme.accent
    readonly property bool available: signIn.available
    visible: available
    Layout.fillWidth: true
    leftPadding: Theme.touch
    onClicked: signIn.DoSignIn()

    SocialSignUpButton { id: signIn }
    // The provider's initial, as a small badge at the start of the button.
    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSize
        height: width
        radius: width / 2
        color: button.markColor
        Text {
            anchors.centerIn: parent
            text: button.mark
            color: Theme.accentInk
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLabel
            font.weight: Font.Bold
        }
    }
}
